/*
 * Follows buddies from the online panel to their tables and checks when its JOIN and Refresh
 * buttons may act. Some tests use players on the local server, and others push rFLO records
 * directly to reach states that are hard to stage. Joining can involve a zone switch, so several
 * checks look at the panel while that is still under way.
 */
#include "server/core/Context.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "tests/lobby/LobbyTest.h"

namespace fennimar {

namespace {

constexpr const char* REFRESH = "main/common/Refresh_Btn";

class BuddiesOnline : public LobbyTest {
protected:
    void open() { tapAndWait(Resource::GFX_BOTTOM_BAR_ONLINE_FRIENDS_BUTTON); }

    void openWithAbeInKowloon() {
        buddy("Abe").join(local.table("Kowloon"));
        open();
        tap("USER NAME");
    }
};

TEST_F(BuddiesOnline, ABuddyIsFollowedIntoAnotherZoneEvenIfThePanelIsClosedMeanwhile) {
    openWithAbeInKowloon();
    EXPECT_EQ(textsOf(rowOf("Abe")), (Texts{"Abe", "Kowloon", "JOIN"}));

    tapJoin("Abe");
    ASSERT_TRUE(isInLobby());
    // The button is withdrawn while the switch runs, and closing the panel next must not cancel
    // the journey.
    EXPECT_FALSE(canJoin("Abe"));
    PopupManager::Instance().pop();
    waitForTable("Kowloon");
}

TEST_F(BuddiesOnline, ABuddyIsFollowedIntoAPrivateRoom) {
    open();
    tap("TABLE");
    tapJoin("Nomad");
    waitForTable("Kitchen Table");
}

TEST_F(BuddiesOnline, TheButtonsWorkAgainAfterARefusedZoneSwitch) {
    openWithAbeInKowloon();
    // This attempt is refused because another switch is running; the same button has to work
    // afterwards.
    duringAnotherSwitch([this] { tapJoin("Abe"); });
    tapJoin("Abe");
    waitForTable("Kowloon");
}

TEST_F(BuddiesOnline, OnlyThoseWhoCanBeFollowedHaveAJoinButton) {
    open();
    // The two Den records differ only in the final 1, and only the one that has it offers JOIN.
    const std::pair<const char*, Texts> cases[] = {
        {"5|Bob||||2|15||||||Soho", {"Bob", "Soho", "JOIN"}},
        {"5|Bob||||2|1", {"Bob", "Lobby"}},
        {"5|Bob||||9|3||||||Den|1", {"Bob", "Private Room", "JOIN"}},
        {"5|Bob||||9|3||||||Den", {"Bob", "Private Room"}},
        {"5|Bob||||7|3||||||Final", {"Bob", "Final"}},
        {"5|Bob||||10|3||||||Beyond", {"Bob", "Beyond"}},
    };
    for (const auto& [record, texts] : cases) {
        push("rFLO", "", record);
        EXPECT_EQ(textsOf(*rows().at(0)), texts);
    }
    push("rFLO");
    EXPECT_TRUE(rows().empty());
}

TEST_F(BuddiesOnline, RefreshWaitsForTheAnswerBeforeItAsksAgain) {
    ignoredCommands.insert("gFL");
    open();
    tap(REFRESH);
    // Opening the panel already asked once and that request is unanswered, so the tap adds none.
    EXPECT_EQ(sent("gFL"), std::vector{Json::object({{"type", 3}})});

    push("rFLO", "", "");
    tap(REFRESH);
    // The first tap after the answer asks again, the second is held back: two requests in total.
    tap(REFRESH);
    EXPECT_EQ(sent("gFL").size(), 2U);
}

} // namespace

} // namespace fennimar
