/*
 * Pins down how amounts of money become text, shortened with a suffix or written out with grouped
 * digits, and how the shared suffix lists and multiplier power change the result.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/core/Instances.h"
#include "shell/text/MoneyUtil.h"

namespace fennimar {
namespace {

using namespace MoneyUtil;

class Amounts : public testing::Test {
    // Without this, a power or suffix list set in one test would carry over into the next.
    void TearDown() override { Instances::clear(); }
};

TEST_F(Amounts, AreShortenedByThousandsAndRoundedAfterwards) {
    // 999600 is divided to 999.6 and then rounded to no decimals, which gives 1000 K instead of
    // moving up to 1 M. A setting of -1 decimal places gives the same three decimals as the
    // default.
    const struct {
        double value;
        AmountStyle style;
        std::string_view text;
    } cases[] = {
        {0, {}, "0"},
        {999, {}, "999"},
        {1000, {}, "1 K"},
        {1234567, {}, "1.235 M"},
        {-1500, {}, "-1500"},
        {1e18, {}, "1 QU"},
        {1e21, {.useCustomExts = false}, "1 Q"},
        {2e6, {.longExt = true}, "2 MILLION"},
        {1500, {.fixedDecimalPlaces = true}, "1.500 K"},
        {999600, {.decimalPlaces = 0, .fixedDecimalPlaces = true}, "1000 K"},
        {1234567, {.decimalPlaces = -1, .fixedDecimalPlaces = true}, "1.235 M"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(getShortenedCashString(value, style), text);
    EXPECT_NE(getShortenedCashString(std::numeric_limits<double>::infinity()), "");
}

TEST_F(Amounts, InFullAreGroupedUntilTooLongToRead) {
    EXPECT_EQ(getLongCashString(999), "999");
    EXPECT_EQ(getLongCashString(1234567), "1,234,567");
    EXPECT_EQ(getLongCashString(-123456.5), "-123,456.5");
    EXPECT_EQ(getLongCashString(1e15), "1 Q");
}

TEST_F(Amounts, FollowTheServersPowerExceptForZeroAndExperience) {
    // A power of 1 counts amounts in thousands, so 2500 stands for 2.5 million. Zero stays zero,
    // and turning the custom suffixes off leaves 5 unscaled.
    setMultiplierPower(1);
    EXPECT_EQ(chips(2500), "$2.5 M");
    EXPECT_EQ(chips(0), "$0");
    EXPECT_EQ(getShortenedCashString(5, {.useCustomExts = false}), "5");
    EXPECT_EQ(getLongCashString(999), "999,000");
    EXPECT_EQ(getLongCashString(1000), "1,000");
}

TEST_F(Amounts, UseTheServersSuffixesHoweverFewThereAre) {
    setShortCashExts({" M", " B"});
    setLongCashExts({" MILLION", " billion"});
    EXPECT_THAT(Long_Cash_Exts(), testing::ElementsAre(" Million", " Billion"));
    EXPECT_THAT(getShortCashExts(7), testing::ElementsAre(" M", " B"));
    EXPECT_EQ(getLongCashString(1500), "1.5 B");
    EXPECT_EQ(chips(2e6), "$2 B");

    // With no suffixes and a negative power the number must still come out, just bare.
    setShortCashExts({});
    setLongCashExts({});
    setMultiplierPower(-3);
    EXPECT_EQ(chips(12), "$12");
    EXPECT_EQ(getLongCashString(1200), "1,200");
}

} // namespace
} // namespace fennimar
