#pragma once

#include <vector>

#include "platform/core/Fields.h"
#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class TablePot;

/// The main pot and the side pots in the middle of the felt, and their flights to the winners.
class TablePots : public Sprite {
public:
    explicit TablePots(const Rect& felt);

    /// The main pot's amount comes first. The side pots are shown as one.
    void setAmounts(const Fields& amounts, bool animate);
    double total() const;
    void clear(bool animate);

    /// Ends the award before, and makes that pot the one that the next two pay from.
    void beginAward(int potIndex);
    void payWhole(Point destination);
    /// A stack of its own flies, and the pot stays where it is.
    void payShare(double amount, Point destination);

private:
    void endAward();
    void fly(TablePot& stack, Point destination);

    Rect _felt;
    Ref<TablePot> _mainPot;
    Ref<TablePot> _sidePot;
    std::vector<double> _potValues;

    Weak<TablePot> _awardedPot;
    Point _awardedHome;
    std::vector<Ref<TablePot>> _splitPots;
    std::vector<Scheduled> _winTweens;
};

} // namespace fennimar
