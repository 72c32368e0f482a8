/*
 * Turns amounts into text by dividing by 1000 until the number is short and adding the suffix of
 * the unit it has reached. The multiplier power and the suffix lists are shared state: the setters
 * replace them, and each later call formats with the new values. Cash amounts start from the
 * server's unit, experience amounts from single points with a fixed list of their own. Text that
 * was made before a setter ran is not updated.
 */
#include "shell/text/MoneyUtil.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/Instances.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "shell/util/MathUtil.h"

namespace fennimar::MoneyUtil {

namespace {

constexpr double STEP = 1000;
// From this many chips on, the long form gives way to the shortened one.
constexpr double SHORTENED_FROM = 1e15;
// Experience stops at the sixth entry, " QUADRILLION".
constexpr std::size_t EXPERIENCE_UNITS = 6;

struct Unit {
    std::string_view longSuffix;
    std::string_view shortSuffix;
};

// The position is the power of 1000, so an entry that is inserted or removed shifts the meaning of
// all that follow.
constexpr Unit UNITS[] = {
    {"", ""},
    {",000", " K"},
    {" MILLION", " M"},
    {" BILLION", " B"},
    {" TRILLION", " T"},
    {" QUADRILLION", " Q"},
    {" QUINTILLION", " QU"},
    {" SEXTILLION", " S"},
    {" SEPTILLION", " SP"},
    {" OCTILLION", " O"},
    {" NONILLION", " N"},
    {" DECILLION", " D"},
    {" UNDECILLION", " U"},
    {" DUODECILLION", " DU"},
    {" TREDECILLION", " TR"},
    {" QUATTUORDECILLION", " QT"},
    {" QUINDECILLION", " QN"},
    {" SEXDECILLION", " SX"},
    {" SEPTENDECILLION", " ST"},
    {" OCTODECILLION", " OD"},
    {" NOVEMDECILLION", " ND"},
    {" VIGINTILLION", " V"},
    {" UNVIGINTILLION", " UV"},
    {" DUOVIGINTILLION", " DV"},
    {" TREVIGINTILLION", " TV"},
    {" QUATTUORVIGINTILLION", " QV"},
    {" QUINVIGINTILLION", " QN"},
    {" SEXVIGINTILLION", " SV"},
    {" SEPTENVIGINTILLION", " SP"},
    {" OCTOVIGINTILLION", " OV"},
    {" NOVEMVIGINTILLION", " NV"},
    {" TRIGINTILLION", " T"},
    {" UNTRIGINTILLION", " UT"},
    {" DUOTRIGINTILLION", " DT"},
    {" TRETRIGINTILLION", " TT"},
    {" QUATTUORTRIGINTILLION", " QT"},
    {" QUINTRIGINTILLION", " QN"},
    {" SEXTRIGINTILLION", " ST"},
    {" SEPTENTRIGINTILLION", " SP"},
    {" OCTOTRIGINTILLION", " OT"},
    {" NOVEMTRIGINTILLION", " NT"},
    {" QUADRAGINTILLION", " Q"},
};

// `form` picks the long or the short column. `count` must not exceed the size of the table.
Suffixes builtIn(std::string_view Unit::*form, std::size_t count = std::size(UNITS)) {
    Suffixes suffixes;
    for (const Unit& unit : std::span(UNITS).first(count)) suffixes.emplace_back(unit.*form);
    return suffixes;
}

// The cash lists can be replaced through the setters; the experience lists are constant.
struct Units {
    int multiplierPower = 0;
    Suffixes longCash = builtIn(&Unit::longSuffix);
    Suffixes shortCash = builtIn(&Unit::shortSuffix);
    const Suffixes longExperience = builtIn(&Unit::longSuffix, EXPERIENCE_UNITS);
    const Suffixes shortExperience = builtIn(&Unit::shortSuffix, EXPERIENCE_UNITS);
};

Units& units() {
    return perRun<Units>();
}

const Suffixes& suffixesFor(const AmountStyle& style) {
    if (style.useCustomExts) return style.longExt ? units().longCash : units().shortCash;
    return style.longExt ? units().longExperience : units().shortExperience;
}

std::string suffixAt(const Suffixes& suffixes, std::size_t index) {
    // A unit beyond the list is logged and gets the last suffix, or none if the list is empty.
    if (index < suffixes.size()) return suffixes[index];
    trace(
        "MoneyUtil:Warning: Server multiplier is out of range of client values array, this needs updating as values "
        "will look strange!");
    return suffixes.empty() ? "" : suffixes.back();
}

std::string roundedText(double value, AmountStyle style) {
    // A negative number of places resets the whole style, so `fixedDecimalPlaces` is dropped too
    // and the default of 3 places applies. The caller has its own copy and still picks the suffix
    // by the original style.
    if (style.decimalPlaces < 0) style = {};
    const double rounded = MathUtil::roundToDecimalPlace(value, style.decimalPlaces);
    return style.fixedDecimalPlaces ? fmt::format("{:.{}f}", rounded, style.decimalPlaces) : numberText(rounded);
}

std::string withSeparators(double value) {
    std::string text = numberText(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Without a decimal point `find` gives `npos`, and the minimum is then the end of the text.
    const int wholeDigitsEnd = static_cast<int>(std::min(text.find('.'), text.size()));
    // Works from the right, so an insertion never moves a position still to come. "1234567.5" has
    // 7 whole digits and gets commas at 4 and 1: "1,234,567.5". The strict comparison prevents a
    // comma before the first digit, or after a minus sign: "-123456" becomes "-123,456".
    for (int at = wholeDigitsEnd - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

} // namespace

std::string getShortenedCashString(double value, AmountStyle style) {
    // Zero is the same in every unit, so it is written without the server's suffix.
    if (value == 0) style.useCustomExts = false;
    std::size_t index = style.useCustomExts ? multiplier_power() : 0;
    // With power 0, 1234567 is divided twice and ends as 1.234567 at index 2, "1.235 M"; with
    // power 1 the same value ends at index 3, "1.235 B". Infinity stays infinite when divided, so
    // without the check the loop would not end.
    for (; value >= STEP && std::isfinite(value); value /= STEP) ++index;
    return roundedText(value, style) + suffixAt(suffixesFor(style), index);
}

std::string getLongCashString(double value, bool useCustomExts) {
    const double unit = std::pow(STEP, multiplier_power());
    // With power 1 a unit is 1000, so a value of 12 becomes 12000 and is written "12,000".
    const double inChips = useCustomExts && value != 0 && value < unit ? value * unit : value;
    // A suffix on the very first entry means that even the smallest amount carries a unit name,
    // which plain digits would lose.
    const bool countsInLargerUnit = !Long_Cash_Exts().empty() && !Long_Cash_Exts().front().empty();
    if (inChips >= SHORTENED_FROM || countsInLargerUnit) {
        // Passes `value`, not `inChips`, because the shortened form applies the multiplier itself.
        return getShortenedCashString(value, {.useCustomExts = useCustomExts});
    }
    return withSeparators(inChips);
}

std::string chips(double value) {
    return "$" + getShortenedCashString(value);
}

int multiplier_power() {
    return units().multiplierPower;
}

void setMultiplierPower(int power) {
    // The power is used as an unsigned index, where a negative number would turn into a huge one.
    units().multiplierPower = std::max(power, 0);
}

const Suffixes& Short_Cash_Exts() {
    return units().shortCash;
}

void setShortCashExts(Suffixes suffixes) {
    units().shortCash = std::move(suffixes);
}

Suffixes getShortCashExts(std::size_t count) {
    Suffixes suffixes = Short_Cash_Exts();
    // Only ever shortens the copy; the default count keeps it whole.
    suffixes.resize(std::min(count, suffixes.size()));
    return suffixes;
}

const Suffixes& Long_Cash_Exts() {
    return units().longCash;
}

void setLongCashExts(Suffixes suffixes) {
    for (std::string& suffix : suffixes) {
        // The first two characters are the leading space and the initial, so " MILLION" becomes "
        // Million". The built-in list does not pass through here and stays in capitals until it is
        // replaced.
        const std::string_view head = firstCharacters(suffix, 2);
        suffix = toUpper(head) + toLower(suffix.substr(head.size()));
    }
    units().longCash = std::move(suffixes);
}

} // namespace fennimar::MoneyUtil
