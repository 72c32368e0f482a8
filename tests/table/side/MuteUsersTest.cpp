/*
 * Drives the mute panel through its toggles and checks the block state, the messages sent and the
 * layout of the rows. A toggle is found by its place: the text of a line gives a height, and the
 * styled toggles that span that height are the columns of that line. Each test fills a room,
 * watches it as a spectator and then opens the panel, so whoever is there before open() decides
 * the first rows.
 */
#include <algorithm>

#include "platform/kit/ToggleButton.h"
#include "platform/kit/lists/ItemRenderer.h"
#include "session/BlockHelper.h"
#include "shell/Kernel.h"
#include "social/profile/Popup_Profile.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/side/mute/Popup_MuteUsers.h"
#include "tests/table/side/SidePanelTest.h"

namespace fennimar {

namespace {

class MuteUsers : public SidePanelTest {
protected:
    void open() {
        tapInStrip(Resource::GFX_TABLE_MENU_MUTE);
        wait(0.5);
    }

    /// Those on the line of that text, from the left.
    std::vector<ToggleButton*> togglesOf(std::string_view line) {
        const double y = boundsOf(line).centre().y;
        auto toggles = allShown<ToggleButton>();
        std::erase_if(toggles, [y](const ToggleButton* toggle) {
            const Rect bounds = toggle->stageBounds();
            return !toggle->hasStyleName(Theme::MUTE_USER_TOGGLE_BUTTON) || y < bounds.y || y > bounds.bottom();
        });
        return toggles;
    }

    /// Likes, chat and gifts: "010".
    std::string mutedOf(std::string_view line) {
        std::string flags;
        for (const ToggleButton* toggle : togglesOf(line)) flags += toggle->isSelected() ? '1' : '0';
        return flags;
    }

    void toggle(std::string_view line, std::size_t column) {
        tap(*togglesOf(line).at(column));
        wait(0.5);
    }
};

// The strings join the three flags of Bob, Cy and All, so "010000000" means that only Bob's chat
// is muted and All stays off because of Cy.
TEST_F(MuteUsers, AllIsOnExactlyWhenEverybodyIsMutedAndOnlyChangesAreSent) {
    const server::Room& room = emptyTable();
    person("Cy").join(room);
    const auto& bob = caller("Bob", room, 5'000);
    watch(room);
    open();
    EXPECT_FALSE(screen(*shown<Popup_MuteUsers>()).find("Ann"));
    EXPECT_LT(boundsOf("Bob").y, boundsOf("Spectators").y);
    EXPECT_LT(boundsOf("Spectators").y, boundsOf("Cy").y);

    toggle("Bob", 1);
    EXPECT_TRUE(BlockHelper::Instance().isItBlocked(BlockHelper::CHAT, std::to_string(bob.id)));
    EXPECT_EQ(mutedOf("Bob") + mutedOf("Cy") + mutedOf("All"), "010000000");
    toggle("All", 1);
    EXPECT_EQ(mutedOf("Bob") + mutedOf("Cy") + mutedOf("All"), "010010010");
    // Bob's own toggle and the tap on All give two messages in total. A separate message for Bob's
    // unchanged flag would make it three.
    EXPECT_EQ(sent("sCBS").size(), 2);

    // All mutes gifts for both, then releasing Cy turns All off again but leaves Bob muted. Chat
    // is on for All, so that tap unmutes it for both, which leaves "001" for Bob and zeros for the
    // rest.
    toggle("All", 2);
    toggle("Cy", 2);
    toggle("All", 1);
    EXPECT_EQ(mutedOf("Bob") + mutedOf("Cy") + mutedOf("All"), "001000000");

    tap("Players");
    EXPECT_FALSE(shown<Popup_Profile>());
    tap("Cy");
    EXPECT_TRUE(shown<Popup_Profile>());
}

TEST_F(MuteUsers, EachRowKeepsItsInsetsAboveAndBelowItsContent) {
    const server::Room& room = emptyTable();
    caller("Bob", room, 5'000);
    watch(room);
    open();
    const double stage = Kernel::stageHeight;
    auto rows = allShown<ItemRenderer>();
    std::erase_if(rows, [](const ItemRenderer* row) {
        return !row->hasStyleName(Theme::MUTE_USER_LIST_DEFAULT_LIST_ITEM_RENDERER);
    });
    // Neither the viewer nor the All line has a row of this style.
    ASSERT_EQ(rows.size(), 2) << "the heading and Bob";
    for (const ItemRenderer* row : rows) {
        EXPECT_DOUBLE_EQ(row->padding().top, 0.01 * stage);
        EXPECT_DOUBLE_EQ(row->padding().bottom, 0.01 * stage);
        EXPECT_DOUBLE_EQ(row->height(), 0.05 * stage);
    }
    EXPECT_NEAR(boundsOf("Bob").centre().y, rows.back()->stageBounds().centre().y, 0.5);
}

TEST_F(MuteUsers, TheRowsAreThoseAtOpeningUntilTheMuteListArrives) {
    const server::Room& room = emptyTable();
    watch(room);
    open();
    // Bob joins after the panel has opened, so he gets no row and All stays disabled, with nobody
    // to act on.
    auto& bob = person("Bob");
    bob.join(room);
    wait(0.5);
    EXPECT_FALSE(sees("Spectators"));
    EXPECT_FALSE(togglesOf("All").at(0)->isEnabled());
    EXPECT_EQ(mutedOf("All"), "000");

    const Json record = Json::object({{"blockedUser", bob.id}, {"muteData", "0|1|0|1"}});
    push("rBD", Json::object({{"responseData", Json::array({record})}}).dump());
    // The pushed list brings Bob in among the spectators. He is the only one listed, so All shows
    // the same "101" as he does.
    EXPECT_FALSE(sees("Players"));
    EXPECT_EQ(mutedOf("Bob") + mutedOf("All"), "101101");
}

} // namespace

} // namespace fennimar
