/*
 * Feeds a running game with random junk in place of what its server and the web send; a run passes
 * when the game survives it. `Junk` makes the fields, messages and web answers from one seeded
 * generator, so the order of its draws is part of what a seed repeats. A `Place` says where the
 * player stands when the junk arrives. For most places the test enters the place and then calls
 * `deliver`, which sends the catalogue from `kinds` in rounds and closes with an ending. Sign-in
 * instead gets its junk as web answers before the game starts.
 */
#include <algorithm>
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

#include "game/Table.h"
#include "game/gifts/Popup_Gifts.h"
#include "lobby/Popup_Settings.h"
#include "lobby/privaterooms/Popup_PrivateRoom.h"
#include "lobby/tables/Popup_ZoneNavigator.h"
#include "rewards/cards/Popup_BonusCards.h"
#include "rewards/jackpots/Popup_Jackpots.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/ServerConnection.h"
#include "shell/popups/PopupManager.h"
#include "social/inbox/Popup_Messages.h"
#include "social/invites/Popup_InviteFriends.h"
#include "social/leaderboard/Popup_Leaderboard.h"
#include "social/pickers/Popup_AvatarSelect.h"
#include "social/pickers/Popup_FlagSelect.h"
#include "social/profile/Popup_Profile.h"
#include "social/support/Popup_Support.h"
#include "table/side/chat/Popup_ChatDealer.h"
#include "table/side/chat/Popup_ChatPlayer.h"
#include "table/side/king/Popup_TableKing.h"
#include "table/side/mute/Popup_MuteUsers.h"
#include "table/side/scenery/Popup_DealersAndTables.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

// What the game reads from the server and the web. Set FENNIMAR_FUZZ_ROUNDS for a longer run and
// FENNIMAR_FUZZ_SEED to repeat one that failed.

/// Every reply that the game acts on.
constexpr std::string_view REPLIES[] = {
    "logOK", "sADM",   "rCM",     "rPD",   "rPU",     "rPOD",    "rPID",  "rUFC",   "rUA",    "rDC",    "rCBS",
    "rBD",   "rBS",    "rMC",     "rML",   "rMA",     "rMD",     "rMDA",  "rFS",    "rLU",    "uUL",    "rBROK",
    "rFSLR", "rXPS",   "rAL",     "rPPN",  "rFI",     "rFL",     "rFLO",  "cCG",    "rCG",    "mBI",    "rSGAD",
    "uFI",   "rUHR",   "rTP",     "tJKO",  "rPRGUOC", "rPRGAID", "rPRRC", "rPRRCE", "rPRRJE", "rPRCJR", "rPRCJRE",
    "rBCP",  "rBCS",   "rPJT",    "rLC",   "rLW",     "rGL",     "rTGB",  "rTGRB",  "eER",    "rBI",    "rSGBI",
    "rBIT",  "rSACSM", "rSACSRM", "rTKD",  "rCRD",    "rADM",    "sitOK", "sitKO",  "rSTOK",  "rPS",    "rPST",
    "rWLU",  "rSO",    "rSI",     "rSOWP", "rSGO",    "rCRfI",   "start", "dealer", "pck",    "flp",    "trn",
    "rvr",   "pots",   "shw",     "win",   "rDB",     "rACV",    "rHR",   "rTS",    "rTSP",   "xp",     "cb",
    "rLV",   "rRB",    "rTO",     "rDXP",  "rAU",     "rAIP",    "rTC",   "uTK",    "rGP",
};
/// The kinds of message that "sADM" brings, at its field 4.
constexpr std::string_view PUSHES[] = {"mADM", "mPJW", "mBCP", "mBR", "mUABR", "mUDBR", "mXX"};
/// Each ends the session, or sends the player to a screen of its own: one of them closes a run.
constexpr std::string_view ENDINGS[] = {"logKO", "nUL", "rSD", "rB", "mKU"};

constexpr std::string_view ROOM_VARIABLES[] = {
    "table_mode", "turnProgress", "turnAt",       "uSx_0",       "uSx_4",      "uSx_8",           "uSx_9",
    "uSx_",       "cash",         "pc",           "spc",         "blindSmall", "blindBig",        "buyin_min",
    "buyin_max",  "tableKing",    "sitngoStatus", "blind_small", "blind_big",  "status",          "tournament_fee",
    "win_1",      "win_2",        "win_3",        "min_level",   "dbID",       "time_limit_real",
};
constexpr std::string_view USER_VARIABLES[] = {"realName", "flag", "vip_active", "table_cash", "item_id"};
/// The game's other messages, whose members are all given junk.
constexpr std::string_view OPERATIONS[] = {"rooms",    "roomDeleted", "joined", "joinError", "entered", "left",
                                           "switched", "said",        "told",   "notice",    "refused", "noSuchOp"};
/// The web's answers after sign-in; those of sign-in itself are in a place of their own.
constexpr std::string_view WEB_ANSWERS[] = {"payments_package-list-new.php",
                                            "mobile/luckycode.php",
                                            "mobile/bonuscard.php",
                                            "message-detail.php",
                                            "mobile/validate_receipt.php",
                                            "report-problem.php",
                                            "upload_image.php",
                                            "banned_words.list",
                                            "avatar.php",
                                            "images/"};
constexpr std::string_view SIGN_IN_ANSWERS[] = {"mobile/check_logins.php", "mobile/start_session.php",
                                                "mobile/set_guest_details.php"};

/// Written into a message's JSON after it is put together, because our own writer mends broken UTF-8.
constexpr std::string_view BROKEN_UTF8 = "BROKEN-UTF8";

// Gives `otherwise` only when the variable is unset. Text that is no number counts as 0, as atoi
// does: with 0 rounds `deliver` skips the catalogue and goes straight to the wait and the ending.
int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// Fields and values that are missing, empty, junk, negative, huge or not UTF-8, and shapes that look nearly right.
class Junk {
public:
    explicit Junk(unsigned seed) : _random(seed) {}

    // An index from 0 to `count - 1`. `count` must be at least 1, because 0 - 1 wraps to the
    // largest size_t; `kinds` checks for an empty user list before it draws from one.
    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random); }
    bool chance(int percent) { return static_cast<int>(below(100)) < percent; }
    template <class Range>
    auto pick(const Range& range) {
        return std::data(range)[below(std::size(range))];
    }

    /// What the fields of the messages hold: each kind alone in a round of its own, and then all mixed.
    enum class Kind { EMPTY, NEGATIVE, HUGE, TEXT, MIXED };
    // Counts Kind with MIXED, which must stay last: below(KINDS - 1) draws 0 to 3, the four plain
    // kinds, and `deliver` reaches MIXED at index 4.
    static constexpr int KINDS = 5;
    void setKind(Kind kind) { _kind = kind; }

    // Six times in ten a single piece, otherwise up to 11 pieces that are each followed by a
    // separator. Zero pieces give an empty string, and "-1;-2|" comes from two pieces with ';' and
    // '|'.
    std::string field() {
        static const std::string HUGE_TEXT(20'000, 'W');
        static const std::string HUGE_NUMBER(400, '9');
        // clang-format off
        static const std::string NEGATIVE[] = {"-1", "-2", "-2147483649", "-1e308", "-0.5", "-inf"};
        static const std::string LARGE[] = {
            "8", "9", "10", "255", "65536", "2147483648", "1e308", "inf", "nan", HUGE_NUMBER,
        };
        static const std::string TEXTS[] = {
            "", "0", "1", "0.5", "abc", "true", std::string(BROKEN_UTF8), "caf\xc3\xa9", "\xe2\x98\x83", ";", ":",
            ",", "|", "Td", "As", "Zz", "11", "{", "{}", "[]", R"({"topUsers":"1,A,5|2","myself":7})", "<b>x</b>",
            "%s%n{}",
        };
        // clang-format on
        static const char SEPARATORS[] = ";:,|";
        const auto piece = [this] {
            // A mixed field draws its kind anew for each piece, so one list can hold an empty
            // entry, a negative number and plain text side by side.
            switch (_kind == Kind::MIXED ? static_cast<Kind>(below(KINDS - 1)) : _kind) {
                case Kind::EMPTY: return std::string();
                case Kind::NEGATIVE: return pick(NEGATIVE);
                case Kind::HUGE: return chance(5) ? HUGE_TEXT : pick(LARGE);
                default: return pick(TEXTS);
            }
        };
        if (chance(60)) return piece();
        // Records and lists of nearly the right shape.
        std::string joined;
        // below(4) leaves out the literal's closing null character, which is the fifth element of
        // SEPARATORS.
        for (std::size_t count = below(12); count-- > 0;) joined += piece() + SEPARATORS[below(4)];
        return joined;
    }

    // A JSON value of a drawn type. Cases 5 and 6 call this again, but a call makes at most one
    // further call and does so two times in nine, so the nesting ends soon. Draws 7 and 8 both
    // fall to the default, a plain field.
    Json value() {
        switch (below(9)) {
            case 0: return nullptr;
            case 1: return chance(50);
            case 2: return -1;
            case 3: return 1e300;
            case 4: return static_cast<double>(below(20));
            case 5: return Json::array({field(), value()});
            case 6:
                return Json::object({{"id", value()}, {"name", field()}, {"vars", Json::object({{field(), field()}})}});
            default: return field();
        }
    }

    /// A reply of that name with up to 14 fields of junk, the name's own field included.
    Json reply(std::string_view name) {
        // The name and one more field, then 0 to 13 others: 2 to 15 in all before the cut below.
        Json::Array fields{std::string(name), chance(80) ? Json("-1") : value()};
        // `this->` is needed, since the counter hides the method of the same name.
        for (std::size_t field = below(14); field-- > 0;)
            fields.emplace_back(chance(95) ? Json(this->field()) : value());
        if (chance(5)) fields.resize(1);
        return Json::object({{"op", "reply"},
                             {"kind", chance(95) ? Json("str") : value()},
                             {"fields", Json::array(std::move(fields))}});
    }

    // Builds on a reply, which may have a single field, so the list is first stretched to at least
    // 8 and index 4 exists. The added fields are copies of one draw: a reply of 3 fields gets the
    // same junk five times, and then one of those becomes `type`.
    Json push(std::string_view type) {
        Json message = reply("sADM");
        Json::Array fields = message["fields"].items();
        fields.resize(std::max<std::size_t>(fields.size(), 8), field());
        fields[4] = std::string(type);
        return message.set("fields", Json::array(std::move(fields)));
    }

    /// Sets `name`, and perhaps others of `names`, to junk or deletes them.
    Json variables(std::string_view op, std::string_view key, int target, std::string_view name, const auto& names) {
        Json vars = Json::object({{std::string(name), chance(15) ? Json() : Json(field())}});
        for (std::size_t count = below(3); count-- > 0;) vars.set(pick(names), chance(15) ? Json() : Json(field()));
        // `target` is the id the caller chose nine times in ten, so that most changes reach
        // something that exists; otherwise the id is junk.
        return Json::object({{"op", op}, {std::string(key), chance(90) ? Json(target) : value()}, {"vars", vars}});
    }

    Json operation(std::string_view op) {
        Json message = Json::object({{"op", op}});
        // About three in ten of these members are missing from a message, and of those present
        // three in ten hold a list of two values, whatever the name suggests.
        for (const char* member : {"room", "rooms", "user", "users", "text", "spectator"}) {
            if (chance(70)) message.set(member, chance(30) ? Json::array({value(), value()}) : value());
        }
        return message;
    }

    // One answer in four is a bare field, one in four looks like form data, and half are JSON
    // objects, since draws 2 and 3 share the default.
    std::string body() {
        switch (below(4)) {
            case 0: return field();
            case 1: return "success=1&" + field() + "=" + field();
            default: return Json::object({{field(), value()}, {"success", value()}, {"data", value()}}).dump();
        }
    }

    // Lent to `deliver` for its shuffle, so the order of the messages also follows from the seed.
    std::mt19937& random() { return _random; }

private:
    std::mt19937 _random;
    // MIXED until `setKind` is called, which is why the sign-in answers and the web answers of
    // `deliver` are mixed.
    Kind _kind = Kind::MIXED;
};

/// A message that holds bytes which are not UTF-8 is not JSON, and the game drops it whole; so most messages have
/// a piece of sound text there instead, and reach what reads them.
std::string withBrokenText(std::string message, Junk& junk) {
    static const std::string_view BROKEN[] = {"\xff\xfe", "\xc3", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80"};
    // Drawn once, so all the markers in a message turn into broken bytes or all into sound text.
    const bool breaks = junk.chance(10);
    // The search resumes at the replaced spot; this ends because no replacement contains the
    // marker.
    for (auto at = message.find(BROKEN_UTF8); at != std::string::npos; at = message.find(BROKEN_UTF8, at)) {
        message.replace(at, BROKEN_UTF8.size(), breaks ? junk.pick(BROKEN) : "\xf0\x9f\x82\xa1");
    }
    return message;
}

/// Where a run of junk arrives, and how the player gets there from the lobby.
struct Place {
    const char* name;
    // Null only for SignIn, where the test itself starts the game.
    std::function<void(class MalformedInputTest&)> enter;
};

// The fixture for all places. Its helpers are public because the functions in PLACES are not
// members and reach them from outside.
class MalformedInputTest : public AtTableTest, public testing::WithParamInterface<Place> {
protected:
    void SetUp() override {
        // SignIn calls start() itself once its junk answers are in place, so the usual set-up is
        // left out. The name tested here must belong to the place whose `enter` is null.
        if (GetParam().name != std::string_view("SignIn")) AtTableTest::SetUp();
    }

public:
    /// Seated at a table where Bob keeps a hand going.
    void sitDown() {
        server::Room& room = emptyTable();
        caller("Bob", room, 5'000);
        watch(room);
        buyIn("$10 K");
    }

    // Needs a table on screen, so a place calls it after sitDown().
    static Table& tableShown() { return *table(); }

    void open(Ref<BasePopup> popup) {
        PopupManager::Instance().push(std::move(popup));
        wait(1);
    }

    void signInAgainstJunk(Junk& junk) {
        for (std::string_view piece : SIGN_IN_ANSWERS) site.answer(std::string(piece), junk.body());
        storeGuest();
        start();
    }

    /// Delivers every kind of message in the catalogue, with junk, in a new order in each round, with time passing
    /// between them; and then one of the endings.
    void deliver(Junk& junk, int rounds) {
        // Drawn once for the whole run, not again in each round.
        for (std::string_view piece : WEB_ANSWERS) site.answer(std::string(piece), junk.body());
        for (int round = 0; round < rounds; ++round) {
            // Rounds 0 to 3 use one kind each and round 4 and later ones MIXED, so the default of
            // 5 rounds goes through all the kinds once.
            junk.setKind(static_cast<Junk::Kind>(std::min(round, Junk::KINDS - 1)));
            std::vector<std::function<Json()>> catalogue = kinds(junk);
            std::ranges::shuffle(catalogue, junk.random());
            for (const auto& kind : catalogue) {
                // Junk may have ended the session, and then nothing is left to receive the rest or
                // an ending.
                if (ServerConnection::IsDisconnected()) return;
                // `kind()` builds its message only now, so the room and user ids are those of this
                // moment, after what the earlier messages did.
                pushText(withBrokenText(kind().dump(), junk));
                if (junk.chance(10)) wait(0.5);
            }
            pushText(junk.field());
        }
        wait(5);
        if (ServerConnection::IsDisconnected()) return;
        const std::string_view ending = junk.pick(ENDINGS);
        // Of the endings only mKU starts with 'm'; it travels inside sADM, the others are replies
        // of their own.
        pushMessage(ending.starts_with('m') ? junk.push(ending) : junk.reply(ending));
        wait(5);
    }

private:
    // The functions keep a reference to `junk`, which must outlive them, but copies of `name`,
    // `user` and `room`. `deliver` asks for a new list in each round and shuffles that.
    static std::vector<std::function<Json()>> kinds(Junk& junk) {
        const auto user = [&junk] {
            const ServerConnection& connection = ServerConnection::Instance();
            const auto& users = connection.getUserList();
            // An empty list falls back to the player's own id before any draw. Otherwise about
            // half of the messages concern the player, and the rest a random entry, which may be
            // the player too.
            if (users.empty() || junk.chance(50)) return connection.getMyUserId();
            return std::next(users.begin(), static_cast<long>(junk.below(users.size())))->first;
        };
        const auto room = [] { return ServerConnection::Instance().getActiveRoomId(); };
        std::vector<std::function<Json()>> kinds;
        for (std::string_view name : REPLIES) kinds.emplace_back([&junk, name] { return junk.reply(name); });
        for (std::string_view type : PUSHES) kinds.emplace_back([&junk, type] { return junk.push(type); });
        for (std::string_view name : ROOM_VARIABLES) {
            kinds.emplace_back(
                [&junk, room, name] { return junk.variables("roomVars", "room", room(), name, ROOM_VARIABLES); });
        }
        for (std::string_view name : USER_VARIABLES) {
            kinds.emplace_back(
                [&junk, user, name] { return junk.variables("userVars", "user", user(), name, USER_VARIABLES); });
        }
        for (std::string_view op : OPERATIONS) kinds.emplace_back([&junk, op] { return junk.operation(op); });
        kinds.emplace_back([&junk] { return junk.value(); });
        return kinds;
    }
};

// Makes the popup when the place is entered, not when PLACES is built, which happens before any
// test has set up a game. The arguments are copied into the function for that reason.
template <class T, class... Arguments>
std::function<void(MalformedInputTest&)> opening(Arguments... arguments) {
    return [=](MalformedInputTest& test) { test.open(make<T>(arguments...)); };
}

// As `opening`, but the player is seated before the popup is made.
template <class T, class... Arguments>
std::function<void(MalformedInputTest&)> openingAtTable(Arguments... arguments) {
    return [=](MalformedInputTest& test) {
        test.sitDown();
        test.open(make<T>(arguments...));
    };
}

// The empty function of Lobby differs from the null of SignIn: it opens nothing, yet the messages
// are still delivered.
const Place PLACES[] = {
    {"SignIn", nullptr},
    {"Lobby", [](MalformedInputTest&) {}},
    {"Profile", [](MalformedInputTest&) { Popup_Profile::open(ServerConnection::Instance().getMyUserName()); }},
    {"Messages", opening<Popup_Messages>()},
    {"Leaderboard", opening<Popup_Leaderboard>()},
    {"PrivateRoom", opening<Popup_PrivateRoom>()},
    {"BonusCards", opening<Popup_BonusCards>()},
    {"Shop", opening<Popup_Shop>()},
    {"Settings", opening<Popup_Settings>()},
    {"Jackpots", opening<Popup_Jackpots>()},
    {"AvatarSelect", opening<Popup_AvatarSelect>()},
    {"FlagSelect", opening<Popup_FlagSelect>()},
    {"InviteFriends", opening<Popup_InviteFriends>()},
    {"Support", opening<Popup_Support>()},
    {"ZoneNavigator",
     [](MalformedInputTest& test) {
         test.open(make<Popup_ZoneNavigator>(ServerConnection::Instance().currentZone()));
     }},
    {"Table", [](MalformedInputTest& test) { test.sitDown(); }},
    {"TableKing", openingAtTable<Popup_TableKing>(nullptr)},
    {"MuteUsers", openingAtTable<Popup_MuteUsers>(nullptr)},
    {"DealersAndTables", openingAtTable<Popup_DealersAndTables>(nullptr)},
    {"Gifts",
     [](MalformedInputTest& test) {
         test.sitDown();
         const std::string own = ServerConnection::Instance().getMyUserName();
         test.open(make<Popup_Gifts>(ServerConnection::Instance().getMyUserId(), own, "Ann"));
     }},
    {"ChatPlayer",
     [](MalformedInputTest& test) {
         test.sitDown();
         test.open(make<Popup_ChatPlayer>(MalformedInputTest::tableShown().userChatHandler(), nullptr));
     }},
    {"ChatDealer",
     [](MalformedInputTest& test) {
         test.sitDown();
         test.open(make<Popup_ChatDealer>(MalformedInputTest::tableShown().dealerChatHandler(), nullptr));
     }},
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

TEST_P(MalformedInputTest, JunkFromTheServerOrTheWebNeitherCrashesNorHangsTheGame) {
    const int seed = setting("FENNIMAR_FUZZ_SEED", 1);
    SCOPED_TRACE(testing::Message() << "FENNIMAR_FUZZ_SEED=" << seed);
    // The name's hash is added so that one seed gives each place its own junk; the unsigned sum
    // simply wraps.
    Junk junk(static_cast<unsigned>(seed) + static_cast<unsigned>(std::hash<std::string_view>{}(GetParam().name)));
    if (!GetParam().enter) {
        signInAgainstJunk(junk);
        // Whatever the junk says, the game tells the player so rather than loading for ever.
        waitUntil(
            "a message to the player", [] { return shown<BasePopup>() != nullptr; }, 10);
        return;
    }
    GetParam().enter(*this);
    // Junk::KINDS is the fewest rounds that reach the mixed kind.
    deliver(junk, setting("FENNIMAR_FUZZ_ROUNDS", Junk::KINDS));
}

INSTANTIATE_TEST_SUITE_P(Places, MalformedInputTest, testing::ValuesIn(PLACES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fennimar
