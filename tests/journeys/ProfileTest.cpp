/*
 * Drives the profile popup as the player Ann would, with taps and typed text, while the test plays
 * the server's side where it needs control. Replies come in two ways: the local server answers by
 * itself, or a command is put in `ignoredCommands` and the test pushes the reply by hand, which
 * lets it choose the order, the player named and broken content. Results are checked on screen, in
 * the commands Ann's client sent, and in what the server or Bob then knows. The last test repeats
 * part of this at a table, where a block must also silence chat.
 */
#include <fmt/core.h>

#include "platform/kit/text/TextInput.h"
#include "platform/runtime/Timers.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/ServerConnection.h"
#include "shell/pictures/Avatar.h"
#include "social/profile/ProfileOverview.h"
#include "social/profile/ProfileStatistics.h"
#include "table/seats/UserBox.h"
#include "tests/social/ProfileFixture.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* CROSS = "Cross";
constexpr double DAY = 24 * 60 * 60;

class Profile : public ProfileFixture {
protected:
    // The order is that of the text fields on the page, as the value serves directly as an index
    // into the shown fields. Moving a field on the page means moving its entry here.
    enum Detail { AGE, GENDER, STATUS, LOCATION, LIKES };

    using ProfileFixture::ProfileFixture;

    // With fewer fields on screen than expected, `at` throws and the test fails instead of reading
    // past the end.
    static TextInput& input(Detail detail) { return *allShown<TextInput>().at(detail); }

    void fillIn(Detail detail, std::string_view text) {
        tap(input(detail));
        type(text);
        key("enter");
        wait(1);
    }

    /// The statistic on the line of that name.
    static std::string statistic(std::string_view name) {
        // A value is taken to be the text right after its name. If the name is missing or comes
        // last, the index falls past the end and `at` throws, so a lost line cannot pass for an
        // empty value.
        const auto texts = screen(*shown<ProfileStatistics>()).texts();
        return texts.at(std::ranges::find(texts, name) - texts.begin() + 1);
    }

    Json annAsBobSeesHer(std::string_view command, std::string_view answer) {
        // Bob asks the server himself, so whatever he reads must have left Ann's client and been
        // stored.
        return Json::read(bob->ask(command, {{"dbid", ann}}, answer).text(3));
    }
};

class ProfileOnPhone : public Profile {
protected:
    ProfileOnPhone() : Profile(PHONE) {}
};

TEST_F(Profile, TheTabsWaitForTheRightNameAndThePopupCanBeClosedMeanwhile) {
    // Without an answer from the server, the popup hears just the names pushed below, in the order
    // chosen here.
    ignoredCommands.insert("gPPN");
    openProfile(bob->id);
    // Neither reply may bring up the tabs: the first names another player, the second names Bob
    // but carries an empty name.
    push("rPPN", ann, "Ann");
    push("rPPN", bob->id, "");
    EXPECT_THAT(profile().texts(), IsEmpty());

    push("rPPN", bob->id, "Bob");
    EXPECT_TRUE(shows("Bob") && shows("Experience"));
    EXPECT_FALSE(shows("Blocked"));

    // The name request is still ignored, so the cross is pressed while the popup waits for Ann's
    // name.
    openProfile(ann);
    press(CROSS);
    EXPECT_FALSE(PopupManager::Instance().containsType<Popup_Profile>());
}

TEST_F(Profile, TheOwnPageFollowsThePlayerAndOffersNothingMeantForOthers) {
    tap(*shown<Avatar>());
    wait(0.5);
    for (const char* text : {"Blocked", "Level: 01", "$50 K", "Join Now", "Change", "EDIT", "Loved_btn"}) {
        EXPECT_TRUE(shows(text)) << text;
    }

    // Both replies name Ann herself. They must neither add the buttons meant for other players nor
    // turn her heart into one that sends a like.
    push("rFS", ann, Json::object({{"friendStatus", 1}}));
    push("rLU", ann, 0);
    press("Loved_btn");
    EXPECT_FALSE(shows("Remove Buddy") || shows("Add Buddy") || shows("Block User"));
    EXPECT_THAT(sent("sLU"), IsEmpty());

    // The page is already open, so the new values must arrive by themselves: 50,000 + 1,500 chips
    // read "$51.5 K".
    local.context().accounts.credit(ann, 1500);
    local.context().accounts.extendVip(ann, 0, 3);
    wait(1);
    EXPECT_TRUE(shows("$51.5 K") && shows("3 Days"));
    EXPECT_FALSE(shows("Elte_Icon"));

    // The second round shows that the VIP line still opens the shop after it has been closed once.
    for (int visit = 0; visit < 2; ++visit) {
        press("3 Days");
        EXPECT_TRUE(PopupManager::Instance().containsType<Popup_Shop>());
        PopupManager::Instance().popType<Popup_Shop>();
    }
}

TEST_F(Profile, ANewNameStaysAfterAVisitToAnotherTab) {
    openProfile(ann);
    press("EDIT");
    tap(*shown<TextInput>());
    // Selecting the old name first makes the typed text replace it.
    key("ctrl+a");
    type("Annabel");
    key("enter");
    wait(1);
    EXPECT_TRUE(shows("Annabel"));

    press("Buddies");
    press("Profile");
    EXPECT_TRUE(shows("Annabel"));
}

TEST_F(Profile, VipTimeIsToldInMonthsOfThirtyOneDaysAndBegunDays) {
    // Rounding down keeps the time left at or just under that of the case. A fraction of a second
    // above 40 days would count as a 41st begun day.
    const double now = std::floor(static_cast<double>(timers().epochMilliseconds()) / 1000);
    const std::pair<double, const char*> cases[] = {
        {40 * DAY, "1 Month\n9 Days"}, {62 * DAY, "2 Months"}, {0.4 * DAY, "1 Day"}, {-40 * DAY, ""}, {-now, ""}};
    // 40 days are one month of 31 and 9 days; 62 are two months with no line for days; 0.4 of a
    // day counts as a whole one. A time in the past gives no text, nor does an end of zero, which
    // is what `-now` produces.
    for (const auto& [left, text] : cases) EXPECT_EQ(vipTimeLeft(now + left), text);

    local.context().accounts.extendVip(bob->id, 0, 1);
    openProfile(bob->id);
    EXPECT_TRUE(shows("Elte_Icon"));
}

TEST_F(Profile, ABuddyRequestIsSentAcceptedAndUndone) {
    openProfile(bob->id);
    press("Add Buddy");
    // The same button now reads "Sent", and pressing it again must not send a second request.
    press("Sent");
    EXPECT_THAT(sent("sAB"), SizeIs(1));
    EXPECT_FALSE(shows("Block User"));

    // A request in return accepts the one that waits.
    bob->command("sAB", {{"id", ann}});
    wait(0.5);
    EXPECT_TRUE(relations().areBuddies(ann, bob->id));
    press("OK");

    press("Remove Buddy");
    EXPECT_FALSE(relations().areBuddies(ann, bob->id));
    EXPECT_TRUE(shows("Add Buddy") && shows("Block User"));
}

TEST_F(Profile, AServerIdIsSentOnlyForThePlayerItBelongsTo) {
    // The user's name holds Bob's account id, which ties the server id 77 to Bob and to nobody
    // else.
    const auto user = make<User>(
        Json::object({{"id", 77}, {"name", std::to_string(bob->id)}, {"vars", Json::object({{"realName", "Bob"}})}}));
    Popup_Profile::open("", "", user);
    wait(0.5);
    press("Add Buddy");
    EXPECT_EQ(sent("sAB").back().dump(), fmt::format(R"({{"id":"{}","sfid":77,"sending_name":"Ann"}})", bob->id));

    const server::ScriptedPlayer cid(local, "Cid");
    // Cid becomes a buddy of Bob, not of Ann, so he can be reached through Bob's list but offers
    // her nothing to remove.
    relations().makeBuddies(bob->id, cid.id);
    press("Buddies");
    press("Cid");
    EXPECT_FALSE(shows("Remove Buddy"));
    press("View Profile");
    press("Add Buddy");
    // The popup was opened with Bob's user, yet the request to Cid must carry 0 and not Bob's 77.
    EXPECT_EQ(sent("sAB").back().dump(), fmt::format(R"({{"id":"{}","sfid":0,"sending_name":"Ann"}})", cid.id));
}

TEST_F(Profile, ALikeShowsAtOnceAndTheButtonWaitsForItsOwnAnswer) {
    openProfile(bob->id);
    push("rPOD", bob->id, Json::object({{"liked_count", 0}}));
    press("0 Likes");
    EXPECT_TRUE(shows("1 Like") && shows("Loved_btn"));
    EXPECT_TRUE(relations().likes(ann, bob->id));

    // From here on a like gets no answer from the server, so the button stays waiting until the
    // test pushes one.
    ignoredCommands.insert("sLU");
    press("1 Like");
    // This answer names Ann, not Bob, and must not release the button. The press that follows
    // therefore sends nothing, leaving two commands: the like and its withdrawal.
    push("rLU", ann, 1);
    press("0 Likes");
    EXPECT_TRUE(shows("Love_btn"));
    ASSERT_THAT(sent("sLU"), SizeIs(2));
    EXPECT_EQ(sent("sLU").back()["like"].text(), "0");
}

TEST_F(Profile, ABlockedPlayerCanAlwaysBeUnblocked) {
    openProfile(bob->id);
    // Remembered before blocking, since the block button then moves into the place of the buddy
    // button, give or take one unit.
    const double buddySlot = boundsOf("Profile_Friends_btn").x;
    press("Block User");
    EXPECT_TRUE(relations().mutes(ann, bob->id, server::Mute::BLOCK));
    EXPECT_NEAR(boundsOf("Block_btn").x, buddySlot, 1);

    // The reply reports a block and a friend status together. The block must win, or the way to
    // unblock would give place to "Remove Buddy".
    push("rPOD", bob->id, Json::object({{"user_blocked", 1}, {"friend_status", 1}}));
    EXPECT_FALSE(shows("Remove Buddy"));
    press("Unblock User");
    EXPECT_FALSE(relations().mutes(ann, bob->id, server::Mute::BLOCK));
    EXPECT_TRUE(shows("Add Buddy") && shows("Block User"));
}

TEST_F(Profile, RepliesApplyOnlyToThePlayerTheyNameAndOnlyIfTheyCanBeRead) {
    openProfile(bob->id);
    // Numbers arrive both bare and as strings, and both must be read.
    push("rPID", bob->id, Json::read(R"({"created_time":"1709294400","highest_chip_level":2500000,"xp":12,
        "next_xp":100,"biggest_pot_win":"1500","headsup_wincount":3,"sitngo_wincount":5,"achievement_string":"12|40",
        "city":"Oslo"})"));
    // Three of the next replies name Ann; the last two name Bob but hold broken JSON and a list
    // where an object belongs. The page must read the same after all five.
    const auto before = profile().texts();
    push("rPID", ann, Json::object());
    push("rPOD", ann, Json::object({{"level", 12}}));
    push("rFS", ann, Json::object({{"isBlocked", true}}));
    push("rPOD", bob->id, "{");
    push("rPID", bob->id, "[]");
    EXPECT_EQ(profile().texts(), before);

    const std::pair<const char*, const char*> lines[] = {{"Highest Chips", "$2.5 M"}, {"Experience/Level Up", "12/100"},
                                                         {"Biggest Pot", "$1.5 K"},   {"Heads Up Hands Won", "3"},
                                                         {"Tournaments Won", "5"},    {"Achievements", "12/40"}};
    for (const auto& [name, value] : lines) EXPECT_EQ(statistic(name), value);
    // The time is noon UTC on 1 March 2024, which is already 2 March in zones twelve or more hours
    // ahead.
    EXPECT_THAT(statistic("Player Since"), testing::MatchesRegex("(Fri Mar 1|Sat Mar 2) 2024"));
    EXPECT_EQ(input(LOCATION).text(), "Oslo");
    EXPECT_FALSE(input(LOCATION).isEnabled());

    // Three parts are no pair, so neither "1/2" nor the former "12/40" may show. The creation time
    // lies far beyond any calendar date and must do no harm.
    push("rPID", bob->id, Json::object({{"achievement_string", "1|2|3"}, {"created_time", 1e300}}));
    EXPECT_FALSE(shows("1/2") || shows("12/40"));
}

TEST_F(ProfileOnPhone, DetailsAreSavedOnLeavingOnlyWhenChangedAndOthersSeeThem) {
    openProfile(ann);
    // Confirming an empty gender shows "Not set" but changes nothing, so leaving the tab sends no
    // command.
    fillIn(GENDER, "");
    EXPECT_EQ(input(GENDER).text(), "Not set");
    press("Buddies");
    EXPECT_THAT(sent("sCPD"), IsEmpty());

    press("Profile");
    fillIn(AGE, "2x5");
    fillIn(STATUS, "no shit");
    press("Buddies");
    // Two changes go out as one command with all five details. "2x5" loses its letter, the rude
    // word is masked, and an unset gender travels as an empty string, not as "Not set".
    EXPECT_THAT(sent("sCPD"),
                ElementsAre(Json::read(
                    R"({"AgeValue":25,"GenderValue":"","StatusValue":"no ****","CityValue":"","LikesValue":""})")));

    press("Profile");
    // No enter key this time, and the popup is removed directly: text still being typed must be
    // saved as well.
    tap(input(LIKES));
    type("Aces");
    PopupManager::Instance().popType<Popup_Profile>();
    wait(1);
    const Json details = annAsBobSeesHer("gPID", "rPID");
    EXPECT_EQ(details["age"].text(), "25");
    EXPECT_EQ(details["likes"].text(), "Aces");
}

TEST_F(Profile, NothingIsSavedBeforeTheStoredDetailsAreKnown) {
    // The stored details never arrive. As a save carries all five fields, sending one now would
    // overwrite the unknown ones with blanks.
    ignoredCommands.insert("gPID");
    openProfile(ann);
    fillIn(GENDER, "Female");
    press(CROSS);
    EXPECT_THAT(sent("sCPD"), IsEmpty());
}

TEST_F(Profile, ANewPictureAndFlagShowAtOnceAndOthersSeeThem) {
    openProfile(ann);
    tap(*shown<Avatar>());
    wait(1);
    press("avatar_4.png");
    press("Select");
    wait(1);
    EXPECT_FALSE(sees("Select Avatar"));
    EXPECT_TRUE(shows("avatar_4.png"));
    // Bob may be given a longer path or address, so just its end is compared.
    EXPECT_THAT(bob->ask("gUA", {{"target_dbid", ann}}, "rUA").text(3), testing::EndsWith("avatar_4.png"));

    press("Change");
    press("flags/7.png");
    press("Select");
    EXPECT_FALSE(sees("Select Flag"));
    EXPECT_TRUE(shows("flags/7.png"));
    EXPECT_EQ(annAsBobSeesHer("gPOD", "rPOD")["flag"].integer(), 7);
}

using ProfileAtTable = AtTableTest;

TEST_F(ProfileAtTable, APlayerBlockedFromTheirSeatCanThenBeSilenced) {
    const server::Room& room = emptyTable();
    server::ScriptedPlayer& bob = caller("Bob", room, 5000);
    watch(room);
    // Said before the block, this line shows that Bob's chat does reach the log; otherwise the
    // missing "after" would prove nothing.
    bob.say("[0]before");
    wait(1);

    // Bob's picture is found by the account id in its address. `value` throws if his seat does not
    // show it.
    tap(screen(boxOf("Bob")).find("avatar.php?userid=" + std::to_string(bob.id)).value().bounds.centre());
    waitAndTap("Block User");
    Popup_Profile::open(std::to_string(ownId()));
    waitAndTap("Blocked");
    wait(0.5);
    // The tap lands where the column of the speech icon crosses the row of the thumb icon.
    tap(Point{boundsOf("Speech_Icon").centre().x, boundsOf("Thumb_Icon").centre().y});
    bob.say("[0]after");
    wait(1);
    EXPECT_THAT(playerLog(), testing::AllOf(testing::HasSubstr("before"), testing::Not(testing::HasSubstr("after"))));
}

} // namespace
} // namespace fennimar
