/*
 * Lays out two columns of tabs, the player's own card and the ranked list, and keeps the cards in
 * step with the tabs. A tab change or a refresh leads to `request`, its answer to `onReply`, and
 * from there to `showRanking`. `_awaited` remembers what was asked, so that an answer to a
 * selection since left is dropped and the current one is requested instead. The tab columns must
 * exist before the cards, which take the space between them, and before any request, which reads
 * their selection.
 */
#include "social/leaderboard/Popup_Leaderboard.h"

#include <array>

#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/TabBar.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/text/StringData.h"
#include "social/leaderboard/LeaderboardData.h"
#include "social/leaderboard/LeaderboardList.h"
#include "social/leaderboard/LeaderboardSelf.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

using enum LeaderboardFilter;
using namespace Resource;

/// Of the stage's height.
constexpr double BAND_HEIGHT = 0.35;
constexpr double MARGIN = 0.02;
constexpr double TAB_GAP = 0.024;
constexpr double FILTER_GAP = 0.016;
constexpr double CROSS_SIDE = 0.04;

struct Mode {
    std::string_view label;
    /// The server's number for the group.
    int type;
    // Null leaves the tab with its text alone.
    const char* icon = nullptr;
};

// In the order of the tabs. `selectedQuery` looks entries up by tab index, and the type does not
// follow the position: tab 0 has type 4.
constexpr std::array<Mode, 4> ModeOrder{{
    {"LEADERBOARD_TAB_ELITE", 4, GFX_LEADERBOARD_ELITE_ICON},
    {"LEADERBOARD_TAB_FRIENDS", 2},
    {"LEADERBOARD_TAB_COUNTRY", 1},
    {"LEADERBOARD_TAB_WORLD", 0},
}};
// An index into `ModeOrder`, selected at the start; it has to move along if the entries are
// reordered.
constexpr int WORLD_TAB = 3;

struct FilterTab {
    LeaderboardFilter filter;
    std::string_view icon;
    std::string_view selectedIcon;
};

constexpr std::array<FilterTab, 4> FilterOrder{{
    {FILTER_LIKES, GFX_LEADERBOARD_FILTER_LOVE, GFX_LEADERBOARD_FILTER_LOVE_SELECTED},
    {FILTER_XP, GFX_LEADERBOARD_FILTER_XP, GFX_LEADERBOARD_FILTER_XP_SELECTED},
    {FILTER_BULLION, GFX_LEADERBOARD_FILTER_BULLION, GFX_LEADERBOARD_FILTER_BULLION_SELECTED},
    {FILTER_CASH, GFX_LEADERBOARD_FILTER_CASH, GFX_LEADERBOARD_FILTER_CASH_SELECTED},
}};
// Likewise an index into `FilterOrder`.
constexpr int CHIPS_TAB = 3;

Ref<TabBar> makeColumn(std::string_view tabStyle, const std::vector<TabBar::Tab>& tabs, int selected, double gap) {
    auto column = make<TabBar>(tabStyle);
    column->setDirection(Direction::VERTICAL);
    column->setGap(gap * Kernel::stageHeight);
    column->setTabs(tabs, selected);
    return column;
}

} // namespace

void Popup_Leaderboard::init() {
    BaseSlideoutPopup::init();
    const double margin = MARGIN * Kernel::stageHeight;
    // On a stage 1000 high the band starts at 650 and is 350 high. The inset below then takes 20
    // at each side and (350 - 320) / 2 = 15 above and below, which leaves exactly a card's height.
    const Rect band{0, (1 - BAND_HEIGHT) * Kernel::stageHeight, Kernel::stageWidth, BAND_HEIGHT * Kernel::stageHeight};
    const Rect inner = band.inset(margin, (band.height - LeaderboardCard::cardSize().height) / 2);

    addChild(nineSlice(Kernel::texture(GFX_HEADER_BAR_BG), band));
    addModeTabs(inner);
    addFilters(inner);
    const double left = _modes->bounds().right() + margin;
    addCards({left, inner.y, _filters->x() - margin - left, inner.height});

    listen(*_modes, Control::CHANGE, &Popup_Leaderboard::onTabChange);
    listen(*_filters, Control::CHANGE, &Popup_Leaderboard::onTabChange);
    listen(*this, FORCE_REFRESH, [this](Dispatch& dispatch) {
        dispatch.stopped = true;
        request();
    });
    // Listens before the first request goes out, so that its answer finds a listener.
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_Leaderboard::onReply);
    request();
}

void Popup_Leaderboard::addModeTabs(const Rect& area) {
    std::vector<TabBar::Tab> tabs;
    tabs.reserve(ModeOrder.size());
    for (const Mode& mode : ModeOrder) {
        tabs.push_back({StringData::getString(mode.label), mode.icon ? Kernel::image(mode.icon) : nullptr});
    }
    _modes = addChild(makeColumn(Theme::LEADERBOARD_TABS, tabs, WORLD_TAB, TAB_GAP));
    placeIn(*_modes, area, Anchor::LEFT);
}

void Popup_Leaderboard::addFilters(const Rect& area) {
    std::vector<TabBar::Tab> tabs;
    tabs.reserve(FilterOrder.size());
    for (const FilterTab& tab : FilterOrder) {
        tabs.push_back({.icon = Kernel::image(tab.icon), .selectedIcon = Kernel::image(tab.selectedIcon)});
    }
    _filters = addChild(makeColumn(Theme::LEADERBOARD_FILTERS, tabs, CHIPS_TAB, FILTER_GAP));
    placeIn(*_filters, area, Anchor::BOTTOM_RIGHT);

    const auto cross = addChild(make<Button>(Theme::DOWN_SHRINK_BUTTON));
    const double side = CROSS_SIDE * Kernel::stageHeight;
    cross->setSkin(Kernel::image(GFX_COMMON_CROSS));
    cross->setSize(side, side);
    cross->setMinTouchSize(2 * side, 2 * side);
    // Needs the filters in place, since the cross goes into the space above them. It sits a
    // quarter of its side higher than the middle: with the area from 665, the filters at 765 and a
    // side of 40, the centre is at 705 and not 715.
    centreAt(*cross, {_filters->bounds().centre().x, (area.y + _filters->y() - side / 2) / 2});
    listen(*cross, Button::TRIGGERED, &Popup_Leaderboard::onCloseTriggered);
}

void Popup_Leaderboard::addCards(const Rect& area) {
    _self = addChild(make<LeaderboardSelf>());
    placeIn(*_self, area, Anchor::LEFT);

    const double left = _self->bounds().right() + MARGIN * Kernel::stageHeight;
    const Rect strip{left, area.y, area.right() - left, area.height};
    _list = addChild(make<LeaderboardList>());
    // Its style goes by its height, so that has to be there before anything validates it.
    _list->setSize(strip.size());
    place(*_list, strip.at(Anchor::TOP_LEFT));

    // Added after the list and so drawn over its right end. It must not be touchable, or it would
    // catch touches meant for the cards below it.
    const auto shadow = addChild(Kernel::image(GFX_LEADERBOARD_SHADOW));
    shadow->setTouchable(false);
    fitInside(*shadow, strip, Anchor::RIGHT);
}

void Popup_Leaderboard::updateChipGiftButtonStateForUserId(const std::string& userId, bool active) {
    _list->updateChipGiftButtonStateForUserId(userId, active);
}

// `at` throws if a selected index has no entry, instead of reading past the array.
Popup_Leaderboard::Query Popup_Leaderboard::selectedQuery() const {
    return {ModeOrder.at(_modes->selectedIndex()).type, FilterOrder.at(_filters->selectedIndex()).filter};
}

// Empties the cards first, so that the old ranking does not stand under the new tab while the
// answer is on its way.
void Popup_Leaderboard::onTabChange() {
    _list->dataProvider().clear();
    _self->clearStanding();
    request();
}

void Popup_Leaderboard::request() {
    // A tab change during the wait is not lost: `onReply` compares the selection with what was
    // asked and requests again.
    if (_awaited) return trace("Popup_Leaderboard: Still waiting for another request. Please try again shortly.");
    _awaited = selectedQuery();
    sendToZone("gFL", Json::object({{"type", _awaited->type}, {"filter", static_cast<int>(_awaited->filter)}}));
}

void Popup_Leaderboard::onReply(const Reply& reply) {
    // This reply carries no ranking to show, but prompts a new request, which is dropped if one is
    // outstanding.
    if (reply.name() == "rUFC") request();
    if (reply.name() != "rFL") return;

    // `_awaited` has to be emptied before `request`, which would otherwise refuse. Example: type 0
    // was asked for and the player has since chosen the friends' tab, type 2. The queries differ,
    // so this answer is not shown and type 2 is requested.
    const std::optional<Query> answered = std::exchange(_awaited, std::nullopt);
    const bool isOutOfDate = answered && *answered != selectedQuery();
    isOutOfDate ? request() : showRanking(reply);
}

void Popup_Leaderboard::showRanking(const Reply& reply) {
    const LeaderboardFilter filter = selectedQuery().filter;
    std::vector<Ref<LeaderboardData>> players;
    for (const Fields& row : reply.records(3, ';', '|')) players.push_back(LeaderboardData::fromRankedRow(row, filter));
    // Must come before the player's own card is filled, because the rank is looked up in the new
    // list.
    _list->setDataProvider(players);

    const auto own = LeaderboardData::fromOwnRow(reply.list(2, '|'), filter);
    // The listed rank wins over the one in the player's own row: 12 in the row and 11 in the list
    // shows 11, while a player who is not listed keeps 12.
    own->rank = _list->getRankForUserId(own->userId).value_or(own->rank);
    // A row without an id leaves the card as it was.
    if (!own->userId.empty()) _self->update(*own);
}

} // namespace fennimar
