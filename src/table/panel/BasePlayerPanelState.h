#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// One of the views that take turns in the player panel.
class BasePlayerPanelState : public Sprite {
public:
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    explicit BasePlayerPanelState(Size size) : _size(size) { hide(); }

    /// A part of the panel, given in fractions of its width and height.
    Rect part(const Rect& fractions) const;
    Rect area() const { return Rect::ofSize(_size); }

private:
    Size _size;
};

} // namespace fennimar
