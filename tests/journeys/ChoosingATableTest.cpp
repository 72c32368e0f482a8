/*
 * Takes a player from the lobby to a table, by the play buttons of the carousel or by the table
 * list with its sorting, seat strip and zone arrows. It also covers the popups that may appear
 * over the lobby: adverts, the mobile bonus and invitations. Most tests let the local server
 * answer; where timing or odd data matters, they put a command in ignoredCommands and push the
 * reply themselves. Changing the kind of game can change the zone, so refused switches are tried
 * as well.
 */
#include "lobby/Popup_StartGameAdvert.h"
#include "lobby/tables/AtTableList.h"
#include "lobby/tables/Popup_ZoneNavigator.h"
#include "rewards/daily/Popup_MobileBonus.h"
#include "rewards/shop/Popup_Shop.h"
#include "server/core/Context.h"
#include "session/ServerConnection.h"
#include "shell/pictures/Avatar.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "social/invites/Popup_FriendInvite.h"
#include "style/Resource.h"
#include "tests/lobby/LobbyTest.h"

namespace fennimar {

namespace {

using namespace Resource;

constexpr const char* ADVERT = "images/adverts/start_game.png";
constexpr const char* REFRESH = "main/common/Refresh_Btn";

class Lobby : public LobbyTest {
protected:
    using LobbyTest::LobbyTest;

    void browseHoldEm() { tapAndWait(GFX_LOBBY_BUTTON_HOLD_EM); }

    void tapNext() {
        tap(GFX_ZONE_NAVIGATOR_ARROW);
        wait(1);
    }

    void tapPrevious() {
        // The left arrow is found as the mirror image of the right one: a right arrow centred at
        // 0.95 of the width puts this tap at 0.05.
        tap(at(1 - boundsOf(GFX_ZONE_NAVIGATOR_ARROW).centre().x / at(1, 0).x, 0.2));
        wait(1);
    }

    template <class... Values>
    Texts seatsShownFor(const Values&... values) {
        // A table must be selected first, because the strip read on the next line exists only for
        // a selection.
        push("rTP", values...);
        return screen(*shown<AtTableList>()).texts();
    }
};

TEST_F(Lobby, PlayNowLeadsToATableOfEachKindAndTheCarouselRemembersIt) {
    EXPECT_TRUE(boundsOf(GFX_LOBBY_BUTTON_HEADS_UP).contains(at(0.5, 0.5)));

    const std::pair<const char*, const char*> kinds[] = {
        {GFX_LOBBY_BUTTON_HEADS_UP, "Kowloon"},
        {GFX_LOBBY_BUTTON_TOURNAMENT, "Bronze Cup"},
        {GFX_LOBBY_BUTTON_ELITE, "Downtown"},
        {GFX_LOBBY_BUTTON_HOLD_EM, "Soho"},
    };
    for (const auto& [picture, table] : kinds) {
        turnTo(picture);
        tapPlay(picture);
        waitForTable(table);
        leaveTable();
        // Back in the lobby, the kind just played has to be in the middle again.
        EXPECT_TRUE(boundsOf(picture).contains(at(0.5, 0.5))) << table;
    }
    EXPECT_TRUE(sent("gHR").empty()) << "A tap on a play button also opened the table list.";
}

TEST_F(Lobby, PlayNowSaysSoWhenAZoneHasNoTable) {
    server::World& world = local.context().world;
    // Emptying Hong Kong of its games leaves heads-up play with nowhere to go, while the London
    // tables stay for the second half of the test.
    for (server::Room* room : world.roomsIn(server::Zone::HONG_KONG)) {
        if (room->isGame()) world.removeRoom(*room);
    }
    tapPlay(GFX_LOBBY_BUTTON_HEADS_UP);
    waitFor("No suitable room available at this time. Please try again later.");
    tap("OK");

    tapPlay(GFX_LOBBY_BUTTON_HOLD_EM);
    waitForTable("Soho");
}

TEST_F(Lobby, ATableIsFoundByBrowsingSortingAndLookingAtItsSeats) {
    // Bob gives the empty table one taken seat out of nine, which is why the strip later shows
    // eight empty ones.
    caller("Bob", emptyTable(), 5'000);
    browseHoldEm();
    EXPECT_EQ(textsOf(*rows().at(0)), (Texts{std::to_string(local.table("Piccadilly").id()), "Piccadilly", "$25 / $50",
                                             "$1 K", "$5 K", "9/9", "JOIN"}));

    tap("MIN");
    // Sorted as text, $1 K would come before $200.
    EXPECT_EQ(column(3).at(0), "$200") << "Amounts sort by their numbers.";
    tap("TABLE NAME");
    EXPECT_EQ(column(1).at(0), "Back Room");

    tapAndWait("Back Room");
    EXPECT_EQ(screen().count("Bob"), 1);
    EXPECT_EQ(screen().count("Empty"), 8);

    tapJoin("Back Room");
    waitForTable("Back Room");
    EXPECT_FALSE(shown<Popup_ZoneNavigator>());
}

TEST_F(Lobby, NoTableIsListedBeforeTheServerHasSaidWhichAreHidden) {
    // With gHR unanswered, the client has the rooms but not the hidden ones, and it must list
    // nothing rather than show a table it should hide.
    ignoredCommands.insert("gHR");
    browseHoldEm();
    ServerConnection::Instance().requestRoomList();
    wait(1);
    EXPECT_TRUE(rows().empty());

    push("rUHR", "0," + std::to_string(local.table("Piccadilly").id()));
    wait(1);
    EXPECT_FALSE(rows().empty());
    EXPECT_FALSE(sees("Piccadilly"));

    ignoredCommands.erase("gHR");
    // The server's own answer hides nothing, so a refresh replaces the pushed list and brings the
    // table back.
    tapAndWait(REFRESH);
    EXPECT_TRUE(sees("Piccadilly"));
}

TEST_F(Lobby, TheSeatStripFollowsTheSelectionAndBearsAnySeatList) {
    ignoredCommands.insert("gTP");
    browseHoldEm();
    // Seats that arrive before a table is selected must not open the strip.
    push("rTP", 9, "0;Early;1;a;1;7");
    EXPECT_FALSE(shown<AtTableList>());

    tap("Piccadilly");
    EXPECT_EQ(sent("gTP").at(0)["table_id"].integer(), local.table("Piccadilly").id());
    // A seat count of 0 still gives five places, 0 to 4. Bob and Zoë fill 1 and 4, the blank
    // record is skipped, and seats 5 and -1 fall outside.
    EXPECT_EQ(seatsShownFor(0, "1;Bob;1;a;1;7||4;Zoë;1;a;1;8|5;Out;1;a;1;9|-1;Out"),
              (Texts{"Empty", "Bob", "Empty", "Empty", "Zoë"}));
    EXPECT_TRUE(screen(rowOf("Piccadilly")).find("2/9"));
    // A huge count is held to nine places, so seat 9 is already beyond the last, 8.
    EXPECT_EQ(seatsShownFor(2'000'000'000, "9;Out;1;a;1;9"), Texts(9, "Empty"));

    tap(*rows().at(1));
    EXPECT_FALSE(shown<AtTableList>());
}

TEST_F(Lobby, TheArrowsGoRoundTheFourKindsBothWays) {
    browseHoldEm();
    tapPrevious();
    EXPECT_TRUE(sees("Downtown"));
    tapPrevious();
    EXPECT_TRUE(sees("TOURNAMENT"));
    const Texts cup = textsOf(rowOf("Silver Cup"));
    // The first two cells, the table's number and name, are left out.
    EXPECT_EQ(Texts(cup.begin() + 2, cup.end()), (Texts{"$25 K", "5/9", "Register", "$25 K", "50% 30% 20%", "JOIN"}));

    // Two steps back led to the tournaments, so three steps forward pass VIP and Hold 'Em and end
    // at heads up.
    for (const auto& [title, zone] :
         {std::pair{"VIP", "Las Vegas"}, {"HOLD 'EM", "London"}, {"HEADS UP", "Hong Kong"}}) {
        tapNext();
        EXPECT_TRUE(sees(title));
        EXPECT_EQ(ServerConnection::Instance().currentZone(), zone);
    }
}

TEST_F(Lobby, NothingStaysBusyAfterARefusedZoneSwitch) {
    // When opening is refused, the navigator goes away again; when an arrow is refused, it stays
    // on the kind it was showing.
    duringAnotherSwitch([this] { tapAndWait(GFX_LOBBY_BUTTON_HOLD_EM); });
    EXPECT_FALSE(shown<Popup_ZoneNavigator>());

    browseHoldEm();
    duringAnotherSwitch([this] { tapNext(); });
    EXPECT_TRUE(sees("HOLD 'EM"));
    tapNext();
    EXPECT_TRUE(sees("HEADS UP"));
}

TEST_F(Lobby, TheAdvertShowsOnceARunAndOnlyWhenItsPictureHasLoaded) {
    // A picture that fails to load shows nothing and does not use up the one advert of the run.
    push("rSGAD", 1, "images/adverts/none.png", 2, "");
    wait(1);
    EXPECT_FALSE(shown<Popup_StartGameAdvert>());

    ignoredCommands.erase("gSGAD");
    watch(emptyTable());
    leaveTable();
    ASSERT_TRUE(shown<Popup_StartGameAdvert>());
    tap(GFX_COMMON_CROSS);
    EXPECT_EQ(PopupManager::Instance().numChildren(), 0);

    watch(local.table("Soho"));
    leaveTable();
    push("rSGAD", 1, ADVERT, 2, "");
    wait(1);
    // The advert is still asked for after the second table, but even a picture that loads is no
    // longer shown.
    EXPECT_EQ(sent("gSGAD").size(), 2U);
    EXPECT_FALSE(shown<Popup_StartGameAdvert>());
}

class LobbyOnATablet : public Lobby {
protected:
    LobbyOnATablet() : Lobby(TABLET) {}
};

TEST_F(LobbyOnATablet, TheHighestStakesStandOnOneLine) {
    browseHoldEm();
    // From Hold 'Em the three steps pass heads up and the tournaments to reach VIP.
    for (int step = 0; step < 3; ++step) tapNext();
    waitFor("VIP");
    tap("BLINDS");
    // The second tap reverses the order and puts the highest blinds first.
    tap("BLINDS");
    wait(0.5);
    ASSERT_EQ(column(1).at(0), "The Vault");
    for (const ItemRenderer* row : rows()) {
        std::vector<Sighting> cells = screen(*row).sightings();
        std::erase_if(cells, [](const Sighting& cell) { return cell.text.empty(); });
        // Ordered from left to right, the cells match the columns: number, name, blinds, then the
        // three compared below. Text broken over two lines would make one of them taller.
        std::ranges::stable_sort(cells, {}, [](const Sighting& cell) { return cell.bounds.x; });
        SCOPED_TRACE(cells.at(1).text);
        for (std::size_t cell = 3; cell < 6; ++cell) EXPECT_EQ(cells.at(2).bounds.height, cells.at(cell).bounds.height);
    }
}

TEST_F(LobbyOnATablet, NothingOfTheBonusBeneathShowsAroundTheAdvert) {
    // The bonus comes first so that the advert lies on top of it. It has to be hidden meanwhile,
    // not lost, and return when the advert is closed.
    push("mBI", 5000);
    push("rSGAD", 1, ADVERT, 2, "");
    waitUntil(shown<Popup_StartGameAdvert>);
    EXPECT_FALSE(sees("Mobile Install Bonus"));
    EXPECT_FALSE(sees("Accept"));

    tap(GFX_COMMON_CROSS);
    EXPECT_TRUE(sees("Mobile Install Bonus"));
    tap("Accept");
    EXPECT_EQ(PopupManager::Instance().numChildren(), 0);
}

TEST_F(Lobby, ATapOnTheAdvertFollowsItsAction) {
    for (const int action : {0, 1, 2, 4, 5}) {
        recorded.openedAddresses.clear();
        push("rSGAD", 1, ADVERT, action, "https://offers.test/");
        waitUntil(shown<Popup_StartGameAdvert>);
        tap(at(0.5, 0.5));

        EXPECT_FALSE(shown<Popup_StartGameAdvert>());
        // The expected list holds the address once for action 1 and is empty for the others.
        EXPECT_EQ(recorded.openedAddresses, Texts(action == 1, "https://offers.test/"));
        EXPECT_EQ(PopupManager::Instance().containsType<Popup_Shop>(), action == 2 || action == 4) << action;
        // An advert appears once a run, so the next action needs a fresh start.
        restartIntoLobby();
    }
}

TEST_F(Lobby, ShowsTheMobileBonusAndInvitationsThatCanBeFollowed) {
    PopupManager& popups = PopupManager::Instance();
    // Invitations with these zone ids are dropped without a popup, while zone 2 below gets one.
    for (const int zoneId : {7, 8, 10, -1}) push("uFI", "Bob", 5, "Soho", 15, zoneId);
    EXPECT_EQ(popups.numChildren(), 0);

    push("uFI", "Bob", 5, "Soho", 15, 2);
    EXPECT_TRUE(popups.containsType<Popup_FriendInvite>());
    push("mBI", 5000);
    EXPECT_TRUE(popups.containsType<Popup_MobileBonus>());
}

} // namespace

} // namespace fennimar
