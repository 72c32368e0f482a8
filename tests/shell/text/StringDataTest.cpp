/*
 * Checks that the text tables have unique ids and non-empty texts, and that placeholders are
 * filled in order.
 */
#include <set>

#include <gtest/gtest.h>

#include "shell/text/StringData.h"
#include "shell/text/StringTable.h"

namespace fennimar {
namespace {

TEST(StringData, EveryIdIsListedOnceAndHasAText) {
    // One set spans both tables, so an id shared between them is caught too.
    std::set<std::string_view> ids;
    for (const auto entries : {screenTexts(), helpTexts()}) {
        for (const StringEntry& entry : entries) {
            EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
            EXPECT_NE(StringData::getString(entry.id), "") << entry.id;
        }
    }
    EXPECT_EQ(StringData::getString("NO_SUCH_ID", 1), "");
}

TEST(StringData, FillsPlaceholdersInOrderAndTakesValuesLiterally) {
    EXPECT_EQ(StringData::getString("SIT_OUT_HANDS_NOTIFICATION", 3, "S."), "YOU WILL BE SAT-OUT FOR 3 HANDS.");
    // A double this large must be written as digits, not as 2e+09.
    EXPECT_EQ(StringData::getString("MESSAGE_ACCEPT_WIN", 2e9), "You won $2000000000");
    EXPECT_EQ(StringData::getString("GIFTS_BUY_FOR_SELF", "Ann"), "Buy for self");
    // $1 must not be read as a group reference, and %2 stays because no second value is given.
    EXPECT_EQ(StringData::getString("FRIEND_INVITE_NOTIFICATION", "$1"), "$1 invited you to join %2");
    EXPECT_EQ(StringData::getString("FRIEND_INVITE_NOTIFICATION", "%2", "Ann"), "Ann invited you to join %2");
}

} // namespace
} // namespace fennimar
