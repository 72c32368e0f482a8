#include "server/core/Context.h"

namespace fennimar::server {

Context::Context(const ContextSettings& settings)
    : deployment(settings.deployment),
      scheduler(settings.now, settings.speed),
      random(settings.seed),
      database(settings.database),
      ledger(database, scheduler),
      accounts(database, scheduler),
      world(database, accounts, scheduler),
      housePlayers(database, accounts, world, random),
      career(database, accounts, world, scheduler),
      credentials(database, scheduler, settings.deployment.tokenKey),
      claims(database, scheduler),
      messages(database, world),
      relations(database, messages),
      limits(scheduler) {}

} // namespace fennimar::server
