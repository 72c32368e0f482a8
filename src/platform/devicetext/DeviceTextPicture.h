#pragma once

#include "platform/devicetext/DeviceTextLayout.h"
#include "platform/display/DisplayObject.h"

namespace fennimar {

class Texture;

/// A device text in the display tree, pixel for pixel. It is rasterised only when it comes to be drawn.
class DeviceTextPicture : public DisplayObject {
public:
    DeviceTextPicture();

    /// Shows the part of the text that lies in `window`, in the layout's own coordinates.
    void show(const DeviceTextLayout& layout, const Rect& window);
    void clear();

    Rect localBounds() const override { return _area; }
    void paint(Painter& painter) override;

protected:
    void onDispose() override;

private:
    struct Tile {
        Rect area;
        Ref<Texture> texture;
    };

    void rasterise();

    std::optional<DeviceTextLayout> _layout;
    Rect _area;
    std::vector<Tile> _tiles;
};

} // namespace fennimar
