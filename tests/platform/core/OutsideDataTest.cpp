/*
 * Checks the readers and writers for data that comes from outside: numbers, UTF-8 text, forms,
 * replies, JSON and digests. Bad input must give an empty result, a default or a repaired text,
 * and what is written must have one exact form.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/core/Digest.h"
#include "platform/core/Fields.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

TEST(Numbers, OnlyFiniteDecimalsAreRead) {
    EXPECT_EQ(parseNumber(" +12.5 "), 12.5);
    EXPECT_EQ(parseNumber("-1e3"), -1000);
    for (const char* junk : {"", "12px", "nan", "inf", "1e999", "+-1", "1,5"}) EXPECT_FALSE(parseNumber(junk)) << junk;
    // Reads the digits in front and drops the rest, so -12.9px gives -12 and is not rounded down
    // to -13.
    EXPECT_EQ(parseLeadingInteger("-12.9px"), -12);
    EXPECT_EQ(toInteger("1e30"), std::numeric_limits<int>::max());
}

TEST(Numbers, AreWrittenShortestWithoutExponent) {
    EXPECT_EQ(numberText(1e21), "1000000000000000000000");
    EXPECT_EQ(numberText(0.1), "0.1");
    EXPECT_EQ(numberText(-0.0), "0");
    // A half goes up and not away from zero, where std::round would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

// Broken UTF-8 is replaced byte by byte: two, three and two bad bytes give as many replacement
// characters.
TEST(Text, IsNeverCutInsideACharacter) {
    // The limit counts characters, though the four that are kept take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(firstCharacters("aé中😀z", 4), "aé中😀");
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé中😀")), "aé中😀");
    EXPECT_EQ(toUpper("éa÷ß"), "ÉA÷ß");
    // An overlong form, a surrogate and a character that ends early.
    EXPECT_EQ(validUtf8("\xC0\x80|\xED\xA0\x80|\xE4\xB8"), "��|���|��");
}

TEST(Form, SurvivesEncodingAndBrokenEscapes) {
    const Form form{{"name", "a b&c=é+"}, {"empty", ""}};
    EXPECT_EQ(Form::decode(form.encode()).fields(), form.fields());
    EXPECT_EQ(Form::decode("a=1+%2x%4&b").text("a"), "1 %2x%4");
}

TEST(Reply, TellsAMissingFieldFromAnEmptyOne) {
    const Reply reply({"rX", "-1", "", "a:1;;b:"});
    // Fields count from 0, so the third is there though empty, and index 4 is past the end.
    EXPECT_TRUE(reply.has(2));
    EXPECT_FALSE(reply.has(4));
    EXPECT_EQ(reply.text(-1), "");
    EXPECT_EQ(reply.number(99), 0);
    const auto records = reply.records(3);
    // The empty stretch between the two semicolons makes no record.
    ASSERT_EQ(records.size(), 2U);
    EXPECT_THAT(records[1].all(), ElementsAre("b", ""));
}

TEST(Json, ReadsLeniently) {
    const Json json = Json::read(R"({"cash":"12.5","id":7,"ok":"true","list":[1]})");
    EXPECT_EQ(json["cash"].number(), 12.5);
    EXPECT_EQ(json["id"].text(), "7");
    EXPECT_TRUE(json["ok"].flag());
    // A missing element can be asked further, until the default comes back.
    EXPECT_EQ(json["list"].at(3)["missing"].integer(-1), -1);
    EXPECT_FALSE(Json::parse("{"));
    // Well formed, but nested too deeply to be accepted.
    EXPECT_FALSE(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, WritesMembersInOrderAndMendsBrokenText) {
    EXPECT_EQ(Json::object({{"z", 5e9}, {"a", true}, {"t", "\xFF"}, {"n", nullptr}}).dump(),
              R"({"z":5000000000,"a":true,"t":"�","n":null})");
}

TEST(Digest, MatchesKnownValues) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(encodeBase64("ab"), "YWI=");
    // Line breaks are skipped. The explicit length keeps the zero byte from ending the expected
    // string.
    EXPECT_EQ(decodeBase64("AGFi\nYw==\n"), std::string("\0abc", 4));
    EXPECT_FALSE(decodeBase64("a*c="));
}

} // namespace
} // namespace fennimar
