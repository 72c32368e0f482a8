#pragma once

#include "platform/core/Fields.h"
#include "platform/display/Sprite.h"

namespace fennimar {

class BonusCardHandRank;

/// The prize table: the nine hands that bonus cards can make, from the smallest up.
class BonusCardHandRankArea : public Sprite {
public:
    BonusCardHandRankArea(double width, double height);

    /// Each item is "name|prize". Cells beyond the last item keep what they show.
    void updateHandRanks(const Fields& items);

private:
    std::vector<Ref<BonusCardHandRank>> _cells;
};

} // namespace fennimar
