#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class Label;

/// How the pots and the bets lay out a picture of chips on one side of their origin and texts on the other.
struct ChipsLayout {
    bool pictureIsLeft = true;
    /// Between the origin and a text.
    double margin = 0;

    static double pictureHeight();

    /// The picture has its size already.
    void placePicture(DisplayObject& picture) const;
    Ref<Label> makeLabel(double top, double height) const;
};

} // namespace fennimar
