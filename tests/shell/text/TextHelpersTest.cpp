/*
 * Exercises small helpers for escaping, versions, queries, time codes, e-mail checks, ciphering
 * and record order, each on its own inputs with no shared state.
 */
#include <gmock/gmock.h>

#include "shell/text/CipherUtil.h"
#include "shell/text/FormValidation.h"
#include "shell/text/StringUtil.h"
#include "shell/text/TimeUtil.h"
#include "shell/util/ArrayUtil.h"
#include "shell/util/ObjectUtil.h"

namespace fennimar {
namespace {

TEST(StringUtil, EscapedTextComesBackUnchangedEvenWhenItSpellsAnEntity) {
    EXPECT_EQ(StringUtil::stripHTML(R"(a<b & "c"\)"), "a&lt;b &amp; &quot;c&quot;&#92;");
    // The typed text already contains an entity. Its ampersand has to be escaped as well, or
    // decoding would turn it into a bare bracket.
    const std::string typed = R"(&lt; é <'\"> & &)";
    EXPECT_EQ(StringUtil::parseHTML(StringUtil::stripHTML(typed)), typed);
    EXPECT_EQ(StringUtil::parseHTML("&LT;&nbsp;&l"), "<&nbsp;&l");
}

TEST(StringUtil, VersionsCountInThousandsFromTheLastPart) {
    // 1 * 1000000 + 2 * 1000 + 3. With two parts the first counts thousands, so 2.10 gives 2010,
    // and a part that is no number makes the whole 0.
    EXPECT_EQ(StringUtil::versionStringToVersionCode("1.2.3"), 1002003);
    EXPECT_EQ(StringUtil::versionStringToVersionCode("2.10"), 2010);
    EXPECT_EQ(StringUtil::versionStringToVersionCode("1.x.3"), 0);
}

TEST(StringUtil, AQueryGivesOnlyItsWholePairs) {
    // The later a wins, b ends at its second equals sign, and pairs lacking a value or a key are
    // dropped.
    EXPECT_EQ(StringUtil::parseQueryString("https://h/?a=0&a=1&b=2=3&c&=4?d=5").encode(), "a=1&b=2");
    EXPECT_EQ(StringUtil::parseQueryString("https://h/a=1").encode(), "");
}

TEST(TimeUtil, PadsEachUnitAndDoesNotCapTheFirst) {
    EXPECT_EQ(TimeUtil::getTimeCodeStringMMSS(6005), "100:05");
    EXPECT_EQ(TimeUtil::getTimeCodeStringMMSS(-1), "00:00");
    EXPECT_EQ(TimeUtil::getTimeCodeStringHHMMSS(90125, "."), "25.02.05");
}

TEST(FormValidation, AnEmailAddressNeedsANameADomainAndAShortEnding) {
    EXPECT_TRUE(FormValidation::checkEmail("a.b-c_1@mail.example.info"));
    for (const auto* text : {".a@b.com", "ab.com", "a@b.c", "a@b.store", "a@com", "a@b.com\n"}) {
        EXPECT_FALSE(FormValidation::checkEmail(text)) << text;
    }
}

TEST(CipherUtil, TheKeyAdvancesOncePerSixteenBitCode) {
    // é is the single code E9, and E9 xor 61 is 88, written as C2 88 in UTF-8. The length is given
    // because the result ends in a zero byte.
    EXPECT_EQ(CipherUtil::xorCipher("ab", "éb"), std::string("\xC2\x88\0", 3));
    // The emoji takes two codes and so uses up a and b, leaving c to meet c.
    EXPECT_EQ(CipherUtil::xorCipher("abc", "😀c").back(), '\0');
    EXPECT_EQ(CipherUtil::xorCipher("abc", CipherUtil::xorCipher("abc", "a😀é")), "a😀é");
}

TEST(Records, SortByCharacterCodeAndAreFingerprintedInOrder) {
    std::string keys;
    // Compared as text, 10 sorts before 9, and capitals come before small letters.
    for (const auto& pair : ObjectUtil::getSortedPairs(Json::read(R"({"b":1,"9":1,"A":1,"10":1})"))) keys += pair.key;
    EXPECT_EQ(keys, "109Ab");
    EXPECT_NE(ArrayUtil::getUUID({"a", "b"}), ArrayUtil::getUUID({"b", "a"}));
}

} // namespace
} // namespace fennimar
