#pragma once

#include <string>

#include "table/cards/Hand.h"

namespace fennimar {

class Label;

/// A tile of the Experience tab: a kind of hand, how often the player has won with it, and what such a win is worth.
class ExperienceHand : public Hand {
public:
    static double tileWidth();

    ExperienceHand();

    void setTitle(const std::string& title);
    void setWon(int count);
    void setXp(int experience);

protected:
    void layoutCards() override;

private:
    Ref<Label> addLine(std::string_view styleName, double top);

    Ref<Label> _title;
    Ref<Label> _won;
    Ref<Label> _xp;
};

} // namespace fennimar
