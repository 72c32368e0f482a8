/*
 * Tests the leaderboard from the parsing of one ranked row to the actions on its cards. Row builds
 * a record in the server's format, and either read() turns it straight into data or push()
 * delivers it to the open screen. Other tests let the local server supply the ranking, so that
 * joining a buddy and sending chips run through to the room or message they lead to.
 */
#include <fmt/core.h>

#include "platform/display/GlyphBatch.h"
#include "session/ServerConnection.h"
#include "shell/Config.h"
#include "social/ChipGiftHelper.h"
#include "social/leaderboard/LeaderboardData.h"
#include "social/leaderboard/LeaderboardListAccessory.h"
#include "social/leaderboard/LeaderboardSelf.h"
#include "style/Resource.h"
#include "tests/social/SocialTest.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using enum LeaderboardFilter;

constexpr const char* CHIPS = Resource::GFX_LEADERBOARD_CASH_BUTTON;
constexpr const char* PLAY = Resource::GFX_LEADERBOARD_PLAY_BUTTON;

// The defaults describe a stranger at a table who can be joined and sent chips, so a case names
// just the fields it is about.
struct Row {
    std::string id = "900";
    std::string name = "Bob";
    double cash = 500;
    int online = 1;
    int zone = 2;
    int room = 777;
    int rank = 1;
    int giftAllowed = 0;
    int friendStatus = 0;
    int invited = 0;
    int likes = 0;

    std::string text() const {
        // Fields are positional. Those without a member are fixed: 2500 is read back as
        // experience, and the last, 12, as bullion.
        return server::record('|', id, name, cash, 2500, online, zone, room, 76, rank, giftAllowed, friendStatus,
                              invited, likes, 0, 0, 12);
    }
    Ref<LeaderboardData> read(LeaderboardFilter filter = FILTER_CASH) const {
        return LeaderboardData::fromRankedRow(Fields(text(), '|'), filter);
    }
};

Json query(int type, int filter) {
    return Json::object({{"type", type}, {"filter", filter}});
}

class Leaderboard : public SocialTest {
protected:
    void open() { tapAndWait(Resource::GFX_BOTTOM_BAR_LEADERBOARD_BUTTON); }

    // The record stops after the rank, so the likes that a full row carries are absent and show as
    // 0.
    std::string ownRow(int rank) { return fmt::format("{}|Ann|1500000|0|1|2|0|76|{}", ownId(), rank); }

    static ScreenReader cardOf(std::string_view name) {
        for (const auto* card : allShown<LeaderboardListAccessory>()) {
            if (screen(*card).find(name)) return screen(*card);
        }
        // Throwing with the texts on screen ends the test at the cause rather than at a later tap.
        throw std::runtime_error(fmt::format("No card shows {} among {}", name, screen().summary()));
    }

    void tapOnCard(std::string_view name, std::string_view picture) {
        tap(cardOf(name).find(picture).value().bounds.centre());
        wait(1);
    }
};

TEST_F(Leaderboard, AValueTakesTwoLinesButAnAmountIsNeverSplit) {
    const std::pair<Ref<LeaderboardData>, std::string> cases[] = {
        {Row{}.read(), "$500/"},
        {Row{.cash = 1'500'000}.read(), "$1.5 M/"},
        {Row{}.read(FILTER_XP), "2.5 K/XP"},
        {Row{.likes = 1}.read(FILTER_LIKES), "1/Like"},
        {Row{.likes = 2}.read(FILTER_LIKES), "2/Likes"},
        {Row{}.read(FILTER_BULLION), "12/Bullion"},
    };
    // The slash marks the split between the two lines, so $500/ means that the second is empty.
    for (const auto& [player, lines] : cases) EXPECT_EQ(player->value().amount + "/" + player->value().unit, lines);
}

TEST_F(Leaderboard, PlayAndChipsAreOfferedOnlyWhereTheyCanSucceed) {
    enterLobbyAsMember();
    const int ownRoom = ServerConnection::Instance().getActiveRoomId();
    // Zone 9 can be joined with an invitation, and the player's own room number is no obstacle
    // when the zone differs.
    for (const Row& row : {Row{}, Row{.zone = 9, .invited = 1}, Row{.zone = 4, .room = ownRoom}}) {
        EXPECT_TRUE(row.read()->canBeJoined()) << row.text();
    }
    // Each row differs from the joinable default in one field: offline, no zone, no room, oneself,
    // the room one is already in, or a zone that does not let one in.
    for (const Row& row : {Row{.online = 0}, Row{.zone = 0}, Row{.room = 0}, Row{.id = std::to_string(ownId())},
                           Row{.room = ownRoom}, Row{.zone = 9}, Row{.zone = 7}, Row{.zone = 8}, Row{.zone = 10}}) {
        EXPECT_FALSE(row.read()->canBeJoined()) << row.text();
    }

    // For a stranger giftAllowed does not matter, while with friendStatus 1 it decides. An id such
    // as g1.2 is refused even when both are set.
    EXPECT_TRUE(Row{}.read()->canBeSentChips());
    EXPECT_TRUE((Row{.giftAllowed = 1, .friendStatus = 1}.read()->canBeSentChips()));
    EXPECT_FALSE(Row{.friendStatus = 1}.read()->canBeSentChips());
    EXPECT_FALSE((Row{.id = "g1.2", .giftAllowed = 1, .friendStatus = 1}.read()->canBeSentChips()));
}

TEST_F(Leaderboard, ANameOfTheLongestAllowedLengthShowsWholeOnEveryCard) {
    // Each glyph is a patch at least, so a name that its label cuts has too few.
    const auto drawsWhole = [](const DisplayObject& card, const std::string& name) {
        // The reader is named in the loop head so that it lives as long as the loop; sightings of
        // a temporary reader could be left dangling.
        for (const ScreenReader seen(card); const Sighting& text : seen.sightings()) {
            const auto* glyphs = as<GlyphBatch>(text.object);
            if (glyphs && as<BitmapFontTextRenderer>(glyphs->parent())->shownText() == name) {
                return glyphs->patches().size() >= name.size();
            }
        }
        return false;
    };
    enterLobby("Konstantinos");
    ignoredCommands.insert("gFL");
    open();
    EXPECT_TRUE(drawsWhole(*shown<LeaderboardSelf>(), "Konstantinos"));

    // W is a wide letter, so a name of nothing else is the hardest to fit at that length.
    const std::string widest(Config::MAX_USERNAME_CHARS, 'W');
    push("rFL", ownRow(40), Row{.name = widest}.text());
    const auto cards = allShown<LeaderboardListAccessory>();
    EXPECT_TRUE(std::ranges::any_of(cards, [&](const auto* card) { return drawsWhole(*card, widest); }));
}

TEST_F(Leaderboard, ATabChosenWhileARankingIsAwaitedGetsItsOwnRanking) {
    enterLobby();
    ignoredCommands.insert("gFL");
    open();
    tapAndWait("Buddies");
    tapAndWait(Resource::GFX_LEADERBOARD_FILTER_LOVE);
    // The first query is still unanswered, so the one for the newly chosen tab is held back until
    // the reply comes.
    EXPECT_THAT(sent("gFL"), ElementsAre(query(0, 1)));

    push("rFL", ownRow(40), Row{.name = "Richest"}.text());
    // This reply belongs to the tab already left, so it is dropped and the query for the chosen
    // one goes out.
    EXPECT_FALSE(sees("Richest"));
    EXPECT_THAT(sent("gFL"), ElementsAre(query(0, 1), query(2, 2)));

    push("rFL", ownRow(40), Row{.likes = 3}.text());
    EXPECT_THAT(cardOf("Bob").texts(), IsSupersetOf({"1", "3", "Likes"}));
    EXPECT_FALSE(isEnabled(CHIPS, cardOf("Bob"))) << "A guest sends no gifts.";
    EXPECT_THAT(screen(*shown<LeaderboardSelf>()).texts(), IsSupersetOf({"N/A", "Ann", "0", "Likes"}));

    push("rUFC", 76);
    EXPECT_EQ(sent("gFL").size(), 3);
    push("rFL", ownRow(40), Row{.id = std::to_string(ownId()), .name = "Ann", .rank = 7}.text());
    // Ann's row in the ranking has rank 7, which takes precedence over the 40 of her own row.
    EXPECT_TRUE(screen(*shown<LeaderboardSelf>()).find("7"));
    EXPECT_FALSE(cardOf("Ann").find(PLAY));

    tap(at(0.5, 0.3));
    EXPECT_EQ(shown<LeaderboardSelf>(), nullptr);
}

TEST_F(Leaderboard, PlayFollowsABuddyToTheirTableAndRefreshesWhenTheyHaveGone) {
    const auto own = enterLobby();
    server::Room& room = emptyTable();
    server::ScriptedPlayer& bob = caller("Bob", room, 1000);
    server::ScriptedPlayer& cat = caller("Cat", emptyTable(), 1000);
    for (const auto id : local.context().relations.buddiesOf(own)) local.context().relations.partBuddies(own, id);
    for (const auto id : {bob.id, cat.id}) local.context().relations.makeBuddies(own, id);
    open();
    tapAndWait("Buddies");

    // Cat leaves after the list was drawn, so the card still offers Play. The attempt fails, and
    // the refreshed list takes the offer away.
    cat.disconnect();
    tapOnCard("Cat", PLAY);
    waitAndTap("OK");
    wait(1);
    EXPECT_FALSE(isEnabled(PLAY, cardOf("Cat")));

    tapOnCard("Bob", PLAY);
    waitUntil([] { return table() != nullptr; });
    EXPECT_EQ(ServerConnection::Instance().getActiveRoomId(), room.id());
}

TEST_F(Leaderboard, AChipGiftReachesAnotherMemberOnceADay) {
    enterLobbyAsMember();
    server::ScriptedPlayer bob(local, server::ScriptedPlayer::member(local, "the secret of Bob"));
    const std::string name = bob.account().name;
    server::Relations& relations = local.context().relations;
    for (const auto id : relations.buddiesOf(ownId())) relations.partBuddies(ownId(), id);
    relations.makeBuddies(ownId(), bob.id);
    open();
    tapAndWait("Buddies");

    // Cancelling in the social network's dialog must stop the gift before a command reaches the
    // server.
    network().setAnswer(SandboxSocialNetwork::Answer::CANCEL);
    tapOnCard(name, CHIPS);
    EXPECT_TRUE(sent("sCG").empty());

    network().setAnswer(SandboxSocialNetwork::Answer::AGREE);
    tapOnCard(name, CHIPS);
    EXPECT_TRUE(sees("Your chip gift to " + name + " was sent successfully!"));
    EXPECT_THAT(network().sentRequests().back().recipients, ElementsAre(bob.account().socialId));
    EXPECT_THAT(sent("sCG").at(0)["request_id"].text(), testing::EndsWith(fmt::format("_{}", bob.id)));
    const server::Message gift = local.context().messages.of(bob.id).front();
    EXPECT_EQ(gift.type, server::MessageType::CHIP_GIFT);
    EXPECT_EQ(gift.sender, ownId());
    tapAndWait("OK");
    EXPECT_FALSE(isEnabled(CHIPS, cardOf(name)));
}

TEST_F(Leaderboard, EachOutcomeOfAGiftIsToldOnceAlsoAfterANewLogin) {
    enterLobbyAsMember();
    // A gift is sent before the link is cut so that the helper has already been in use at the
    // second login. If its handlers were then added again, an outcome would be told twice.
    ChipGiftHelper::Instance().sendChipGift("900", "Bob");
    wait(0.5);
    tapAndWait("OK");
    cutLink();
    waitAndTap("Reconnect");
    waitUntil(isInLobby);
    wait(2);

    const std::tuple<const char*, int, const char*> outcomes[] = {
        {"cCG", 0, "You must be buddies"}, {"cCG", 2, "You must wait 24 hours"},  {"cCG", 3, "Unable to send"},
        {"rCG", 0, "Unable to send"},      {"rCG", -1, "You must wait 24 hours"}, {"rCG", 1, "Chip gift sent"},
    };
    // The same number means different things in the two replies: 0 is no buddies in cCG but a
    // plain failure in rCG.
    for (const auto& [reply, result, text] : outcomes) {
        push(reply, 900, result, "");
        EXPECT_TRUE(sees(text)) << reply << result;
        tapAndWait("OK");
        // A second dialog behind the first would still show its title here.
        EXPECT_FALSE(sees("Chip Gift"));
    }
}

} // namespace
} // namespace fennimar
