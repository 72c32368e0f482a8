#include "server/core/Context.h"

namespace fennimar::server {
namespace {

/// Where the ledger keeps the writes that wait: beside the database, and nowhere for one in memory.
std::filesystem::path journalBeside(const std::filesystem::path& database) {
    return database.empty() ? database : std::filesystem::path(database).replace_extension(".ledger");
}

} // namespace

Context::Context(const ContextSettings& settings)
    : deployment(settings.deployment),
      scheduler(settings.now, settings.speed),
      random(settings.seed),
      database(settings.database),
      accounts(database, scheduler),
      ledger(database, accounts, scheduler, journalBeside(settings.database)),
      world(database, accounts, scheduler),
      housePlayers(database, accounts, world, random),
      career(database, accounts, world, scheduler),
      credentials(database, scheduler, settings.deployment.tokenKey),
      claims(database, scheduler),
      messages(database, world),
      relations(database, messages),
      limits(scheduler) {
    // The ledger has taken up what waited at the last stop, so that those stakes are right before they go back.
    accounts.returnStakes();
}

} // namespace fennimar::server
