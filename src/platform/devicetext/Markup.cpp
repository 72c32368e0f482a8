/*
 * Turns markup into plain text and a list of styled byte ranges in one pass from front to back. At
 * each position the parser first tries to take a complete tag; failing that, it copies one byte or
 * one entity into the text. The small take and skip helpers all shorten the view that they are
 * given, which is how progress is kept. The builder holds the tags that are open, and closes a run
 * before each tag changes them, so a run has one style throughout.
 */
#include "platform/devicetext/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <utility>

#include "platform/core/Text.h"

namespace fennimar {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Counts the ampersand and the semicolon, so "&#x10FFFF;" just fits.
constexpr std::size_t LONGEST_ENTITY = 10;
// Each run's style is worked out from all the open tags, so this bounds that work. Tags opened
// beyond it have no effect.
constexpr std::size_t DEEPEST_NESTING = 64;
constexpr std::size_t COLOUR_DIGITS = 6;

constexpr std::array<std::pair<std::string_view, char32_t>, 6> NAMED_ENTITIES{
    {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}}};

struct Tag {
    std::string name;
    bool closes = false;
    std::map<std::string, std::string> attributes;
};

std::optional<std::uint32_t> wholeNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, base);
    // Digits must fill the whole view: an empty one, a stray character or a value beyond 32 bits
    // gives nothing.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<char32_t> entityValue(std::string_view name) {
    for (const auto& [known, character] : NAMED_ENTITIES) {
        if (name == known) return character;
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool hexadecimal = name.starts_with("#x") || name.starts_with("#X");
    const auto code = hexadecimal ? wholeNumber(name.substr(2), 16) : wholeNumber(name.substr(1), 10);
    // Zero, surrogates and values above the last code point are not characters, so such an entity
    // stays in the text as it was written.
    if (!code || *code == 0 || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) return std::nullopt;
    return *code;
}

/// Moves one byte, or one whole entity, from the front of `source` to the end of `text`.
void copyCharacter(std::string_view& source, std::string& text) {
    if (source.front() == '&') {
        const std::size_t end = source.substr(0, LONGEST_ENTITY).find(';');
        if (const auto character =
                end == std::string_view::npos ? std::nullopt : entityValue(source.substr(1, end - 1))) {
            text += encodeUtf8(*character);
            source.remove_prefix(end + 1);
            return;
        }
    }
    text += source.front();
    source.remove_prefix(1);
}

// Attribute values need this too: an address written with "&amp;" must come out with a plain "&".
std::string resolveEntities(std::string_view source) {
    std::string text;
    while (!source.empty()) copyCharacter(source, text);
    return text;
}

std::string_view takeUntil(std::string_view& source, std::string_view stops) {
    const std::string_view taken = source.substr(0, source.find_first_of(stops));
    source.remove_prefix(taken.size());
    return taken;
}

void skip(std::string_view& source, std::string_view characters) {
    // When nothing else is left the search gives npos, which the minimum turns into the full
    // length.
    source.remove_prefix(std::min(source.find_first_not_of(characters), source.size()));
}

bool take(std::string_view& source, char wanted) {
    if (!source.starts_with(wanted)) return false;
    source.remove_prefix(1);
    return true;
}

std::string takeName(std::string_view& source) {
    // Names come out in lower case, so "<B>" is closed by "</b>" and the comparisons in the
    // builder need only one spelling.
    return toLower(takeUntil(source, " \t\r\n=/<>"));
}

std::string takeValue(std::string_view& source) {
    skip(source, BLANKS);
    if (!take(source, '=')) return {};
    skip(source, BLANKS);
    // A slash does not end an unquoted value, so an address keeps its path.
    if (!source.starts_with('"') && !source.starts_with('\'')) return resolveEntities(takeUntil(source, " \t\r\n<>"));

    const std::string_view quote = source.substr(0, 1);
    source.remove_prefix(1);
    const std::string_view value = takeUntil(source, quote);
    // If the closing quote is absent, the value has swallowed the rest of the source, and the
    // caller then finds no ">" and rejects the whole tag.
    take(source, quote.front());
    return resolveEntities(value);
}

/// Takes a complete tag off the front of `source`, or leaves `source` alone.
std::optional<Tag> takeTag(std::string_view& source) {
    // Work goes on in a copy, and the source moves only once the closing ">" is found. Any earlier
    // return leaves the "<" to be copied as text.
    std::string_view rest = source;
    if (!take(rest, '<')) return std::nullopt;
    Tag tag;
    tag.closes = take(rest, '/');
    tag.name = takeName(rest);
    // Only a letter may begin a name, so "a < b" and "<3" remain text.
    if (tag.name.empty() || tag.name.front() < 'a' || tag.name.front() > 'z') return std::nullopt;

    // Slashes count as blanks here, which lets "<br/>" through. Each round uses up at least one
    // byte, since a lone "=" gives an empty name but is taken with the value.
    for (skip(rest, " \t\r\n/"); !take(rest, '>'); skip(rest, " \t\r\n/")) {
        if (rest.empty() || rest.front() == '<') return std::nullopt;
        // The name needs a statement of its own, because the order in which arguments are
        // evaluated is not fixed and the name must be read before the value. If an attribute is
        // repeated, the first one stays.
        std::string name = takeName(rest);
        tag.attributes.emplace(std::move(name), takeValue(rest));
    }
    source = rest;
    return tag;
}

// Reads at most six hexadecimal digits after an optional "#", and falls back to black when they
// are not a number.
Rgb colourOf(std::string_view value) {
    take(value, '#');
    return wholeNumber(value.substr(0, COLOUR_DIGITS), 16).value_or(0x000000);
}

/// Collects the shown text and cuts it into runs wherever a tag opens or closes.
class Builder {
public:
    std::string& text() { return _result.text; }

    void apply(Tag tag) {
        // This must come before the open tags change, because the text so far belongs to the old
        // style.
        endRun();
        if (tag.name == "br") {
            _result.text += '\n';
        } else if (tag.closes) {
            // Looks from the innermost tag outwards and removes only the match, so in "<b><u></b>"
            // the underline stays open. A closing tag without an opener does nothing.
            const auto opener = std::ranges::find(_open.rbegin(), _open.rend(), tag.name, &Tag::name);
            if (opener != _open.rend()) _open.erase(std::next(opener).base());
        } else if (_open.size() < DEEPEST_NESTING) {
            _open.push_back(std::move(tag));
        }
    }

    StyledText finish() {
        endRun();
        return std::move(_result);
    }

private:
    TextStyle style() const {
        TextStyle style;
        // Goes from the outermost tag to the innermost, so an inner colour or link replaces an
        // outer one.
        for (const auto& [name, closes, attributes] : _open) {
            if (name == "b") style.bold = true;
            if (name == "u") style.underline = true;
            if (name == "a" && attributes.contains("href")) style.link = attributes.at("href");
            if (name == "font" && attributes.contains("color")) style.color = colourOf(attributes.at("color"));
        }
        return style;
    }

    // Records the text added since the last cut, unless it is empty or plain. For "a<b>c</b>" the
    // text is "ac": the first cut finds a plain "a" and adds no run, the second adds a bold run
    // from 1 to 2.
    void endRun() {
        const std::size_t begin = std::exchange(_runBegin, _result.text.size());
        if (begin == _runBegin) return;
        if (TextStyle current = style(); current != TextStyle{}) _result.runs.push_back({begin, _runBegin, current});
    }

    StyledText _result;
    std::vector<Tag> _open;
    std::size_t _runBegin = 0;
};

} // namespace

StyledText parseMarkup(std::string_view markup) {
    Builder builder;
    while (!markup.empty()) {
        if (auto tag = takeTag(markup)) {
            builder.apply(std::move(*tag));
        } else {
            copyCharacter(markup, builder.text());
        }
    }
    return builder.finish();
}

} // namespace fennimar
