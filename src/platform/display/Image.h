#pragma once

#include <optional>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace fennimar {

/// A rectangle that shows a texture, stretched or cut into nine slices. Without a texture it shows nothing.
class Image : public Quad {
public:
    /// It begins at the texture's size.
    explicit Image(Ref<Texture> texture = nullptr);

    Texture* texture() const { return _texture; }
    /// Keeps the size that the image has, unless it never had one.
    void setTexture(Ref<Texture> texture);
    /// Makes the unscaled size that of the texture again.
    void readjustSize();

    /// The part of the texture, in its units, that stretches. The borders around it keep their size whatever the
    /// image's scale, and shrink only when there is no room for them.
    const std::optional<Rect>& nineSliceGrid() const { return _grid; }
    void setNineSliceGrid(std::optional<Rect> grid);

    /// Without smoothing, a stretched texture shows its pixels.
    void setSmoothing(bool smoothing);

    std::string shownPicture() const override;
    void paint(Painter& painter) override;

protected:
    void onDispose() override;

private:
    void paintSlices(Painter& painter) const;

    Ref<Texture> _texture;
    std::optional<Rect> _grid;
    bool _smoothing = true;
};

} // namespace fennimar
