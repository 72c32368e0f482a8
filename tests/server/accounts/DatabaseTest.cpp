/*
 * Checks that the database wrapper keeps a transaction's work whole or not at all, whether a
 * statement, the commit or the caller's own code fails, and that it can be used again afterwards.
 * `DatabaseTest` works on a real file and reads results through a second connection, which tells
 * committed rows from pending ones; a deferred foreign key makes the commit itself fail on demand.
 * `DatabaseValuesTest` covers values, errors and nesting on a single connection.
 */
#include <gmock/gmock.h>

#include "server/accounts/Database.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar::server {
namespace {

using namespace testing;

// Worked out while compiling, so a wrong count stops the build and not a test.
static_assert(placeholdersIn("SELECT 1") == 0);
static_assert(placeholdersIn("SELECT ?, ?") == 2);
// The highest number counts, not the number of marks: three marks, but two values.
static_assert(placeholdersIn("UPDATE t SET a = ?2 WHERE b = ?1 AND ?2 > 0") == 2);
static_assert(placeholdersIn("VALUES (?3, ?)") == 4, "a bare one follows the highest");
static_assert(placeholdersIn("SELECT '?', \"?\" WHERE a = ?") == 1, "quoted ones are text");

class DatabaseTest : public Test {
protected:
    DatabaseTest() {
        // SQLite leaves foreign keys unchecked unless each connection asks for them; without this
        // the commits below would succeed.
        database.run("PRAGMA foreign_keys = ON");
        database.run("CREATE TABLE parents (id INTEGER PRIMARY KEY)");
        // Checked only when the transaction is kept, so that keeping it fails as a full disk would.
        database.run("CREATE TABLE children (parent INTEGER REFERENCES parents DEFERRABLE INITIALLY DEFERRED)");
    }

    /// What another connection finds in the file.
    double read(Sql<> count) { return Database(folder.path() / "test.db").number(count); }

    // Declared before the database, so it is destroyed after it, when the file is closed.
    TemporaryFolder folder;
    Database database{folder.path() / "test.db"};
};

TEST_F(DatabaseTest, WorkThatCannotBeKeptIsUndoneAndTheNextIsKept) {
    // The second pass adds an inner transaction that succeeds, to show that its work goes too when
    // the outer one cannot be kept.
    for (int nesting = 0; nesting < 2; ++nesting) {
        SCOPED_TRACE(nesting);
        EXPECT_THROW(database.transaction([&] {
            // No parent 7 exists. The statement itself succeeds, and the error comes at the
            // commit.
            database.run("INSERT INTO children VALUES (7)");
            if (nesting > 0) database.transaction([&] { database.run("INSERT INTO parents VALUES (NULL)"); });
        }),
                     std::runtime_error);
        EXPECT_FALSE(database.isInTransaction());
        database.transaction([&] { database.run("INSERT INTO parents VALUES (NULL)"); });
        // One parent for each pass: the inner transaction's parent in the second pass would make
        // it 3 instead of 2.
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
        // With the transaction gone, SQLite would run this by itself and keep it at once, half of
        // a piece of work that failed. It must throw instead.
        database.run("INSERT INTO parents VALUES (NULL)");
    }),
                 std::runtime_error);
    EXPECT_EQ(read("SELECT count(*) FROM parents"), 0);
    database.transaction([&] { database.run("INSERT INTO parents VALUES (NULL)"); });
    EXPECT_EQ(read("SELECT count(*) FROM parents"), 1);
}

TEST_F(DatabaseTest, WhatWaitsForWorkToBeKeptRunsAfterItIsKeptAndNeverWhenItIsUndone) {
    std::vector<std::string> done;
    // With no transaction open there is nothing to wait for, so it runs straight away.
    database.whenKept([&] { done.emplace_back("outside"); });
    database.transaction([&] {
        database.whenKept([&] { done.emplace_back("kept"); });
        EXPECT_THROW(database.transaction([&] {
            // Dropped with the inner transaction, even though the outer one is kept.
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
    // "work" comes before "kept", though it was added later: the callback waited for the commit.
    EXPECT_THAT(done, ElementsAre("outside", "work", "kept"));
}

class DatabaseValuesTest : public Test {
protected:
    // `value` has no declared type, so SQLite stores numbers and text as they are given. The
    // unique name gives the tests a statement that can fail.
    DatabaseValuesTest() { database.run("CREATE TABLE notes (name TEXT UNIQUE, value)"); }

    std::vector<std::string> names() {
        std::vector<std::string> found;
        for (const Fields& row : database.rows("SELECT name FROM notes ORDER BY rowid")) found.push_back(row.text(0));
        return found;
    }

    Database database{""};
};

TEST_F(DatabaseValuesTest, ValuesComeBackAsTheyWentIn) {
    // The length is given because the string would otherwise end at the NUL.
    const std::string withNul("a\0b", 3);
    EXPECT_TRUE(database.run("INSERT INTO notes VALUES (?, ?)", "sum", 0.1 + 0.2));
    database.run("INSERT INTO notes VALUES (?, ?)", "large", 123'456'789'012.25);
    database.run("INSERT INTO notes VALUES (?, ?)", "nul", withNul);
    database.run("INSERT INTO notes VALUES (?, ?)", "", "");

    EXPECT_EQ(database.number("SELECT value FROM notes WHERE name = ?", "sum"), 0.1 + 0.2);
    // As text, a large number must keep its digits and not be shortened to an exponent.
    EXPECT_EQ(database.row("SELECT value FROM notes WHERE name = ?", "large")->text(0), "123456789012.25");
    EXPECT_EQ(database.row("SELECT value FROM notes WHERE name = ?", "nul")->text(0), withNul);
    EXPECT_EQ(database.row("SELECT value FROM notes WHERE name = ?", "")->text(0), "");
    // No row is told apart from a row that holds an empty text, but `number` gives 0 for it.
    EXPECT_EQ(database.row("SELECT value FROM notes WHERE name = ?", "none"), std::nullopt);
    EXPECT_EQ(database.number("SELECT value FROM notes WHERE name = ?", "none"), 0);
    // False because no row was changed, which is not an error.
    EXPECT_FALSE(database.run("UPDATE notes SET value = 1 WHERE name = ?", "none"));
}

TEST_F(DatabaseValuesTest, AFailedStatementThrowsWithTheReasonAndTheNextOneWorks) {
    database.run("INSERT INTO notes VALUES (?, ?)", "once", 1);
    EXPECT_THAT([&] { database.run("INSERT INTO notes VALUES (?, ?)", "once", 2); },
                ThrowsMessage<std::runtime_error>(HasSubstr("UNIQUE constraint failed")));
    EXPECT_THAT([&] { database.run("INSERT INTO missing VALUES (?)", 1); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no such table: missing")));

    EXPECT_TRUE(database.run("INSERT INTO notes VALUES (?, ?)", "after", 3));
    EXPECT_THAT(names(), ElementsAre("once", "after"));
}

TEST_F(DatabaseValuesTest, ATransactionKeepsAllOfItsWorkOrNoneAndNests) {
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
        // The name is taken, so this fails and takes "lost" with it, though that insert had
        // succeeded.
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
    // A folder can be found but not opened as a database, so the constructor itself must throw.
    EXPECT_THAT([&] { Database{folder.path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("The database failed")));
}

} // namespace
} // namespace fennimar::server
