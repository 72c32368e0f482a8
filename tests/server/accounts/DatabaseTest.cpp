#include <gmock/gmock.h>

#include "server/accounts/Database.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { database.run("CREATE TABLE notes (name TEXT UNIQUE, value)"); }

    std::vector<std::string> names() {
        std::vector<std::string> found;
        for (const Fields& row : database.rows("SELECT name FROM notes ORDER BY rowid")) found.push_back(row.text(0));
        return found;
    }

    Database database{""};
};

TEST_F(DatabaseTest, ValuesComeBackAsTheyWentIn) {
    const std::string withNul("a\0b", 3);
    EXPECT_TRUE(database.run("INSERT INTO notes VALUES (?, ?)", "sum", 0.1 + 0.2));
    database.run("INSERT INTO notes VALUES (?, ?)", "large", 123'456'789'012.25);
    database.run("INSERT INTO notes VALUES (?, ?)", "nul", withNul);
    database.run("INSERT INTO notes VALUES (?, ?)", "", "");

    EXPECT_EQ(database.number("SELECT value FROM notes WHERE name = ?", "sum"), 0.1 + 0.2);
    EXPECT_EQ(database.row("SELECT value FROM notes WHERE name = ?", "large")->text(0), "123456789012.25");
    EXPECT_EQ(database.row("SELECT value FROM notes WHERE name = ?", "nul")->text(0), withNul);
    EXPECT_EQ(database.row("SELECT value FROM notes WHERE name = ?", "")->text(0), "");
    EXPECT_EQ(database.row("SELECT value FROM notes WHERE name = ?", "none"), std::nullopt);
    EXPECT_EQ(database.number("SELECT value FROM notes WHERE name = ?", "none"), 0);
    EXPECT_FALSE(database.run("UPDATE notes SET value = 1 WHERE name = ?", "none"));
}

TEST_F(DatabaseTest, AFailedStatementThrowsWithTheReasonAndTheNextOneWorks) {
    database.run("INSERT INTO notes VALUES (?, ?)", "once", 1);
    EXPECT_THAT([&] { database.run("INSERT INTO notes VALUES (?, ?)", "once", 2); },
                ThrowsMessage<std::runtime_error>(HasSubstr("UNIQUE constraint failed")));
    EXPECT_THAT([&] { database.run("INSERT INTO missing VALUES (?)", 1); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no such table: missing")));

    EXPECT_TRUE(database.run("INSERT INTO notes VALUES (?, ?)", "after", 3));
    EXPECT_THAT(names(), ElementsAre("once", "after"));
}

TEST_F(DatabaseTest, ATransactionKeepsAllOfItsWorkOrNoneAndNests) {
    database.transaction([&] {
        database.run("INSERT INTO notes VALUES (?, ?)", "outer", 1);
        EXPECT_THROW(database.transaction([&] {
            database.run("INSERT INTO notes VALUES (?, ?)", "inner", 2);
            throw std::runtime_error("changed its mind");
        }),
                     std::runtime_error);
        database.run("INSERT INTO notes VALUES (?, ?)", "outer again", 3);
    });
    EXPECT_THROW(database.transaction([&] {
        database.run("INSERT INTO notes VALUES (?, ?)", "lost", 4);
        database.run("INSERT INTO notes VALUES (?, ?)", "outer", 5);
    }),
                 std::runtime_error);

    EXPECT_THAT(names(), ElementsAre("outer", "outer again"));
    database.run("INSERT INTO notes VALUES (?, ?)", "next", 6);
    EXPECT_THAT(names(), ElementsAre("outer", "outer again", "next"));
}

TEST(DatabaseFileTest, AFileKeepsItsRowsAndAPlaceThatCannotHoldOneIsAnError) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "kept.db";
    {
        Database first(file);
        first.run("CREATE TABLE kept (value)");
        first.run("INSERT INTO kept VALUES (?)", "yes");
    }
    EXPECT_EQ(Database(file).row("SELECT value FROM kept")->text(0), "yes");
    EXPECT_THAT([&] { Database{folder.path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("The database failed")));
}

} // namespace
} // namespace fennimar::server
