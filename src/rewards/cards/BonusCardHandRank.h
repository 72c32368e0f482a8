#pragma once

#include "table/cards/Hand.h"

namespace fennimar {

class Label;

/// One cell of the prize table: an example of a hand, its name and what it wins.
class BonusCardHandRank : public Hand {
public:
    struct HandRank {
        const char* name;
        /// Card codes with blanks between them.
        std::string_view example;
    };

    BonusCardHandRank(const HandRank& handRank, int rankNumber, double width, double height);

    void updateDetails(const std::string& hand, double prize);

protected:
    void layoutCards() override;

private:
    void showDetails(const std::string& hand, const std::string& prize);

    Rect _cell;
    Ref<Sprite> _details;
    Ref<Label> _handLabel;
    Ref<Label> _prizeLabel;
};

} // namespace fennimar
