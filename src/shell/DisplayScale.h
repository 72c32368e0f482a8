#pragma once

namespace fennimar {

/// How a screen of device pixels becomes a stage whose shorter side is 320 units on a phone and 384 on a tablet.
struct DisplayScale {
    static DisplayScale forScreen(double width, double height, double dotsPerInch);

    /// Device pixels to a stage unit.
    double asf = 1;
    /// 1, 2 or 4: the picture folder nearest to `asf`.
    int scaleFactor = 1;
    double stageWidth = 0;
    double stageHeight = 0;
};

} // namespace fennimar
