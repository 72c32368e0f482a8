#pragma once

namespace fennimar::server {

/// Everything that the server remembers. Times are Unix seconds, and days are counted from 1970.
inline constexpr const char* SCHEMA = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;

CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    avatar INTEGER NOT NULL,
    flag INTEGER NOT NULL,
    chips REAL NOT NULL,
    bullion REAL NOT NULL DEFAULT 0,
    experience REAL NOT NULL DEFAULT 0,
    vip_until REAL NOT NULL DEFAULT 0,
    day_pass_until REAL NOT NULL DEFAULT 0,
    created REAL NOT NULL,
    highest_chips REAL NOT NULL,
    social_id TEXT NOT NULL DEFAULT '',
    house INTEGER NOT NULL DEFAULT 0,
    administrator INTEGER NOT NULL DEFAULT 0,
    banned INTEGER NOT NULL DEFAULT 0,
    chat_banned INTEGER NOT NULL DEFAULT 0
);

-- Chips that are on a table. They go back to their accounts when the server starts.
CREATE TABLE IF NOT EXISTS stakes (account INTEGER, room INTEGER, chips REAL NOT NULL, PRIMARY KEY (account, room));
-- The number of the ledger's last write that was kept, so that the journal's copy of it is not kept again.
CREATE TABLE IF NOT EXISTS ledger (last INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS statistics (account INTEGER, name TEXT, value REAL NOT NULL, PRIMARY KEY (account, name));
CREATE TABLE IF NOT EXISTS awards (account INTEGER, award INTEGER, PRIMARY KEY (account, award));

CREATE TABLE IF NOT EXISTS tokens (account INTEGER PRIMARY KEY, salt TEXT NOT NULL, hash TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS web_sessions (id INTEGER PRIMARY KEY, account INTEGER NOT NULL, hash TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS web_sessions_by_account ON web_sessions (account);
-- The pictures that players shared, counted so that nobody fills the disk.
CREATE TABLE IF NOT EXISTS shared_pictures (account INTEGER NOT NULL, time REAL NOT NULL);
CREATE TABLE IF NOT EXISTS details (account INTEGER PRIMARY KEY, age, gender, status, city, likes);
CREATE TABLE IF NOT EXISTS claims (account INTEGER, name TEXT, time REAL NOT NULL, PRIMARY KEY (account, name));

-- Buddies are kept both ways round.
CREATE TABLE IF NOT EXISTS buddies (account INTEGER, other INTEGER, PRIMARY KEY (account, other));
CREATE TABLE IF NOT EXISTS likes (liked INTEGER, account INTEGER, PRIMARY KEY (liked, account));
CREATE TABLE IF NOT EXISTS mutes (account INTEGER, other INTEGER, setting INTEGER, PRIMARY KEY (account, other, setting));

CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipient INTEGER NOT NULL,
    type INTEGER NOT NULL,
    sender INTEGER NOT NULL,
    text TEXT NOT NULL,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    amount REAL NOT NULL,
    seen INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS messages_by_recipient ON messages (recipient);

CREATE TABLE IF NOT EXISTS daily_bonuses (
    account INTEGER PRIMARY KEY,
    day INTEGER NOT NULL,
    run INTEGER NOT NULL,
    card TEXT NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS bonus_cards (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER, face TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS shared_cards (code TEXT PRIMARY KEY, face TEXT, sharer INTEGER, claimed INTEGER DEFAULT 0);
CREATE TABLE IF NOT EXISTS jackpot (start REAL NOT NULL, end REAL NOT NULL);
CREATE TABLE IF NOT EXISTS payments (id INTEGER PRIMARY KEY, order_id TEXT UNIQUE, account INTEGER, product TEXT);

CREATE TABLE IF NOT EXISTS reports (
    id INTEGER PRIMARY KEY,
    time REAL NOT NULL,
    account INTEGER NOT NULL,
    type INTEGER NOT NULL,
    game TEXT NOT NULL,
    email TEXT NOT NULL,
    description TEXT NOT NULL,
    offender TEXT NOT NULL,
    picture TEXT
);
)";

} // namespace fennimar::server
