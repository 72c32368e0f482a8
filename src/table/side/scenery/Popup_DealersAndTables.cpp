/*
 * Builds two sections, each a title above a grid of pictures, one for dealers and one for felts.
 * Both come from the same template, which turns a table of picture and choice pairs into list
 * items, and the cell type decides what a tap on them does. Nothing here closes the panel or marks
 * the current choice.
 */
#include "table/side/scenery/Popup_DealersAndTables.h"

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/lists/ListBase.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/side/scenery/DealerSelectListAccessory.h"
#include "table/side/scenery/TableSelectListAccessory.h"
#include "ui/ViewParts.h"
#include "ui/lists/PooledRow.h"

namespace fennimar {

using namespace Resource;

namespace {

// The number is what the cell hands to changeDealer. It counts from 0 while the pictures count
// from 1, so picture 8 goes with 7.
constexpr std::pair<std::string_view, int> DEALERS[] = {
    {GFX_DEALER_SELECT_DEALER_1, 0}, {GFX_DEALER_SELECT_DEALER_2, 1}, {GFX_DEALER_SELECT_DEALER_3, 2},
    {GFX_DEALER_SELECT_DEALER_4, 3}, {GFX_DEALER_SELECT_DEALER_5, 4}, {GFX_DEALER_SELECT_DEALER_6, 5},
    {GFX_DEALER_SELECT_DEALER_7, 6}, {GFX_DEALER_SELECT_DEALER_8, 7},
};

// Items and cells keep views of these strings and not copies, so the text must outlive the panel,
// as constants do.
constexpr std::pair<std::string_view, std::string_view> FELTS[] = {
    {GFX_TABLE_SELECT_TABLE_YELLOW, GameBackground::GAME_BACKGROUND_TABLE_YELLOW},
    {GFX_TABLE_SELECT_TABLE_RED, GameBackground::GAME_BACKGROUND_TABLE_RED},
    {GFX_TABLE_SELECT_TABLE_PURPLE, GameBackground::GAME_BACKGROUND_TABLE_PURPLE},
    {GFX_TABLE_SELECT_TABLE_GREEN, GameBackground::GAME_BACKGROUND_TABLE_GREEN},
    {GFX_TABLE_SELECT_TABLE_BLUE, GameBackground::GAME_BACKGROUND_TABLE_BLUE},
    {GFX_TABLE_SELECT_TABLE_BLACK, GameBackground::GAME_BACKGROUND_TABLE_BLACK},
};

/// In fractions of the content area, from the top of a section.
constexpr Rect TITLE{0.125, 0, 0.75, 0.1};
// Starts where the title ends, at 0.1, and so ends at 0.4, which is the height of a whole section.
constexpr Rect GRID{TITLE.x, TITLE.bottom(), TITLE.width, 0.3};
constexpr double SECTION_GAP = 0.025;
/// Of the grid's width.
constexpr double CELL_SIDE = 0.2;

} // namespace

Popup_DealersAndTables::Popup_DealersAndTables(Callback<> onClose)
    : BaseGameRoomPopup(StringData::getString("DEALER_AND_TABLES_POPUP_TITLE"), std::move(onClose)) {}

template <class Cell, class Offers>
void Popup_DealersAndTables::addSection(std::string_view titleId, const Offers& offers, double top) {
    addChild(makeOver(contentPart(TITLE.movedBy({0, top})), Theme::WHITE_MEDIUM_LEFT_TYPEWRITER_LABEL,
                      StringData::getString(titleId)));

    const Rect area = contentPart(GRID.movedBy({0, top}));
    const auto grid = addChild(make<ListBase>(Theme::DEALERS_TABLES_LIST));
    grid->setSelectable(false);
    grid->setItemRendererFactory(
        [] { return makePooledRow<Cell, typename Cell::Item>(Theme::DEALER_TABLE_SELECT_LIST_ITEM_RENDERER); });
    grid->setSize(area.size());
    grid->setPosition(area.x, area.y);

    // Each cell type has its own pool, with as many cells as there are offers.
    AccessoryPool<Cell>::install(*this, countOf(offers));
    for (const auto& [skin, choice] : offers) {
        grid->dataProvider().add(make<typename Cell::Item>(skin, choice, CELL_SIDE * area.width));
    }
}

void Popup_DealersAndTables::init() {
    BaseGameRoomPopup::init();
    // The sections lie evenly about the middle. The first begins at 0.975 / 2 - 0.4 = 0.0875 and
    // ends at 0.4875; the second runs from 0.5125 to 0.9125, which leaves 0.0875 below it too.
    addSection<DealerSelectListAccessory>("DEALERS_SELECT_TITLE", DEALERS, (1 - SECTION_GAP) / 2 - GRID.bottom());
    addSection<TableSelectListAccessory>("TABLES_SELECT_TITLE", FELTS, (1 + SECTION_GAP) / 2);
}

} // namespace fennimar
