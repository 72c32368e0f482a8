#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class Image;
class Texture;

/// An icon over a caption, which can jump to catch the eye. Its position is the icon's centre.
class GlitchButton : public Sprite {
public:
    GlitchButton(double height, Ref<Texture> texture, const std::string& label, Callback<> onClick = nullptr);

    void glitch();

private:
    void onTouch(const Touch& touch);
    void holdIconAt(double scale);

    Ref<Image> _icon;
    double _fittedScale;
};

} // namespace fennimar
