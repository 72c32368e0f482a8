/*
 * Covers the extras that list rows can carry: pooled accessories, a panel that opens beneath a
 * row, and a chosen stacking order. Lists are laid out with validate() or a frame before their
 * rows are measured, as changes only take effect then. The last test checks that a rounding error
 * in the height does not make a list scroll.
 */
#include "tests/platform/kit/lists/ListFixture.h"
#include "ui/lists/AccessoryPool.h"
#include "ui/lists/ItemWithExtra.h"
#include "ui/lists/List.h"
#include "ui/lists/ListItemRendererWithExtra.h"
#include "ui/lists/ListItemRendererWithLayerOrder.h"

namespace fennimar {
namespace {

using RowsTest = ListFixture;

struct Cell : Sprite {
    // Counts every cell built in the current run, which shows whether the pool reuses cells.
    Cell() { ++perRun<Made>().count; }

    struct Made {
        int count = 0;
    };
};

TEST_F(RowsTest, APoolGrowsToWhatItsListNeedsAndGoesWithItsView) {
    auto& list = showList<List, ItemRenderer>(30, [](ItemRenderer& row) {
        row.setAccessoryFunction([](const ListItem&) { return AccessoryPool<Cell>::take(); });
    });
    AccessoryPool<Cell>::install(list, 2);
    // Steps of 7 also stop where rows are cut off at the edges, when the most rows are needed. The
    // pool grows from 2 to 6 and then reuses its cells.
    for (int position = 0; position < 500; position += 7) {
        list.setScrollPosition(position);
        list.validate();
    }
    EXPECT_EQ(perRun<Cell::Made>().count, 6);

    // The reference keeps the cell alive after the list is gone, so its state can still be asked.
    const Ref<DisplayObject> shown = list.rowOf(27)->shownAccessory();
    list.dispose();
    EXPECT_TRUE(shown->isDisposed());
    // With the list's pool gone, a request must still yield a usable cell.
    EXPECT_FALSE(AccessoryPool<Cell>::take()->isDisposed());
}

TEST_F(RowsTest, AnExtraOpensOneRowAtATimeAndOutlivesTheList) {
    auto& list = showList<List, ListItemRendererWithExtra>(0, [](ListItemRendererWithExtra& row) {
        row.setPadding(5);
        row.setExtraGap(5);
    });
    const std::vector items{make<ItemWithExtra>("first"), make<ItemWithExtra>("second")};
    const auto extra = make<Quad>(1, 30);
    list.setDataProvider(items);
    const auto open = [&](int index) {
        // Both items hold the same quad for a moment, so closing one row must not take it from the
        // other.
        items[index]->setExtra(extra);
        items[1 - index]->setExtra(nullptr);
        list.dataProvider().updateAll();
        nextFrame();
    };

    open(1);
    // A closed row is 20 high: padding 5, content 10, padding 5. The second row's extra follows
    // its own padding, content and gap, at 20 + 5 + 10 + 5 = 40.
    EXPECT_EQ(extra->stageBounds(), (Rect{5, 40, VIEW.width, 30}));
    open(0);
    EXPECT_EQ(extra->stageBounds().y, 20);
    // The open row is 5 + 10 + 5 + 30 + 5 = 55 high, which pushes the next one down to there.
    EXPECT_EQ(list.rowOf(1)->bounds(), (Rect{0, 55, VIEW.width, ROW}));

    list.dispose();
    EXPECT_FALSE(extra->isDisposed());
}

TEST_F(RowsTest, OverlappingPartsAreStackedInTheLayerOrder) {
    const auto row = make<ListItemRendererWithLayerOrder>();
    const auto icon = make<Quad>(40, 40);
    const auto accessory = make<Quad>(60, 60);
    row->setIconFunction([&](const ListItem&) { return icon; });
    row->setAccessoryFunction([&](const ListItem&) { return accessory; });
    row->setItem(make<ListItem>("name"), 0);
    row->validate();
    EXPECT_THAT(row->children(), testing::ElementsAre(icon.get(), accessory.get(), row->shownLabel()));
    // The icon sets the height, and the taller accessory does not stretch the row.
    EXPECT_EQ(row->height(), 40);

    row->setLayerOrder(ItemRendererLayerOrder::LABEL_ICON_ACCESSORY);
    row->validate();
    // Children are drawn in order, so the part named first in the layer order comes last and lies
    // on top.
    EXPECT_THAT(row->children(), testing::ElementsAre(accessory.get(), icon.get(), row->shownLabel()));
}

TEST_F(RowsTest, RoundingForgivesRowsAFractionTooLong) {
    auto& list = showList<List>(5);
    // The rows are 0.4 too long, which allows scrolling only while rounding is off.
    list.setHeight(5 * ROW - 0.4);
    for (const bool rounds : {false, true}) {
        list.setRoundVerticalScrollBarCalculation(rounds);
        list.validate();
        EXPECT_EQ(list.maxScrollPosition() > 0, !rounds);
    }
}

} // namespace
} // namespace fennimar
