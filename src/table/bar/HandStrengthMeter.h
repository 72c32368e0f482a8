#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace fennimar {

class Button;
class Label;

/// A gauge of how strong the player's hand is, with the hand's name; it folds away to an arrow. Its origin is its
/// bottom right corner.
class HandStrengthMeter : public Sprite {
public:
    HandStrengthMeter();

    /// From 0 to 100.
    void setStrength(double strength);
    void setHand(const std::string& hand);

private:
    void setOpen(bool open);

    Ref<Sprite> _gauge;
    Ref<DisplayObject> _fillMask;
    Ref<Label> _handText;
    Ref<Button> _openButton;
};

} // namespace fennimar
