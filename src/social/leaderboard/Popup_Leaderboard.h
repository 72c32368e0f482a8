#pragma once

#include <optional>
#include <string>

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

class LeaderboardList;
class LeaderboardSelf;
class Reply;
class TabBar;
enum class LeaderboardFilter;

/// A band over the bottom of the screen that ranks one group of players by one measure, beside the player's own card.
class Popup_Leaderboard : public BaseSlideoutPopup {
public:
    /// Bubbles up from a card whose player was not where the ranking said.
    static constexpr Event<> FORCE_REFRESH{"onForceRefresh"};

    void updateChipGiftButtonStateForUserId(const std::string& userId, bool active);

protected:
    void init() override;

private:
    struct Query {
        int type;
        LeaderboardFilter filter;
        bool operator==(const Query&) const = default;
    };

    void addModeTabs(const Rect& area);
    void addFilters(const Rect& area);
    void addCards(const Rect& area);

    Query selectedQuery() const;
    void onTabChange();
    void request();
    void onReply(const Reply& reply);
    void showRanking(const Reply& reply);

    Ref<TabBar> _modes;
    Ref<TabBar> _filters;
    Ref<LeaderboardSelf> _self;
    Ref<LeaderboardList> _list;
    /// An answer does not say what it answers, so there is only ever one request outstanding.
    std::optional<Query> _awaited;
};

} // namespace fennimar
