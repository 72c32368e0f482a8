/*
 * Pushes profile replies at a signed-in client and checks what the player's data holds and which
 * events it raises. Further tests follow the regular polling, the stored settings and the units
 * for chips across restarts and sign-outs. The data lives in a single instance, so within a test
 * each reply builds on what the earlier ones left.
 */
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "shell/SoundManager.h"
#include "shell/text/MoneyUtil.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

class OwnProfile : public OnlineTest {
protected:
    static UserData& player() { return UserData::Instance(); }

    /// The events that a reply raises: "C" for a change, "R" for a refresh.
    template <class... Values>
    std::string eventsOf(std::string_view name, const Values&... values) {
        std::string events;
        const auto listener = make<Sprite>();
        listener->listen(player(), UserData::DATA_CHANGE, [&] { events += "C"; });
        listener->listen(player(), UserData::DATA_REFRESH, [&] { events += "R"; });
        push(name, values...);
        // The handlers hold a reference to the local string, so they must be gone before this
        // method returns.
        listener->dispose();
        return events;
    }
};

TEST_F(OwnProfile, IsReadFromTheFullProfileAndAnnouncesOnlyWhatIsShown) {
    const auto id = enterLobby();
    // Level progress is 25 of 100, hence 0.25. In the list of cards empty entries are skipped and
    // a third part is ignored, so ",5|As,,6|Kd|x," gives two cards.
    const std::string profile = "Bea;1500.5;7;0;4;Fish;25;100;0;0;0;10;1900000000;2;;;,5|As,,6|Kd|x,";
    EXPECT_EQ(eventsOf("rPD", profile), "CR");
    EXPECT_EQ(player().userName(), "Bea");
    EXPECT_EQ(player().chipCount(), 1500.5);
    EXPECT_EQ(player().bullionCount(), 7);
    EXPECT_EQ(player().levelNum(), 4);
    EXPECT_EQ(player().levelProgressValue(), 0.25);
    EXPECT_TRUE(player().blockChat());
    EXPECT_TRUE(player().getEliteStatus());
    EXPECT_EQ(player().getEliteExpire(), 1'900'000'000);
    EXPECT_THAT(player().bonusCards(), ElementsAre(BonusCardEntry{"5", "As"}, BonusCardEntry{"6", "Kd"}));

    // The same profile again changes nothing, so only the refresh is raised.
    EXPECT_EQ(eventsOf("rPD", profile), "R");
    EXPECT_EQ(eventsOf("rPU", "cash:9"), "CR");
    // One point out of a range of zero must give a progress of 0 and not a division by zero. The
    // new progress alone does not count as a change.
    EXPECT_EQ(eventsOf("rPU", "xp:0;4;Fish;1;0"), "R");
    EXPECT_EQ(player().levelProgressValue(), 0);
    EXPECT_EQ(eventsOf("rPU", "elite_expires:10;20"), "CR");
    EXPECT_FALSE(player().getEliteStatus());
    EXPECT_EQ(eventsOf("rPU", "bonus_cards"), "R");
    EXPECT_TRUE(player().bonusCards().empty());

    // A flag is also accepted as text. A reply for another account and one that cannot be read
    // still raise a refresh, but leave the flag at 76.
    EXPECT_EQ(eventsOf("rPOD", id, R"({"flag":"76"})"), "CR");
    EXPECT_EQ(eventsOf("rPOD", id + 1, R"({"flag":5})"), "R");
    EXPECT_EQ(eventsOf("rPOD", id, "junk"), "R");
    EXPECT_EQ(player().flag(), 76);
    EXPECT_EQ(eventsOf("rUA", id + 1, "https://web.test/other.png"), "");

    // The longer reply, which names Bob, must not touch the player's own setting; the one with a
    // lone 0 switches it off without raising an event.
    push("rCBS", 0, "Bob", 2, 0);
    EXPECT_TRUE(player().blockChat());
    EXPECT_EQ(eventsOf("rCBS", 0), "");
    EXPECT_FALSE(player().blockChat());
}

TEST_F(OwnProfile, IsPolledEveryMinuteAlsoInTheBackgroundUntilSignOut) {
    powerOn(PHONE);
    enterLobby();
    player().init();
    const std::size_t before = sent("gPE").size();
    // Longer frames keep the simulated minutes cheap: 125 seconds take 250 of them. The span
    // passes 60 and 120 seconds, hence two polls.
    frameTime = 0.5;
    background();
    wait(125);
    EXPECT_EQ(sent("gPE").size(), before + 2);

    foreground();
    // After the reset the same span must add no poll, although the client is in the foreground
    // again.
    player().reset();
    wait(125);
    EXPECT_EQ(sent("gPE").size(), before + 2);
}

TEST_F(OwnProfile, SettingsOutlastARestartButNotASignOut) {
    enterLobby();
    EXPECT_FALSE(player().facebookShare());
    // Both settings move away from their default of on, so that a value that was lost would show.
    player().setSoundEnabled(false);
    player().setShowChatBubbles(false);

    restart();
    // A name that is no longer empty shows that the profile has arrived after the restart.
    waitUntil([] { return !player().userName().empty(); });
    EXPECT_FALSE(SoundManager::Instance().soundEnabled());
    EXPECT_FALSE(player().showChatBubbles());

    SessionManager::Instance().closeExistingUserSession();
    player().init();
    EXPECT_TRUE(player().soundEnabled() && SoundManager::Instance().soundEnabled());
    EXPECT_TRUE(player().showChatBubbles());
}

TEST_F(OwnProfile, ChipsAreShownInTheUnitsThatTheServerNamesAtLogin) {
    // The test answers this request itself, to choose the units for each login.
    ignoredCommands.insert("gCM");
    storeGuest();
    const auto logInWith = [&](const auto&... fields) {
        // Earlier requests stay in the record, so the wait is for one more than before. A reply
        // pushed sooner would not belong to this login.
        const std::size_t asked = sent("gCM").size();
        restart();
        waitUntil([&] { return sent("gCM").size() > asked; });
        push("rCM", fields...);
    };
    logInWith(1);
    EXPECT_EQ(MoneyUtil::chips(5), "$5 K");
    // The second name is the one shown after the amount, without its colon.
    logInWith(1, ": GRAND", ": G");
    EXPECT_EQ(MoneyUtil::chips(5000), "$5 G");
}

} // namespace
} // namespace fennimar
