#pragma once

#include "platform/display/Projection.h"
#include "platform/display/Sprite.h"

namespace fennimar {

/// A container that can be turned out of the screen's plane, about its pivot, and is then seen in perspective.
class Sprite3D : public Sprite {
public:
    /// A negative angle tilts the top away from the viewer.
    double rotationX() const { return _rotationX; }
    void setRotationX(double angle);
    double rotationY() const { return _rotationY; }
    void setRotationY(double angle);

    /// The stage's camera in this sprite's coordinates: z is negative while the front is seen.
    Point3D cameraPosition() const;

    Rect bounds() const override;
    bool hasDepth() const override { return _rotationX != 0 || _rotationY != 0; }

protected:
    Matrix3D transform3D() const override;

private:
    double _rotationX = 0;
    double _rotationY = 0;
};

inline constexpr Property<Sprite3D> ROTATION_X{&Sprite3D::rotationX, &Sprite3D::setRotationX};
inline constexpr Property<Sprite3D> ROTATION_Y{&Sprite3D::rotationY, &Sprite3D::setRotationY};

} // namespace fennimar
