#pragma once

#include <array>

#include "platform/display/Geometry.h"

namespace fennimar {

/// A point in space; z grows away from the viewer.
struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// A transformation of space, without perspective.
struct Matrix3D {
    std::array<std::array<double, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    static Matrix3D of(const Matrix& flat);
    static Matrix3D turnAboutX(double angle);
    static Matrix3D turnAboutY(double angle);

    Point3D apply(Point3D point) const;
    /// The point that `apply` takes to the given one.
    Point3D unapply(Point3D point) const;
    /// First `inner`, then this one.
    Matrix3D operator*(const Matrix3D& inner) const;
};

/// How one plane is seen on another, perspective included: a matrix over (x, y, 1).
struct Projection {
    std::array<std::array<double, 3>, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    static Projection of(const Matrix& flat);
    /// The plane z = 0 of `placement` as `camera` sees it on the plane z = 0.
    static Projection of(const Matrix3D& placement, Point3D camera);

    /// (x w, y w, w) of the point seen.
    Point3D homogeneous(Point point) const {
        const auto by = [&](const auto& row) { return row[0] * point.x + row[1] * point.y + row[2]; };
        return {by(rows[0]), by(rows[1]), by(rows[2])};
    }
    Point apply(Point point) const {
        const Point3D seen = homogeneous(point);
        return {seen.x / seen.z, seen.y / seen.z};
    }
    Rect apply(const Rect& rect) const;
    Projection inverted() const;
    /// First `inner`, then this one.
    Projection operator*(const Projection& inner) const;

    /// Whether an upright rectangle stays one.
    bool isAxisAligned() const;

    bool operator==(const Projection&) const = default;
};

} // namespace fennimar
