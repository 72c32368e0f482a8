#pragma once

#include "platform/kit/Button.h"

namespace fennimar {

class ImageLoader;

/// The country flag on a leaderboard card.
class LeaderboardFlagButton : public Button {
public:
    LeaderboardFlagButton();

    void updateFlag(int flagId);

protected:
    void layout() override;

private:
    Ref<ImageLoader> _picture;
    int _flagId = -1;
};

} // namespace fennimar
