#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Instances.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Projection.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchRouter.h"

namespace fennimar {

/// The root of the display tree: the screen, measured in logical units. It is black where nothing covers it.
class Stage : public Single<Stage, Sprite> {
public:
    /// The last chance to change what the coming frame or capture shows.
    static constexpr Event<> BEFORE_DRAW{"beforeDraw"};

    Stage();

    /// The stage's size in units, and that of the screen that it fills, in pixels.
    void resize(Size units, Size pixels);
    double stageWidth() const { return _units.width; }
    double stageHeight() const { return _units.height; }
    Size screenSize() const { return _pixels; }
    /// Pixels to a unit.
    double contentScale() const { return _pixels.height / _units.height; }

    /// How many pixels down the screen the whole tree is drawn.
    double viewOffset() const { return _viewOffset; }
    void setViewOffset(double pixels);
    /// From stage coordinates to the screen's pixels, and back.
    Matrix toScreen() const;
    Point fromScreen(Point pixel) const { return toScreen().inverted().apply(pixel); }

    /// Where perspective is seen from: in front of the stage's centre.
    Point3D camera() const;

    /// Takes the input of the finger or mouse.
    TouchRouter& pointer() { return _pointer; }

    /// Raises `BEFORE_DRAW`, and tells whether anything that is seen has changed since `markDrawn`.
    bool prepareToDraw();
    bool needsRedraw() const { return _drawnRevision != revision(); }
    void markDrawn() { _drawnRevision = revision(); }
    using Sprite::requestRedraw;
    /// The next frame is drawn whole, not only where something changed: what was on the screen is lost or stale.
    void redrawWhole();
    /// Whether the coming frame must be drawn whole; asking clears it.
    bool takeWholeRedraw() { return std::exchange(_wholeRedraw, false); }

    /// The stage as it stands at this moment, opaque and of the screen's size. Without a renderer it is bare.
    Bitmap capture();
    void setCapturer(std::function<Bitmap(Stage&)> capturer) { _capturer = std::move(capturer); }

    Rect localBounds() const override { return Rect::ofSize(_units); }
    /// The stage itself where nothing else is hit.
    DisplayObject* hitTest(Point local) override;

private:
    Size _units{512, 384};
    Size _pixels{512, 384};
    double _viewOffset = 0;
    std::optional<std::uint64_t> _drawnRevision;
    bool _wholeRedraw = true;
    TouchRouter _pointer{*this};
    std::function<Bitmap(Stage&)> _capturer;
};

inline Stage& stage() {
    return Stage::Instance();
}

inline constexpr Property<Stage> VIEW_OFFSET{&Stage::viewOffset, &Stage::setViewOffset};

} // namespace fennimar
