#include "server/core/Context.h"

namespace fennimar::server {

Context::Context(const ContextSettings& settings)
    : scheduler(settings.now, settings.speed),
      random(settings.seed),
      database(settings.database),
      accounts(database, scheduler),
      world(accounts, scheduler),
      housePlayers(database, accounts, world, random),
      career(database, accounts, world, scheduler) {}

} // namespace fennimar::server
