/*
 * Taps two dealers and two tables in one visit to the panel, then reads the stored settings to see
 * that the last of each was kept.
 */
#include "platform/runtime/storage/Storage.h"
#include "shell/Config.h"
#include "style/Resource.h"
#include "tests/table/side/SidePanelTest.h"

namespace fennimar {

namespace {

TEST_F(SidePanelTest, SeveralDealersAndFeltsCanBeTriedAndTheLastAreRemembered) {
    using namespace Resource;
    watch(emptyTable());
    tapInStrip(GFX_TABLE_MENU_TABLE_DEALER);
    for (const auto picture : {GFX_DEALER_SELECT_DEALER_8, GFX_DEALER_SELECT_DEALER_6, GFX_TABLE_SELECT_TABLE_RED,
                               GFX_TABLE_SELECT_TABLE_BLACK}) {
        tap(picture);
    }
    wait(1);

    const auto& settings = storage().settings(Config::SHARED_OBJECT);
    // The dealer tapped last is number 6 by its picture and is stored as 5, one less, while the
    // table is stored by name.
    EXPECT_EQ(settings["currentDealer"].integer(), 5);
    EXPECT_EQ(settings["currentTable"].text(), "table_black");
}

} // namespace

} // namespace fennimar
