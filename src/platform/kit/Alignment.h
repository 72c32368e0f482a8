#pragma once

/// The words in which controls and layouts say where their content goes.
namespace fennimar {

enum class Direction { HORIZONTAL, VERTICAL };

/// `JUSTIFY` stretches the content over the room, where the layout can; otherwise it places it at the start.
enum class HorizontalAlign { LEFT, CENTER, RIGHT, JUSTIFY };
enum class VerticalAlign { TOP, CENTER, BOTTOM, JUSTIFY };

/// How far from the start of `room` something of `length` lies.
constexpr double alignedOffset(HorizontalAlign align, double room, double length) {
    return align == HorizontalAlign::CENTER ? (room - length) / 2 : align == HorizontalAlign::RIGHT ? room - length : 0;
}

constexpr double alignedOffset(VerticalAlign align, double room, double length) {
    return align == VerticalAlign::CENTER ? (room - length) / 2 : align == VerticalAlign::BOTTOM ? room - length : 0;
}

struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
};

} // namespace fennimar
