/*
 * Fills a table of nine rows, each pairing a fixed name with a value taken from the server's JSON.
 * One constant table drives everything: an entry holds the id of a row's name and the function
 * that turns the JSON into its text. The constructor lays out the stripes, names and empty value
 * labels in that order, and `show` later runs the functions in the same order, so a label and its
 * function meet by index alone.
 */
#include "social/profile/ProfileStatistics.h"

#include <array>
#include <ctime>

#include <fmt/chrono.h>

#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Colour.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr double STRIPE_ALPHA = 0.06;
/// Of a row's height.
constexpr double TEXT_MARGIN = 0.4;

// Gives weekday, month, day and year in the device's time zone, with no leading zero on the day: 0
// seconds reads "Thu Jan 1 1970" where local time is UTC. A negative or too large number gives an
// empty text.
std::string dateText(const Json& seconds) {
    constexpr double END_OF_YEAR_9999 = 253'402'300'799;
    const double value = seconds.number(-1);
    if (value < 0 || value > END_OF_YEAR_9999) return {};

    // The range test has to come before this cast, because converting a double that `time_t` can't
    // hold is undefined.
    const auto time = static_cast<std::time_t>(value);
    std::tm date{};
    localtime_r(&time, &date);
    return fmt::format("{0:%a %b} {1} {0:%Y}", date, date.tm_mday);
}

// Turns "12|40" into "12/40". A text that does not split into exactly two fields leaves the row
// empty.
std::string achievementsText(const Json& earnedOfAll) {
    const Fields counts(earnedOfAll.text(), '|');
    return counts.size() == 2 ? counts.text(0) + "/" + counts.text(1) : "";
}

struct Row {
    std::string_view labelId;
    std::string (*read)(const Json& values);
};

constexpr auto ROWS = std::to_array<Row>({
    {"PLAYER_SINCE", [](const Json& values) { return dateText(values["created_time"]); }},
    {"HIGHEST_CHIPS", [](const Json& values) { return MoneyUtil::chips(values["highest_chip_level"].number()); }},
    {"LEVEL_UP", [](const Json& values) { return values["xp"].text() + "/" + values["next_xp"].text(); }},
    {"HANDS_PLAYED", [](const Json& values) { return values["hands_played"].text(); }},
    {"BEST_HAND", [](const Json& values) { return values["best_hand_string"].text(); }},
    {"BIGGEST_POT", [](const Json& values) { return MoneyUtil::chips(values["biggest_pot_win"].number()); }},
    {"HEADS_UP_WON", [](const Json& values) { return values["headsup_wincount"].text(); }},
    {"TOURNAMENTS_WON", [](const Json& values) { return values["sitngo_wincount"].text(); }},
    {"TROPHIES", [](const Json& values) { return achievementsText(values["achievement_string"]); }},
});

} // namespace

ProfileStatistics::ProfileStatistics(const Rect& area) {
    const double rowHeight = area.height / countOf(ROWS);
    for (int index = 0; index < countOf(ROWS); ++index) {
        const Rect row{area.x, area.y + index * rowHeight, area.width, rowHeight};
        if (index % 2 == 0) addChild(make<Quad>(row, Colour::WHITE))->setAlpha(STRIPE_ALPHA);

        // The margin comes off the row before it is halved, so the name and the value get equal
        // widths and meet in the middle.
        Rect half = row.inset(TEXT_MARGIN * rowHeight, 0);
        half.width /= 2;
        const std::string name = StringData::getString(ROWS[index].labelId);
        stretchOver(*addChild(make<Label>(Theme::WHITE_TINY_LEFT_LABEL, name)), half);
        // Pushed once per entry of `ROWS` and in its order, which `show` relies on.
        _values.push_back(addChild(make<Label>(Theme::BLUE_TINY_BOLD_RIGHT_LABEL)));
        stretchOver(*_values.back(), half.movedBy({half.width, 0}));
    }
}

void ProfileStatistics::show(const Json& values) {
    for (std::size_t row = 0; row < ROWS.size(); ++row) _values[row]->setText(ROWS[row].read(values));
}

} // namespace fennimar
