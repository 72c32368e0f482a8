/*
 * Opens the house players' accounts once, each with an invented past, and brings them into rooms
 * when asked. The constructor fills a database that has no house account and then, in either case,
 * reads the ids into `_accounts`, which nothing here changes afterwards. Who is idle is not stored
 * but asked of the world each time. Both forms of `bring` end in the one that takes an account,
 * which logs it in before joining the room.
 */
#include "server/accounts/HousePlayers.h"

#include <algorithm>
#include <cmath>

#include "server/accounts/Accounts.h"
#include "server/accounts/Awards.h"
#include "server/accounts/Database.h"
#include "server/accounts/Pictures.h"
#include "server/core/Random.h"
#include "server/core/World.h"
#include "server/poker/HandValue.h"

namespace fennimar::server {
namespace {

// The names stand in one string that is split at its spaces, so no name can hold a space itself.
struct Country {
    int flag;
    std::string_view names;
};

// Eight names for each of 21 entries make 168 accounts, opened in this order. A name also becomes
// part of the social id, so the same name twice would give two accounts the same social id.
constexpr auto COUNTRIES = std::to_array<Country>({
    {0, "Nomad Skye Atlas Luna Rover Marina Zephyr Aurora"},
    {228, "Hank Dolores Wyatt Tammy Cody Loretta Earl Maya"},
    {76, "Alfie Poppy Nigel Imogen Rupert Gemma Callum Beatrix"},
    {56, "Jonas Greta Lukas Annika Dieter Heike Felix Marlene"},
    {74, "Lucien Margot Thierry Elodie Gaston Colette Remy Odile"},
    {31, "Thiago Luana Caio Bruna Renato Iara Davi Marisa"},
    {67, "Alvaro Nuria Iker Paloma Sergio Ines Mateo Rocio"},
    {108, "Enzo Chiara Dario Giulia Paolo Bianca Vito Noemi"},
    {112, "Haruto Yuki Kenji Aiko Ren Hana Daichi Emi"},
    {103, "Arjun Priya Rohan Meera Vikram Anika Kabir Divya"},
    {37, "Gordie Shania Liam Avery Brock Noelle Tanner Paige"},
    {13, "Lachlan Kylie Angus Matilda Bruce Sienna Darcy Tegan"},
    {195, "Anders Astrid Nils Freja Sven Linnea Oskar Ebba"},
    {164, "Daan Sanne Joost Femke Bram Lotte Wouter Anouk"},
    {155, "Diego Ximena Chuy Lupita Emilio Itzel Rafa Marisol"},
    {162, "Emeka Amara Tunde Ngozi Femi Zainab Chidi Folake"},
    {177, "Marek Kasia Tomek Zofia Jacek Agata Piotr Ola"},
    {100, "Declan Aoife Ronan Niamh Eamon Orla Cormac Sinead"},
    {88, "Nikos Eleni Stavros Daphne Yannis Thalia Kostas Irini"},
    {221, "Emre Elif Kerem Defne Baris Selin Cem Leyla"},
    {120, "Minho Jisoo Joon Sora Taeho Yuna Hyun Mina"},
});

constexpr double VIP_SHARE = 0.25;
constexpr int VIP_MONTHS = 120;
// Turns the experience drawn for an account back into a number of hands, from which the rest of
// its past follows.
constexpr double EXPERIENCE_PER_HAND = 6;

/// How often in a hundred hands each thing has happened in a house player's past.
constexpr auto PAST = std::to_array<std::pair<std::string_view, double>>({
    {Statistic::HANDS_PLAYED, 100},
    {Statistic::HANDS_WON, 18},
    {Statistic::ALL_INS_WON, 1},
    {Statistic::HEADS_UP_WON, 3},
    {Statistic::TOURNAMENTS_WON, 0.1},
    {Statistic::ACE_KING.name, 0.6},
    {Statistic::ANY_POCKETS.name, 1},
    {Statistic::POCKET_TENS.name, 0.2},
    {Statistic::POCKET_JACKS.name, 0.2},
    {Statistic::POCKET_QUEENS.name, 0.3},
    {Statistic::POCKET_KINGS.name, 0.3},
    {Statistic::POCKET_ACES.name, 0.4},
    {Statistic::PAIR.name, 5},
    {Statistic::TWO_PAIR.name, 4},
    {Statistic::SET.name, 1.5},
    {Statistic::STRAIGHT.name, 1.4},
    {Statistic::FLUSH.name, 1},
    {Statistic::FULL_HOUSE.name, 0.9},
});

/// Evenly spread over the orders of magnitude, as fortunes are.
double spreadBetween(Random& random, double low, double high) {
    // The draw is an exponent, so `low` must be above zero. Between 40,000 and 40,000,000 the
    // ratio is 1,000, and a draw of 0.5 gives 40,000 times the root of 1,000, about 1.26 million,
    // where an even spread would give 20 million.
    return std::round(low * std::pow(high / low, random.between(0, 1)));
}

// Needs the account's id, chips and experience to be set. With 6,000 experience it has 1,000
// hands, so about 180 won, which the random factor moves to somewhere between 144 and 216.
void inventPast(Database& database, Random& random, const Account& account) {
    const auto remember = [&](std::string_view statistic, double value) {
        database.run("INSERT INTO statistics VALUES (?, ?, ?)", account.id, statistic, std::floor(value));
        for (const Award& award : AWARDS) {
            // Every award whose goal is reached is given, so one with a high goal brings those
            // with lower goals for the same statistic.
            if (award.statistic != statistic || value < award.goal) continue;
            database.run("INSERT INTO awards VALUES (?, ?)", account.id, award.id);
        }
    };
    const double hands = account.experience / EXPERIENCE_PER_HAND;
    for (const auto& [statistic, perHundred] : PAST) {
        // The factor is drawn anew for each statistic, so that two players with equal experience
        // still differ in more than scale.
        remember(statistic, hands * perHundred / 100 * random.between(0.8, 1.2));
    }
    remember(Statistic::BIGGEST_POT, account.chips * random.between(0.05, 0.3));
    remember(Statistic::BEST_HAND, static_cast<int>(poker::Category::FULL_HOUSE) + 1);
}

void openAccounts(Database& database, Accounts& accounts, Random& random) {
    int opened = 0;
    for (const auto& [flag, names] : COUNTRIES) {
        for (const std::string& name : split(names, ' ')) {
            // Pictures are dealt by a count that runs on across the countries: the 48th account
            // gets picture 48 and the 49th gets picture 1 again.
            Account account{
                .name = name,
                .avatar = opened++ % HOUSE_AVATAR_COUNT + 1,
                .flag = flag,
                .chips = spreadBetween(random, 40'000, 40'000'000),
                .bullion = spreadBetween(random, 1, 900),
                .experience = spreadBetween(random, 800, 90'000),
                .socialId = "house-" + name,
                .isHouse = true,
            };
            // The VIP time and the past are stored under this id, so the account has to be created
            // before either.
            account.id = accounts.create(account);
            if (random.chance(VIP_SHARE)) accounts.extendVip(account.id, VIP_MONTHS, 0);
            inventPast(database, random, account);
        }
    }
}

/// The house's accounts are opened in one run and take the pictures in turn.
bool showsFaceOf(const Room& room, AccountId account) {
    // Compares ids instead of pictures: accounts 5 and 53 are 48 apart and so share one. This
    // holds only while the house's ids follow one another without gaps. The difference may be
    // negative, as its remainder is zero for the same pairs.
    return std::ranges::any_of(room.users(), [account](const User* user) {
        return user->isHouse() && (user->account() - account) % HOUSE_AVATAR_COUNT == 0;
    });
}

} // namespace

HousePlayers::HousePlayers(Database& database, Accounts& accounts, World& world, Random& random)
    : _world(world), _random(random) {
    if (!database.row("SELECT 1 FROM accounts WHERE house")) {
        // All in one transaction, because a single house account is enough to pass the check
        // above: a run that stopped half way would never be completed.
        database.transaction([&] { openAccounts(database, accounts, random); });
    }
    for (const Fields& row : database.rows("SELECT id FROM accounts WHERE house")) _accounts.push_back(row.integer(0));
}

bool HousePlayers::includes(AccountId account) const {
    return std::ranges::find(_accounts, account) != _accounts.end();
}

// Works on a copy, so that `_accounts` keeps those who are out playing.
std::vector<AccountId> HousePlayers::idle() const {
    std::vector<AccountId> idle = _accounts;
    std::erase_if(idle, [this](AccountId account) { return _world.userOf(account) != nullptr; });
    return idle;
}

User* HousePlayers::bring(Room& room) {
    std::vector<AccountId> candidates = idle();
    const auto hasTwin = [&](AccountId account) { return showsFaceOf(room, account); };
    // Candidates who look like a house player in the room are dropped only if someone else
    // remains. When all of them do, a double is better than nobody.
    if (!std::ranges::all_of(candidates, hasTwin)) std::erase_if(candidates, hasTwin);
    return candidates.empty() ? nullptr : bring(room, _random.pick(candidates));
}

User* HousePlayers::bring(Room& room, AccountId account) {
    // Refuses accounts that are not the house's, and those who already have a user in the world,
    // so that no house player is logged in twice.
    if (!includes(account) || _world.userOf(account)) return nullptr;
    User& user = _world.logIn(account, room.zone(), nullptr);
    _world.join(user, room);
    return &user;
}

} // namespace fennimar::server
