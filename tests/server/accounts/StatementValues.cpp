// Built on its own by the tests, with GIVEN values for a statement that takes two: only two may build.
#include "server/accounts/Database.h"

namespace fennimar::server {

void insertName(Database& database) {
#if GIVEN == 1
    database.run("INSERT INTO names VALUES (?, ?)", 7);
#elif GIVEN == 2
    database.run("INSERT INTO names VALUES (?, ?)", 7, "Ann");
#else
    database.run("INSERT INTO names VALUES (?, ?)", 7, "Ann", 8);
#endif
}

} // namespace fennimar::server
