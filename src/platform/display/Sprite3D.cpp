/*
 * Turns a container about its pivot in space, and flattens what is seen of it into a rectangle in
 * its parent's plane. Without a turn or a parent, the bounds are those of a plain sprite.
 */
#include "platform/display/Sprite3D.h"

#include "platform/display/Stage.h"

namespace fennimar {

void Sprite3D::setRotationX(double angle) {
    if (std::exchange(_rotationX, angle) != angle) requestRedraw();
}

void Sprite3D::setRotationY(double angle) {
    if (std::exchange(_rotationY, angle) != angle) requestRedraw();
}

Point3D Sprite3D::cameraPosition() const {
    return stageTransform3D().unapply(stage().camera());
}

Rect Sprite3D::bounds() const {
    if (!hasDepth() || !parent()) return Sprite::bounds();
    // Local points go to the stage in perspective, then back through the parent's inverse.
    const Rect seen = (parent()->stageProjection().inverted() * stageProjection()).apply(localBounds());
    // A parent that is scaled to nothing, or seen edge-on, has no plane to project onto.
    return std::isfinite(seen.width + seen.height) ? seen : Sprite::bounds();
}

Matrix3D Sprite3D::transform3D() const {
    const auto shift = [](Point by) { return Matrix3D::of({.tx = by.x, .ty = by.y}); };
    const Matrix3D turn = Matrix3D::turnAboutY(_rotationY) * Matrix3D::turnAboutX(_rotationX);
    // Applied from right to left: the pivot moves to the origin, the turns about x and then y
    // follow, and the pivot moves back before the base transform.
    return Sprite::transform3D() * shift(pivot()) * turn * shift(pivot() * -1);
}

} // namespace fennimar
