/*
 * Tests a small grid of three items by tapping its headers and reading the rows back in their new
 * order. The items are chosen so that sorting by number, by text and by name give different
 * orders. The remaining tests cover the refresh button beside the headers, the width of names in a
 * device font and the height at which a scroll bar appears.
 */
#include "shell/popups/ButtonPanel.h"
#include "style/TextFormat.h"
#include "tests/support/ViewTest.h"
#include "ui/controls/FallbackButton.h"
#include "ui/controls/FallbackDefaultListItemRenderer.h"
#include "ui/lists/DataGrid.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {
namespace {

struct TableData : ListItem {
    TableData(int id, std::string name) : ListItem(std::move(name)), id(id) {}
    int id;
};

class DataGridTest : public ViewTest {
protected:
    static constexpr double WIDTH = 200;
    static constexpr double ROW = 20;

    DataGridTest() {
        grid.setSize(WIDTH, 100);
        grid.setItemRendererFactory([] {
            auto row = make<FallbackDefaultListItemRenderer>();
            row->setHeight(ROW);
            return row;
        });
        grid.setHeaders({{"ID", 60, "id", &TableData::id}, {"NAME", 80, "label", &ListItem::label}});
        // By value the ids run 9, 10, 100, which reads "cba". Compared as text they would run
        // "10", "100", "9" and read "bac".
        grid.setDataProvider(std::vector{make<TableData>(10, "b"), make<TableData>(100, "a"), make<TableData>(9, "c")});
    }

    std::string orderAfterTapping(std::string_view header) {
        tap(header);
        std::string order;
        for (int index = 0; index < 3; ++index) order += grid.rowOf(index)->label();
        return order;
    }

    // Created and put on the stage before the constructor body sets it up.
    DataGrid& grid = *stage().addChild(make<DataGrid>());
};

TEST_F(DataGridTest, HeadersSortBothWaysByValueAndKeepTheSelectedItem) {
    grid.setSelectedIndex(1);
    int changes = 0;
    grid.listen(grid, DataGrid::CHANGE, [&] { ++changes; });
    // The first tap on a header sorts upwards and a repeated one turns the order round. Coming
    // back from NAME, ID starts upwards again.
    EXPECT_EQ(orderAfterTapping("ID"), "cba");
    EXPECT_EQ(orderAfterTapping("ID"), "abc");
    EXPECT_EQ(orderAfterTapping("ID"), "cba");
    EXPECT_EQ(orderAfterTapping("NAME"), "abc");
    EXPECT_EQ(orderAfterTapping("ID"), "cba");
    // The selected item "a" has moved from row 1 to row 2. The selection follows it without a
    // change event, since the item is the same.
    EXPECT_TRUE(grid.rowOf(2)->isSelected());
    EXPECT_EQ(changes, 0);
}

TEST_F(DataGridTest, TheRefreshButtonFillsTheHeaderUpToTheScrollBar) {
    int refreshes = 0;
    // Listening on the stage shows that the event bubbles up from the grid.
    grid.listen(stage(), DataGrid::REFRESH, [&] { ++refreshes; });
    grid.setHasBorder(false);
    nextFrame();
    FallbackButton& refresh = *shown<ButtonPanel>()->buttonAt(2);
    // The button takes the width left by the two columns, less the strip kept for the scroll bar.
    EXPECT_DOUBLE_EQ(refresh.bounds().right(), WIDTH - 0.03 * Kernel::stageHeight);
    EXPECT_EQ(grid.rowOf(0)->stageBounds().y, std::ceil(0.054 * Kernel::stageHeight));
    tap(refresh);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(DataGridTest, ANameInTheDeviceFontKeepsItsColumnsWidth) {
    grid.dataProvider().setLabels({"扑克"});
    nextFrame();
    grid.rowOf(0)->setLabelFactory([] {
        auto text = make<BitmapFontTextRenderer>(TextFormat::DEFAULT_FONT_BLACK_MEDIUM_BOLD);
        // The device text that replaces this renderer must take over its width of 80.
        text->setWidth(80);
        return text;
    });
    nextFrame();
    EXPECT_FALSE(as<BitmapFontTextRenderer>(grid.rowOf(0)->shownLabel()));
    EXPECT_EQ(grid.rowOf(0)->shownLabel()->width(), 80);
}

TEST_F(DataGridTest, HeightsAreComparedToFourDecimals) {
    nextFrame();
    // Three rows need 60. Being 0.0001 short counts as overflow, but 0.00004 rounds to nothing and
    // shows no bar.
    for (const auto& [excess, scrolls] : {std::pair{0.0001, true}, {0.00004, false}}) {
        grid.setHeight(grid.padding().vertical() + 3 * ROW - excess);
        grid.validate();
        EXPECT_EQ(grid.scrollBar() != nullptr, scrolls);
    }
}

} // namespace
} // namespace fennimar
