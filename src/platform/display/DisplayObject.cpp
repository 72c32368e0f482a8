/*
 * Places objects in the display tree, converts points between their coordinates, finds what a
 * touch hits and marks what has to be painted again. A change of placement marks the parent, since
 * the object's own painting stays the same, while a change of content marks the object and then
 * its ancestors. Marking means taking a new number from one shared counter. A mask and the object
 * it masks refer to each other, and `setMask` keeps both links in step.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/display/Projection.h"
#include "platform/display/Stage.h"

namespace fennimar {

namespace {

/// The scale, mirrored as before, at which a side `natural` long becomes `wanted` long.
double scaleFor(double wanted, double natural, double scale) {
    // A side that is zero or not a number cannot be scaled to a length, so the scale stays.
    // Otherwise 50 wanted of 100 at scale -2 gives -0.5.
    if (!(natural > 0)) return scale;
    return std::copysign(std::max(0.0, wanted) / natural, scale);
}

/// Whether an object turned by that angle lies more across than along its parent's axes.
bool liesOnItsSide(double angle) {
    return std::abs(std::sin(angle)) > std::abs(std::cos(angle));
}

/// Every revision is new, so that an object made where one was disposed never seems to paint as that one did.
std::atomic<std::uint64_t> lastRevision{0};

} // namespace

DisplayObject::DisplayObject() : _revision(++lastRevision) {}
DisplayObject::~DisplayObject() = default;

template <class T>
void DisplayObject::changePlacement(T& property, const T& value) {
    if (property == value) return;
    // Noted before the assignment, because the property may be the visibility or alpha itself: an
    // object that has just been hidden must still be cleared from its parent's picture.
    const bool wasSeen = _visible && _alpha > 0;
    property = value;
    // A mask is not drawn, but its place decides what shows of another object, so it counts even
    // when hidden.
    if (wasSeen || (_visible && _alpha > 0) || isMask()) redrawSurroundings();
}

void DisplayObject::setPosition(Point position) {
    changePlacement(_position, position);
}

void DisplayObject::setPivot(double x, double y) {
    changePlacement(_pivot, {x, y});
}

void DisplayObject::alignPivot(Anchor anchor) {
    // The bounds may be out of date in an object that puts its layout off.
    validate();
    changePlacement(_pivot, localBounds().at(anchor));
}

void DisplayObject::setScaleX(double scale) {
    changePlacement(_scale.x, scale);
}

void DisplayObject::setScaleY(double scale) {
    changePlacement(_scale.y, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double angle) {
    // Brings the angle to between minus and plus half a turn: 270 degrees becomes -90.
    changePlacement(_rotation, std::remainder(angle, radians(360)));
}

void DisplayObject::setWidth(double width) {
    // On its side, the object's own height runs across the parent. One of 100 by 40, turned by 90
    // degrees and set to a width of 80, gets a vertical scale of 2.
    if (liesOnItsSide(_rotation)) return setScaleY(scaleFor(width, localBounds().height, scaleY()));
    setScaleX(scaleFor(width, localBounds().width, scaleX()));
}

void DisplayObject::setHeight(double height) {
    if (liesOnItsSide(_rotation)) return setScaleX(scaleFor(height, localBounds().width, scaleX()));
    setScaleY(scaleFor(height, localBounds().height, scaleY()));
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setDrawnOnce(bool drawnOnce) {
    if (std::exchange(_drawnOnce, drawnOnce) != drawnOnce) redrawSurroundings();
}

void DisplayObject::setAlpha(double alpha) {
    changePlacement(_alpha, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) {
    changePlacement(_visible, visible);
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == _mask) return;
    // A mask serves one object at a time, so its previous owner gives it up first; that call also
    // clears the mask's link back.
    if (mask && mask->_masked) mask->_masked->setMask(nullptr);
    // Done while `_mask` still holds the old mask, which the next assignment may release.
    if (_mask) _mask->_masked = nullptr;
    _mask = mask;
    if (_mask) _mask->_masked = this;
    redrawSurroundings();
}

const Filter& DisplayObject::filter() const {
    static constexpr Filter NONE;
    return _filter ? *_filter : NONE;
}

void DisplayObject::setFilter(const Filter& filter) {
    if (filter == this->filter()) return;
    _filter = std::make_unique<Filter>(filter);
    requestRedraw();
}

bool DisplayObject::contains(const DisplayObject* other) const {
    while (other && other != this) other = other->_parent;
    return other != nullptr;
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->detach(*this);
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    if (&space == this) return localBounds();
    if (&space == _parent) return bounds();
    // Read from right to left: from this object to the stage, then from the stage into `space`.
    return (space.stageProjection().inverted() * stageProjection()).apply(localBounds());
}

Rect DisplayObject::stageBounds() const {
    return stageProjection().apply(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const {
    return stageProjection().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return stageProjection().inverted().apply(global);
}

Matrix DisplayObject::transform() const {
    const double cos = _rotation == 0 ? 1 : std::cos(_rotation);
    const double sin = _rotation == 0 ? 0 : std::sin(_rotation);
    Matrix matrix{_scale.x * cos, _scale.x * sin, -_scale.y * sin, _scale.y * cos};
    // The matrix has no translation yet, so this gives the pivot scaled and turned alone. With
    // position (100, 50), pivot (10, 0) and scale 2 the origin is (80, 50), and the pivot lands on
    // the position.
    const Point origin = _position - matrix.apply(_pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix3D DisplayObject::transform3D() const {
    return Matrix3D::of(transform());
}

Matrix3D DisplayObject::stageTransform3D() const {
    return frame() ? frame()->stageTransform3D() * transform3D() : transform3D();
}

Projection DisplayObject::stageProjection() const {
    Matrix flat;
    for (const DisplayObject* object = this; object; object = object->frame()) {
        // One object with depth on the way up makes the flat product useless, so the whole path is
        // computed anew in three dimensions, starting from this object. Off the stage, depth is
        // ignored.
        if (object->hasDepth() && object->isOnStage()) return Projection::of(stageTransform3D(), stage().camera());
        flat = object->transform() * flat;
    }
    return Projection::of(flat);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

DisplayObject* DisplayObject::hitTestFromParent(Point point) {
    if (!_visible || !_touchable || isMask()) return nullptr;
    // An object with depth has no flat matrix that leads back from its parent, so the point goes
    // out to the stage and in again through the projection.
    const Point local =
        hasDepth() && _parent ? globalToLocal(_parent->localToGlobal(point)) : transform().inverted().apply(point);
    // `mask()` gives null for a disposed mask, which then no longer limits touches.
    if (mask() && !_mask->localBounds().contains(_mask->globalToLocal(localToGlobal(local)))) return nullptr;
    return hitTest(local);
}

void DisplayObject::onDispose() {
    removeFromParent();
    if (_masked) _masked->setMask(nullptr);
    setMask(nullptr);
    Object::onDispose();
}

Object* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::requestRedraw() {
    if (_masked && _masked->_parent) _masked->_parent->requestRedraw();
    for (DisplayObject* object = this; object; object = object->_parent) {
        object->_revision = ++lastRevision;
        // Nothing above a hidden object shows the change, so the climb ends here. When the object
        // is shown again, `changePlacement` marks the parent.
        if (!object->_visible || object->_alpha == 0) return;
    }
}

void DisplayObject::redrawSurroundings() {
    if (_masked) _masked->requestRedraw();
    if (_parent) _parent->requestRedraw();
}

const DisplayObject* DisplayObject::frame() const {
    // A mask without a parent stands in the coordinates of the object it masks.
    return _parent ? _parent : _masked.get();
}

void DisplayObject::setOnStage(bool onStage) {
    // The flag is changed before the event goes out, so listeners already see the new state.
    if (std::exchange(_onStage, onStage) != onStage) dispatch(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
}

} // namespace fennimar
