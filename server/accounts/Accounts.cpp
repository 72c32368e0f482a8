/*
 * Reads and changes players' accounts in the database, along with the stakes they have on tables.
 * Chips move between an account and a stake inside one transaction, so they are neither lost nor
 * doubled halfway. Changes to an existing account go through announce, which holds the news back
 * until the database has kept the change. Changes to a stake alone are not announced.
 */
#include "server/accounts/Accounts.h"

#include "server/accounts/Database.h"
#include "server/core/Scheduler.h"

namespace fennimar::server {
namespace {

// Used only while the table is empty; after that a new account gets the highest id plus one, so
// the second is 100'002.
constexpr AccountId FIRST_ID = 100'001;
constexpr double VIP_MONTH = 31 * DAY;

// Reads by position from "SELECT *", so the order here must follow the table's columns; a column
// inserted among them would shift every later field.
Account accountFrom(const Fields& row) {
    return {
        .id = row.integer(0),
        .name = row.text(1),
        .avatar = row.integer(2),
        .flag = row.integer(3),
        .chips = row.number(4),
        .bullion = row.number(5),
        .experience = row.number(6),
        .vipUntil = row.number(7),
        .dayPassUntil = row.number(8),
        .created = row.number(9),
        .highestChips = row.number(10),
        .socialId = row.text(11),
        .isHouse = row.flag(12),
        .isAdministrator = row.flag(13),
        .isBanned = row.flag(14),
        .isChatBanned = row.flag(15),
    };
}

} // namespace

// Empties the stakes and pays each back in the same transaction. A player with 300 at one table
// and 200 at another is credited twice, 500 in all.
void Accounts::returnStakes() {
    _database.transaction([this] {
        for (const Fields& stake : _database.rows("DELETE FROM stakes RETURNING account, chips")) {
            credit(stake.integer(0), stake.number(1));
        }
    });
}

// The opening chips also become the highest chips, as ?5 is used twice. The id and VIP times in
// the argument are ignored.
AccountId Accounts::create(const Account& account) {
    return static_cast<AccountId>(_database.number(
        "INSERT INTO accounts (id, name, avatar, flag, chips, highest_chips, bullion, experience, social_id, house, "
        "created) VALUES (coalesce((SELECT max(id) + 1 FROM accounts), ?1), ?2, ?3, ?4, ?5, ?5, ?6, ?7, ?8, ?9, ?10) "
        "RETURNING id",
        FIRST_ID, account.name, account.avatar, account.flag, account.chips, account.bullion, account.experience,
        account.socialId, account.isHouse, _scheduler.wholeSeconds()));
}

std::optional<Account> Accounts::find(AccountId id) const {
    const auto row = _database.row("SELECT * FROM accounts WHERE id = ?", id);
    return row ? std::optional(accountFrom(*row)) : std::nullopt;
}

std::vector<Account> Accounts::all() const {
    std::vector<Account> accounts;
    for (const Fields& row : _database.rows("SELECT * FROM accounts")) accounts.push_back(accountFrom(row));
    return accounts;
}

double Accounts::chips(AccountId id) const {
    return _database.number("SELECT chips FROM accounts WHERE id = ?", id);
}

// Both expressions see the row as it was before the update, hence the repeated sum. With 900 chips
// and a highest of 1000, a credit of 300 makes both 1200.
void Accounts::credit(AccountId id, double chips) {
    _database.run(
        "UPDATE accounts SET chips = chips + ?2, highest_chips = max(highest_chips, chips + ?2) WHERE id = ?1", id,
        chips);
    announce(id, Change::CHIPS);
}

// Check and withdrawal are one statement, so the balance cannot change between them. Of 500 chips,
// 500 may be taken but not 501; a negative amount or an unknown account also changes no row, gives
// false and announces nothing.
bool Accounts::debit(AccountId id, double chips) {
    if (!_database.run("UPDATE accounts SET chips = chips - ?2 WHERE id = ?1 AND ?2 BETWEEN 0 AND chips", id, chips)) {
        return false;
    }
    announce(id, Change::CHIPS);
    return true;
}

bool Accounts::takeToTable(AccountId id, int room, double chips) {
    bool taken = false;
    _database.transaction([&] {
        taken = debit(id, chips);
        if (taken) addToStake(id, room, chips);
    });
    return taken;
}

// The results are differences added to the stakes, not new totals, so a loss is negative. The
// accounts' own chips stay as they are.
void Accounts::settle(int room, const std::map<AccountId, double>& results) {
    _database.transaction([&] {
        for (const auto& [id, chips] : results) addToStake(id, room, chips);
    });
}

// After buying in with 500 and winning 200, returning 700 brings the stake to 0 and adds 700 to
// the account.
void Accounts::returnFromTable(AccountId id, int room, double chips) {
    _database.transaction([&] {
        addToStake(id, room, -chips);
        credit(id, chips);
    });
}

// SQLite's total gives 0 where there are no rows, while sum would give null.
double Accounts::chipsOnTables(AccountId id) const {
    return _database.number("SELECT total(chips) FROM stakes WHERE account = ?", id);
}

// The first stake in a room inserts a row and later ones add to it, which relies on a uniqueness
// constraint to raise the conflict.
void Accounts::addToStake(AccountId id, int room, double chips) {
    _database.run("INSERT INTO stakes VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET chips = chips + ?3", id, room,
                  chips);
}

void Accounts::addBullion(AccountId id, double bullion) {
    _database.run("UPDATE accounts SET bullion = bullion + ? WHERE id = ?", bullion, id);
    announce(id, Change::BULLION);
}

void Accounts::addExperience(AccountId id, double points) {
    _database.run("UPDATE accounts SET experience = experience + ? WHERE id = ?", points, id);
    announce(id, Change::EXPERIENCE);
}

// Time still running is extended, and lapsed time counts from now. The months go first because the
// day pass starts after the VIP time they have just set: one month and two days for a player with
// neither end 31 and 33 days from now.
void Accounts::extendVip(AccountId id, int months, int days) {
    const double now = _scheduler.wholeSeconds();
    if (months > 0) {
        _database.run("UPDATE accounts SET vip_until = max(vip_until, ?) + ? WHERE id = ?", now, months * VIP_MONTH,
                      id);
    }
    if (days > 0) {
        _database.run("UPDATE accounts SET day_pass_until = max(day_pass_until, vip_until, ?) + ? WHERE id = ?", now,
                      days * DAY, id);
    }
    announce(id, Change::VIP);
}

void Accounts::setName(AccountId id, std::string_view name) {
    _database.run("UPDATE accounts SET name = ? WHERE id = ?", name, id);
    announce(id, Change::APPEARANCE);
}

void Accounts::setAvatar(AccountId id, int avatar) {
    _database.run("UPDATE accounts SET avatar = ? WHERE id = ?", avatar, id);
    announce(id, Change::APPEARANCE);
}

void Accounts::setFlag(AccountId id, int flag) {
    _database.run("UPDATE accounts SET flag = ? WHERE id = ?", flag, id);
    announce(id, Change::APPEARANCE);
}

// The id and the change are captured by value because the call may run after this method has
// returned.
void Accounts::announce(AccountId id, Change change) const {
    // Nobody is told of chips that the database then loses.
    _database.whenKept([this, id, change] {
        if (onChange) onChange(id, change);
    });
}

} // namespace fennimar::server
