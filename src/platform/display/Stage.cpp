/*
 * Relates the root's logical units to the screen's pixels and places the camera for perspective.
 * Drawing goes by need: listeners of `BEFORE_DRAW` make their changes first, and only then are the
 * revisions compared.
 */
#include "platform/display/Stage.h"

#include "platform/core/Numbers.h"

namespace fennimar {

namespace {

/// Across the stage's width, in radians.
constexpr double FIELD_OF_VIEW = 1;

} // namespace

Stage::Stage() {
    _onStage = true;
}

void Stage::resize(Size units, Size pixels) {
    _units = units;
    _pixels = pixels;
    redrawWhole();
}

void Stage::redrawWhole() {
    _wholeRedraw = true;
    requestRedraw();
}

void Stage::setViewOffset(double pixels) {
    if (std::exchange(_viewOffset, pixels) != pixels) requestRedraw();
}

Matrix Stage::toScreen() const {
    return {.a = _pixels.width / _units.width, .d = contentScale(), .ty = _viewOffset};
}

Point3D Stage::camera() const {
    const Point centre = localBounds().centre();
    // Half the width over the tangent of half the angle: 512 units give 256 / 0.546, so z is about
    // -469.
    return {centre.x, centre.y, -centre.x / std::tan(FIELD_OF_VIEW / 2)};
}

bool Stage::prepareToDraw() {
    dispatch(BEFORE_DRAW);
    return needsRedraw();
}

Bitmap Stage::capture() {
    prepareToDraw();
    return _capturer ? _capturer(*this) : Bitmap(toInteger(_pixels.width), toInteger(_pixels.height), false);
}

DisplayObject* Stage::hitTest(Point local) {
    DisplayObject* hit = localBounds().contains(local) ? Sprite::hitTest(local) : nullptr;
    // A point outside the stage also yields the stage, so the result is not null.
    return hit ? hit : this;
}

} // namespace fennimar
