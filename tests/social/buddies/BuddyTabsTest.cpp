/*
 * Checks the buddy and blocked tabs of Ann's own profile against the server that runs inside the
 * test. Tests set up relations directly on that server, or push commands as if it had sent them,
 * and then compare the screen with the commands that the client sent back. Where a pushed list has
 * to stand alone, the matching request is ignored first, so that no real answer replaces it.
 */
#include "platform/kit/ToggleButton.h"
#include "server/features/social/Buddies.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "social/buddies/BlockedListAccessory.h"
#include "style/Resource.h"
#include "tests/social/ProfileFixture.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuddyTabs : public ProfileFixture {
protected:
    // The order is that of the switches in a row, because switchOf uses the value as a child
    // index. It differs from the setting numbers sent to the server, where CHAT is 2, GIFT 3, LIKE
    // 1 and BLOCK 0.
    enum Switch { CHAT, GIFT, LIKE, BLOCK, ALL };

    void openOwn(std::string_view tab) {
        openProfile(ann);
        press(tab);
    }

    // Changes the server's state directly, so nothing of it appears in sentSettings.
    void mute(server::AccountId id, server::Mute setting) {
        server::changeMute(local.context(), ann, local.context().accounts.get(id), setting, true);
    }

    // Takes the first row shown; with several rows, only its column is of use.
    static ToggleButton& switchOf(Switch column) {
        return *as<ToggleButton>(shown<BlockedListAccessory>()->childAt(column));
    }

    /// As "setting=value".
    std::vector<std::string> sentSettings() const {
        std::vector<std::string> changes;
        for (const Json& params : sent("sCBS"))
            changes.push_back(params["setting"].text() + "=" + params["value"].text());
        return changes;
    }
};

TEST_F(BuddyTabs, ABuddyIsRemovedWhenTheServerHasSaidSo) {
    relations().makeBuddies(ann, bob->id);
    openOwn("Buddies");
    EXPECT_FALSE(shows("Remove Buddy"));
    press("Bob");
    // A second tap on the same buddy closes the options again.
    press("Bob");
    EXPECT_FALSE(shows("Remove Buddy"));

    press("Bob");
    // Neither answer may take Bob away: the first names another id and the second names none. The
    // button must still be there for the press that follows.
    push("rBROK", 1);
    push("rBRKO");
    press("Remove Buddy");
    EXPECT_FALSE(relations().areBuddies(ann, bob->id));
    EXPECT_FALSE(shows("Bob") || shows("View Profile"));
}

TEST_F(BuddyTabs, OnlyNamedBuddiesHaveTilesAndTheAdviceShowsOnceThereAreNone) {
    ignoredCommands.insert("gFSL");
    openOwn("Buddies");
    EXPECT_FALSE(shows("NO BUDDIES"));

    // Three ids but two names: id 3 gets no tile. The first tile shown is that of id 2, as the
    // request below proves.
    push("rFSLR", "1|2|3", "One|Two");
    wait(0.5);
    tap(*shown<Avatar>());
    wait(0.5);
    press("Remove Buddy");
    EXPECT_EQ(sent("sRB").back()["id"].text(), "2");

    push("rBROK", 2);
    EXPECT_FALSE(shows("NO BUDDIES"));
    // Ids 1 and 2 are gone now. Id 3 is still in the list, but without a tile it must not hold
    // back the advice.
    push("rBROK", 1);
    EXPECT_TRUE(shows("NO BUDDIES"));
}

TEST_F(BuddyTabs, TheListStillArrivesAfterANewLogin) {
    openOwn("Buddies");
    cutLink();
    waitFor("Reconnect");
    tap("Reconnect");
    waitUntil([this] { return sent("gFSL").size() == 3; });
    wait(2);

    // Bob becomes a buddy only after the new login has asked for its lists, so his tile can't come
    // from an answer that arrived earlier.
    relations().makeBuddies(ann, bob->id);
    openOwn("Buddies");
    EXPECT_TRUE(shows("Bob"));
}

TEST_F(BuddyTabs, TheBlockedListIsASheetOnlyUnderItsRows) {
    openOwn("Blocked");
    EXPECT_FALSE(sees(Resource::GFX_SHOP_ITEM_LIST_BG));

    press("Buddies");
    mute(bob->id, server::Mute::CHAT);
    press("Blocked");
    EXPECT_TRUE(shows("Bob"));
    EXPECT_LT(boundsOf(Resource::GFX_SHOP_ITEM_LIST_BG).height, 0.5 * Kernel::stageHeight);
}

TEST_F(BuddyTabs, AllSendsEachSettingThatChangesAndClearingThemRemovesTheRow) {
    mute(bob->id, server::Mute::CHAT);
    openOwn("Blocked");
    tap(switchOf(GIFT));
    tap(switchOf(ALL));
    wait(0.5);
    // Chat was muted beforehand. The gift switch sends 3=1, and ALL then sends only what is still
    // off: 1=1 for LIKE and 0=1 for BLOCK.
    EXPECT_THAT(sentSettings(), ElementsAre("3=1", "1=1", "0=1"));
    EXPECT_EQ(profile().count("Thumb_Icon"), 5);

    tap(switchOf(ALL));
    wait(0.5);
    // With everything on, ALL turns off all four in the order of the columns. A row without
    // settings has no place in the list, so Bob goes.
    EXPECT_THAT(sentSettings(), ElementsAre("3=1", "1=1", "0=1", "2=0", "3=0", "1=0", "0=0"));
    EXPECT_FALSE(shows("Bob"));
    EXPECT_THAT(relations().mutedBy(ann), IsEmpty());
}

TEST_F(BuddyTabs, ScrollingSendsNothingAndASwitchActsOnTheRowThatItIsInNow) {
    const auto& house = local.context().housePlayers.all();
    // Twelve rows, with the four settings in turn, make the list long enough to scroll; Bob's row
    // has to be reached.
    for (int index = 0; index < 12; ++index) mute(house[index], server::Mute(index % 4));
    mute(bob->id, server::Mute::LOVE);
    openOwn("Blocked");
    // The strokes run over the column of switches, where a drag could be mistaken for a tap.
    for (int stroke = 0; stroke < 4; ++stroke) drag(at(0.8, 0.9), at(0.8, 0.3));
    wait(2);
    EXPECT_THAT(sentSettings(), IsEmpty());

    // Combines the column of whichever row is found first with the height of Bob's row, and so
    // hits his own switch.
    tap(Point{switchOf(LIKE).stageBounds().centre().x, boundsOf("Bob").centre().y});
    wait(0.5);
    EXPECT_FALSE(relations().mutes(ann, bob->id, server::Mute::LOVE));
    EXPECT_FALSE(shows("Bob"));

    tap(Point{shown<Avatar>()->stageBounds().centre().x, at(0, 0.9).y});
    wait(0.5);
    EXPECT_TRUE(shows("Country"));
}

} // namespace
} // namespace fennimar
