#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "server/accounts/Accounts.h"
#include "server/accounts/Career.h"
#include "server/accounts/Claims.h"
#include "server/accounts/Credentials.h"
#include "server/accounts/Database.h"
#include "server/accounts/HousePlayers.h"
#include "server/accounts/Ledger.h"
#include "server/accounts/Messages.h"
#include "server/accounts/Relations.h"
#include "server/core/Deployment.h"
#include "server/core/Limits.h"
#include "server/core/Random.h"
#include "server/core/Scheduler.h"
#include "server/core/World.h"

namespace fennimar::server {

struct ContextSettings {
    /// Empty for a database in memory.
    std::filesystem::path database;
    /// Unix time at the start.
    double now = 0;
    double speed = 1;
    std::optional<std::uint64_t> seed;
    Deployment deployment;
};

/// What the tables and all other features of the server stand on.
struct Context {
    explicit Context(const ContextSettings& settings);
    Context(const Context&) = delete;

    const Deployment deployment;
    Scheduler scheduler;
    Random random;
    Database database;
    Accounts accounts;
    Ledger ledger;
    World world;
    HousePlayers housePlayers;
    Career career;
    Credentials credentials;
    Claims claims;
    Messages messages;
    Relations relations;
    Limits limits;
};

} // namespace fennimar::server
