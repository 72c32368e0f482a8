#include "platform/kit/lists/PickerList.h"
#include "platform/kit/lists/SpinnerList.h"
#include "tests/platform/kit/lists/ListFixture.h"

namespace fennimar {
namespace {

using ListTest = ListFixture;

// The set-up function runs once for each row made, so it counts rows that were built rather than
// reused. Both lengths of list must come to the same number.
TEST_F(ListTest, TenThousandItemsNeedNoMoreRowsThanFifty) {
    const auto rowsMadeFor = [&](int count) {
        int made = 0;
        auto& list = showList<ListBase, ItemRenderer>(count, [&made](ItemRenderer&) { ++made; });
        for (const double share : {0.0, 0.013, 0.5, 1.0}) {
            list.validate();
            // One unit short of a row's edge is the worst case: a sliver of one row, four whole
            // rows and 19 units of another fill the view of 100, which takes six rows. With 50
            // items and a share of 0.5 the position is 22 * 20 - 1 = 439, which shows rows 21 to
            // 26.
            list.setScrollPosition(std::floor(share * list.maxScrollPosition() / ROW) * ROW - 1);
        }
        list.validate();
        EXPECT_TRUE(sees(labels(count).back()));
        list.dispose();
        return made;
    };
    EXPECT_EQ(rowsMadeFor(50), 6);
    EXPECT_EQ(rowsMadeFor(10'000), 6);
}

TEST_F(ListTest, ATapSelectsAndASecondDeselectsOnlyATogglingRow) {
    for (const bool toggles : {false, true}) {
        auto& list = showList<ListBase, ItemRenderer>(3, [=](ItemRenderer& row) { row.setToggle(toggles); });
        const int& changes = tally(list, ListBase::CHANGE);
        const int& taps = tally(list, ListBase::TRIGGERED);
        tap("item1");
        EXPECT_EQ(list.selectedIndex(), 1);
        EXPECT_TRUE(list.rowOf(1)->isSelected());
        tap("item1");
        EXPECT_EQ(list.selectedIndex(), toggles ? -1 : 1);
        // A toggling row changes the selection twice, on and off. Otherwise the second tap selects
        // what is selected already, which is no change, though it still counts as a tap.
        EXPECT_EQ(changes, toggles ? 2 : 1);
        EXPECT_EQ(taps, 2);
        // The next round looks for "item1" by its text, so the earlier list must be gone by then.
        list.dispose();
    }
}

TEST_F(ListTest, TheSelectionFollowsItsItemAndEndsWithIt) {
    auto& list = showList(4);
    ListCollection& items = list.dataProvider();
    list.setSelectedIndex(2);
    nextFrame();
    const int& changes = tally(list, ListBase::CHANGE);

    // The selected item moves from index 2 to 1 when the one before it goes. It is the same item,
    // so no change is reported. Removing the item itself clears the selection and is reported
    // once.
    items.remove(*items.at(0));
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(changes, 0);
    items.remove(*items.at(1));
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(changes, 1);
    nextFrame();
    EXPECT_THAT(screen().texts(), testing::UnorderedElementsAre("item1", "item3"));
}

TEST_F(ListTest, AHandlerMayCloseTheListInTheMiddleOfATap) {
    auto& list = showList(3);
    // The list is disposed while it is still handling the tap, so whatever it does after sending
    // the event has to cope with being closed.
    stage().listen(list, ListBase::CHANGE, [&list] { list.dispose(); });
    tap("item2");
    EXPECT_FALSE(sees("item2"));
}

TEST_F(ListTest, ATapOnAnAccessoryIsItsOwnAndADragFromItOnlyScrolls) {
    int joins = 0;
    auto& list = showList<ListBase, ItemRenderer>(50, [&joins](ItemRenderer& row) {
        row.setAccessoryFunction([&joins](const ListItem& item) {
            auto button = make<Button>("", "join-" + item.label());
            button->listen(*button, Button::TRIGGERED, [&joins] { ++joins; });
            return button;
        });
    });
    tap("join-item1");
    EXPECT_EQ(joins, 1);

    // Far enough for the pressed row to be recycled under the finger.
    const Point start = boundsOf("join-item4").centre();
    // A finger that moves 85 units scrolls the list by 74 to 86, and the button it started on must
    // not trigger.
    drag(start, start - Point{0, 85});
    EXPECT_NEAR(list.scrollPosition(), 80, 6);
    drag({10, 50}, {10, 40});
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(ListTest, AThrowCoastsUntilATouchCatchesItWithoutSelecting) {
    auto& list = showList(500);
    nextFrame();
    pilot.flick({50, 90}, {50, 10});
    wait(0.2);
    // The finger travelled only 80 units, so anything beyond that comes from coasting. With 500
    // rows the end at 9900 is far away and cannot be what stops the list.
    EXPECT_GT(list.scrollPosition(), 120);

    tap(Point{50, 50});
    const double caughtAt = list.scrollPosition();
    wait(1);
    EXPECT_EQ(list.scrollPosition(), caughtAt);
    EXPECT_FALSE(list.isScrolling());
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(ListTest, ItStretchesPastItsStartAndSpringsBack) {
    auto& list = showList(50);
    nextFrame();
    pilot.press({50, 10});
    pilot.moveTo({50, 90});
    // The finger pulled 80 units past the start, but the list gives way by less than that, here
    // between 10 and 60.
    EXPECT_THAT(list.scrollPosition(), testing::AllOf(testing::Lt(-10), testing::Gt(-60)));
    pilot.release();
    wait(1);
    EXPECT_EQ(list.scrollPosition(), 0);
}

TEST_F(ListTest, TheWheelScrollsAsFarAsTheEndUnlessScrollingIsOff) {
    auto& list = showList(10);
    // OFF has to come first: after AUTO the list would rest at its end, 10 * 20 - 100 = 100, and
    // no longer at 0.
    for (const auto policy : {ScrollPolicy::OFF, ScrollPolicy::AUTO}) {
        list.setScrollPolicy(policy);
        nextFrame();
        stage().pointer().scroll({50, 50}, {0, 30});
        wait(1);
        EXPECT_EQ(list.scrollPosition(), policy == ScrollPolicy::OFF ? 0 : 10 * ROW - VIEW.height);
    }
}

// Icons make the rows 20, 35 or 50 high by turns, and a row's height is known only once it is
// built. Rows first measured above the view must not shift those already in it.
TEST_F(ListTest, RowsOfUnknownHeightComeInFromAboveWithoutMovingThoseInView) {
    auto& list = showList<ListBase, ItemRenderer>(40, [](ItemRenderer& row) {
        row.setIconFunction([&row](const ListItem&) { return make<Quad>(1, ROW + 15 * (row.index() % 3)); });
    });
    // The end of the list is an estimate until the rows near it are measured, so scrolling there
    // is repeated until it settles.
    for (int tries = 0; tries < 10; ++tries) {
        list.validate();
        list.setScrollPosition(list.maxScrollPosition());
    }
    list.validate();
    EXPECT_DOUBLE_EQ(list.rowOf(39)->stageBounds().bottom(), VIEW.height);

    for (int index = 38; index > 20;) {
        const double before = list.rowOf(index)->stageBounds().y;
        list.setScrollPosition(list.scrollPosition() - 7);
        list.validate();
        ASSERT_DOUBLE_EQ(list.rowOf(index)->stageBounds().y, before + 7) << index;
        // Once the watched row's top is below the middle, the row above, at most 50 high, lies
        // wholly within the view and can be watched next.
        if (before > VIEW.height / 2) --index;
    }
}

TEST_F(ListTest, EachLayoutPutsTheFourthRowInItsPlace) {
    const Padding padding{2, 2, 2, 2};
    // The fourth row is 25 by 20. In the fourth case it is centred in a slot of 45: 3 * 45 + 10 =
    // 145. Two columns with a gap of 10 are 95 wide each, so the second starts at 105 and centring
    // adds 35. Without a line gap the gap itself separates the lines, hence 20 + 10 = 30. With a
    // gap of 50, three columns fit, each a third of 100 wide, and the row starts the second line
    // at 20 + 50.
    const std::vector<std::pair<ListLayout, Rect>> cases{
        {{.gap = 4, .padding = padding, .horizontalAlign = HorizontalAlign::JUSTIFY}, {2, 74, 196, ROW}},
        {{.horizontalAlign = HorizontalAlign::CENTER}, {87.5, 60, 25, ROW}},
        {{.direction = Direction::HORIZONTAL, .gap = 4, .verticalAlign = VerticalAlign::CENTER}, {87, 40, 25, ROW}},
        {{.direction = Direction::HORIZONTAL, .typicalWidth = 45}, {145, 0, 25, ROW}},
        {{.columns = 2, .gap = 10, .lineGap = 5}, {140, 25, 25, ROW}},
        {{.columns = 2, .gap = 10, .horizontalAlign = HorizontalAlign::JUSTIFY}, {105, 30, 95, ROW}},
        {{.columns = ListLayout::AS_MANY_AS_FIT, .gap = 50}, {100.0 / 6 - 12.5, 70, 25, ROW}},
    };
    auto& list = showList(9);
    for (const auto& [layout, expected] : cases) {
        list.setListLayout(layout);
        list.validate();
        const Rect bounds = list.rowOf(3)->stageBounds();
        EXPECT_NEAR(bounds.x, expected.x, 1e-9);
        EXPECT_EQ(bounds.y, expected.y);
        EXPECT_EQ(bounds.size(), expected.size());
    }
}

TEST_F(ListTest, ARowPlacesItsPartsInOrderAndGivesThemBackUndisposed) {
    const auto icon = make<Quad>(30, 30);
    const auto accessory = make<Quad>(40, 20);
    const auto row = stage().addChild(make<ItemRenderer>());
    row->setIconFunction([&](const ListItem&) { return icon; });
    row->setAccessoryFunction([&](const ListItem&) { return accessory; });
    row->setItem(make<ListItem>("name"), 0);
    row->setPadding(1);
    row->setGap(2);
    row->setAccessoryGap(3);
    row->validate();
    // Across: 1 + 30 + 2 + 20 + 3 + 40 + 1 = 97. The icon, as the highest part, sets the height,
    // and the others are centred on it.
    EXPECT_EQ(row->size(), (Size{97, 32}));
    EXPECT_EQ(row->shownLabel()->position(), (Point{33, 11}));
    EXPECT_EQ(accessory->position(), (Point{56, 6}));

    row->setLayoutOrder(LayoutOrder::LABEL_ACCESSORY_ICON);
    row->setIconPosition(IconPosition::RIGHT);
    row->validate();
    // The label ends at 21, the accessory follows after its gap of 3, and the icon after 40 more
    // units and the gap of 2.
    EXPECT_EQ(accessory->x(), 24);
    EXPECT_EQ(icon->x(), 66);

    // The row did not make these parts, so disposing it only takes them out. Their maker may hand
    // them to another row.
    row->dispose();
    EXPECT_FALSE(icon->isDisposed() || icon->parent());
    EXPECT_FALSE(accessory->isDisposed() || accessory->parent());
}

TEST_F(ListTest, TheSpinnerGoesRoundAndSelectsWhatComesToRestInItsMiddle) {
    auto& spinner = showList<SpinnerList>(4);
    spinner.setListLayout({.gap = 10, .typicalWidth = 60});
    EXPECT_EQ(spinner.selectedIndex(), 0);
    nextFrame();
    const auto settledOn = [&](const std::string& label) {
        wait(1.5);
        return spinner.selectedItem()->label() == label && isEquivalent(boundsOf(label).centre().x, VIEW.width / 2);
    };

    // Items stand 60 + 10 = 70 apart, so a pull of 60 to the right comes to rest one item back,
    // and the one before item0 is item3.
    drag({60, 10}, {120, 10});
    EXPECT_TRUE(settledOn("item3"));
    tap("item2");
    EXPECT_TRUE(settledOn("item2"));
    spinner.setSelectedIndex(0);
    EXPECT_TRUE(settledOn("item0"));
    stage().pointer().scroll({50, 10}, {0, 1});
    EXPECT_TRUE(settledOn("item1"));

    spinner.dataProvider().clear();
    wait(0.1);
    EXPECT_EQ(spinner.selectedIndex(), -1);
}

TEST_F(ListTest, ThePickerOpensWhereThereIsRoomAndClosesOnAnyTap) {
    const auto picker = stage().addChild(make<PickerList>());
    // Counting starts before the labels are set, since the first item is then selected by itself.
    // That is one change, and choosing item2 is the other.
    const int& changes = tally(*picker, PickerList::CHANGE);
    picker->setSize(80, ROW);
    picker->dataProvider().setLabels(labels(3));
    tap("item0");
    EXPECT_EQ(boundsOf("item1").y, ROW + LINE);
    tap("item2");
    EXPECT_THAT(screen().texts(), testing::ElementsAre("item2"));
    EXPECT_EQ(changes, 2);

    picker->setY(stage().stageHeight() - ROW);
    tap("item2");
    // At the bottom of the stage there is no room below, so the three rows of 10 open upwards and
    // end at the picker's top edge.
    EXPECT_EQ(boundsOf("item0").y, picker->y() - 3 * LINE);
    tap(at(0.9, 0.1));
    EXPECT_FALSE(picker->isOpen());

    picker->openList();
    // Disposing an open picker must take its list off the stage too.
    picker->dispose();
    EXPECT_EQ(stage().numChildren(), 0);
}

} // namespace
} // namespace fennimar
