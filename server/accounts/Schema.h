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

CREATE TABLE IF NOT EXISTS statistics (account INTEGER, name TEXT, value REAL NOT NULL, PRIMARY KEY (account, name));
CREATE TABLE IF NOT EXISTS awards (account INTEGER, award INTEGER, PRIMARY KEY (account, award));
)";

} // namespace fennimar::server
