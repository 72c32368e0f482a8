/*
 * Does the arithmetic for turning flat objects in space and seeing them from a camera. Matrix3D
 * holds three rows of four, its last row being understood as 0, 0, 0, 1, while Projection is a
 * full three by three matrix on the plane, whose last row carries the perspective. A placement in
 * space becomes a Projection once a camera is given. In a product of either kind the right-hand
 * matrix applies first.
 */
#include "platform/display/Projection.h"

namespace fennimar {

Matrix3D Matrix3D::of(const Matrix& flat) {
    // Depth is scaled with the plane, so that an object which shrinks while it turns keeps its proportions.
    const double depth = std::sqrt(std::abs(flat.a * flat.d - flat.b * flat.c));
    return {{{{flat.a, flat.c, 0, flat.tx}, {flat.b, flat.d, 0, flat.ty}, {0, 0, depth, 0}}}};
}

Matrix3D Matrix3D::turnAboutX(double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {{{{1, 0, 0, 0}, {0, cos, -sin, 0}, {0, sin, cos, 0}}}};
}

// The signs stand the other way round than in turnAboutX: a quarter turn takes the z axis to x,
// and the x axis to minus z.
Matrix3D Matrix3D::turnAboutY(double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {{{{cos, 0, sin, 0}, {0, 1, 0, 0}, {-sin, 0, cos, 0}}}};
}

Point3D Matrix3D::apply(Point3D point) const {
    const auto by = [&](const auto& row) { return row[0] * point.x + row[1] * point.y + row[2] * point.z + row[3]; };
    return {by(rows[0]), by(rows[1]), by(rows[2])};
}

// Takes the translation off first and then undoes the linear part, the reverse of the order in
// apply. The linear part must have an inverse.
Point3D Matrix3D::unapply(Point3D point) const {
    Projection linear;
    for (std::size_t row = 0; row < 3; ++row) linear.rows[row] = {rows[row][0], rows[row][1], rows[row][2]};
    const auto inverse = linear.inverted().rows;
    const auto by = [&](const auto& row) {
        return row[0] * (point.x - rows[0][3]) + row[1] * (point.y - rows[1][3]) + row[2] * (point.z - rows[2][3]);
    };
    return {by(inverse[0]), by(inverse[1]), by(inverse[2])};
}

Matrix3D Matrix3D::operator*(const Matrix3D& inner) const {
    Matrix3D product;
    for (std::size_t row = 0; row < 3; ++row) {
        // The translation starts in the last column because the inner matrix's understood last row
        // would contribute it, and the loop over k stops before that row.
        product.rows[row] = {0, 0, 0, rows[row][3]};
        for (std::size_t column = 0; column < 4; ++column) {
            for (std::size_t k = 0; k < 3; ++k) product.rows[row][column] += rows[row][k] * inner.rows[k][column];
        }
    }
    return product;
}

Projection Projection::of(const Matrix& flat) {
    return {{{{flat.a, flat.c, flat.tx}, {flat.b, flat.d, flat.ty}, {0, 0, 1}}}};
}

Projection Projection::of(const Matrix3D& placement, Point3D camera) {
    const auto& m = placement.rows;
    // The object's own plane has z = 0, so the third column of the placement drops out.
    const Projection inSpace{{{{m[0][0], m[0][1], m[0][3]}, {m[1][0], m[1][1], m[1][3]}, {m[2][0], m[2][1], m[2][3]}}}};
    const double nearness = -1 / camera.z;
    Projection seen =
        Projection{{{{1, 0, camera.x * nearness}, {0, 1, camera.y * nearness}, {0, 0, nearness}}}} * inSpace;
    // The product lacks the constant 1 of the divisor, which is 1 - z / camera.z in all. With the
    // camera at (0, 0, -100), a point at x = 10 and z = 100 has the divisor 2 and is seen at x =
    // 5. The camera's z must not be 0.
    seen.rows[2][2] += 1;
    return seen;
}

Rect Projection::apply(const Rect& rect) const {
    return mapCorners(rect, [this](Point corner) { return apply(corner); });
}

Projection Projection::inverted() const {
    // Taking the next two rows and columns in a circle gives each cofactor its sign, without a
    // separate alternation.
    const auto cofactor = [this](std::size_t row, std::size_t column) {
        const auto& upper = rows[(row + 1) % 3];
        const auto& lower = rows[(row + 2) % 3];
        return upper[(column + 1) % 3] * lower[(column + 2) % 3] - upper[(column + 2) % 3] * lower[(column + 1) % 3];
    };
    const double determinant = rows[0][0] * cofactor(0, 0) + rows[0][1] * cofactor(0, 1) + rows[0][2] * cofactor(0, 2);
    Projection inverse;
    // The inverse is the transposed cofactors over the determinant, hence the swapped indices. A
    // determinant of 0 raises no error but leaves entries that are not finite.
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            inverse.rows[column][row] = cofactor(row, column) / determinant;
    }
    return inverse;
}

Projection Projection::operator*(const Projection& inner) const {
    Projection product;
    for (std::size_t row = 0; row < 3; ++row) {
        product.rows[row] = {};
        for (std::size_t column = 0; column < 3; ++column) {
            for (std::size_t k = 0; k < 3; ++k) product.rows[row][column] += rows[row][k] * inner.rows[k][column];
        }
    }
    return product;
}

// A quarter turn does not count as aligned, since its entries off the diagonal are 1 and -1. Nor
// does a matrix multiplied throughout by 2, as the last entry must be 1.
bool Projection::isAxisAligned() const {
    constexpr double ROUNDING = 1e-9;
    const double turn = std::abs(rows[0][1]) + std::abs(rows[1][0]);
    const double perspective = std::abs(rows[2][0]) + std::abs(rows[2][1]) + std::abs(rows[2][2] - 1);
    return turn + perspective < ROUNDING;
}

} // namespace fennimar
