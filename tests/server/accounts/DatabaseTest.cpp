#include <gmock/gmock.h>

#include "server/accounts/Database.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar::server {
namespace {

using namespace testing;

static_assert(placeholdersIn("SELECT 1") == 0);
static_assert(placeholdersIn("SELECT ?, ?") == 2);
static_assert(placeholdersIn("UPDATE t SET a = ?2 WHERE b = ?1 AND ?2 > 0") == 2);
static_assert(placeholdersIn("VALUES (?3, ?)") == 4, "a bare one follows the highest");
static_assert(placeholdersIn("SELECT '?', \"?\" WHERE a = ?") == 1, "quoted ones are text");

class DatabaseTest : public Test {
protected:
    DatabaseTest() {
        database.run("PRAGMA foreign_keys = ON");
        database.run("CREATE TABLE parents (id INTEGER PRIMARY KEY)");
        // Checked only when the transaction is kept, so that keeping it fails as a full disk would.
        database.run("CREATE TABLE children (parent INTEGER REFERENCES parents DEFERRABLE INITIALLY DEFERRED)");
    }

    /// What another connection finds in the file.
    double read(Sql<> count) { return Database(folder.path() / "test.db").number(count); }

    TemporaryFolder folder;
    Database database{folder.path() / "test.db"};
};

TEST_F(DatabaseTest, WorkThatCannotBeKeptIsUndoneAndTheNextIsKept) {
    for (int nesting = 0; nesting < 2; ++nesting) {
        SCOPED_TRACE(nesting);
        EXPECT_THROW(database.transaction([&] {
            database.run("INSERT INTO children VALUES (7)");
            if (nesting > 0) database.transaction([&] { database.run("INSERT INTO parents VALUES (NULL)"); });
        }),
                     std::runtime_error);
        EXPECT_FALSE(database.isInTransaction());
        database.transaction([&] { database.run("INSERT INTO parents VALUES (NULL)"); });
        EXPECT_EQ(read("SELECT count(*) FROM parents"), nesting + 1);
        EXPECT_EQ(read("SELECT count(*) FROM children"), 0);
    }
}

TEST_F(DatabaseTest, WorkGoesNoFurtherOnceTheDatabaseHasUndoneItsTransaction) {
    EXPECT_THROW(database.transaction([&] {
        try {
            // As SQLite does after some failures, such as a full disk.
            database.transaction([&] { database.run("ROLLBACK"); });
        } catch (const std::runtime_error&) {
        }
        database.run("INSERT INTO parents VALUES (NULL)");
    }),
                 std::runtime_error);
    EXPECT_EQ(read("SELECT count(*) FROM parents"), 0);
    database.transaction([&] { database.run("INSERT INTO parents VALUES (NULL)"); });
    EXPECT_EQ(read("SELECT count(*) FROM parents"), 1);
}

TEST_F(DatabaseTest, WhatWaitsForWorkToBeKeptRunsAfterItIsKeptAndNeverWhenItIsUndone) {
    std::vector<std::string> done;
    database.whenKept([&] { done.emplace_back("outside"); });
    database.transaction([&] {
        database.whenKept([&] { done.emplace_back("kept"); });
        EXPECT_THROW(database.transaction([&] {
            database.whenKept([&] { done.emplace_back("undone inside"); });
            throw std::runtime_error("no");
        }),
                     std::runtime_error);
        done.emplace_back("work");
    });
    EXPECT_THROW(database.transaction([&] {
        database.whenKept([&] { done.emplace_back("not kept"); });
        database.run("INSERT INTO children VALUES (7)");
    }),
                 std::runtime_error);
    EXPECT_THAT(done, ElementsAre("outside", "work", "kept"));
}

} // namespace
} // namespace fennimar::server
