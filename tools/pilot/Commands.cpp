/*
 * Turns a line of text into a call on the pilot. `obey` takes the first word as the name of a
 * command and looks it up in `COMMANDS`; the function found there takes its arguments from the
 * same `Words`, which moves on as it is read. Arguments must therefore be taken in the order in
 * which they are written, and whatever remains afterwards is an error.
 */
#include "tools/pilot/Commands.h"

#include <functional>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/ScreenReader.h"

namespace fennimar {

const std::string_view COMMAND_HELP =
    R"(  wait TEXT [SECONDS]   tap TEXT | tap X Y   drag X1 Y1 X2 Y2   type TEXT   key NAME   sleep SECONDS
  shot FILE.png         tree                 background         foreground  link URL

TEXT is in double quotes and matches a visible text or picture name, topmost first. X and Y are fractions of the stage.)";

namespace {

constexpr double USUAL_WAIT = 30;

/// The words of a line, taken one by one. Within double quotes a backslash protects the next character.
class Words {
public:
    explicit Words(std::string_view line) : _rest{std::string(line)} {}

    // Skips blanks first, so blanks at the end of a line do not count as another argument.
    bool atEnd() { return (_rest >> std::ws).eof(); }
    bool atQuote() { return !atEnd() && _rest.peek() == '"'; }

    std::string text() {
        std::string word;
        // Without an opening quote this reads up to the next blank. Extraction fails at the end of
        // the line or when a quote is never closed.
        if (!(_rest >> std::quoted(word))) throw std::runtime_error("An argument or a closing quote is missing.");
        return word;
    }

    double number() {
        const std::string word = text();
        if (const auto value = parseNumber(word)) return *value;
        // Also met by `tap Play`: without a quote the word is taken for a coordinate, hence the
        // hint.
        throw std::runtime_error(fmt::format("A number was expected, not {}; a text goes in double quotes.", word));
    }

    Point point() {
        // Taken in a statement of its own, since C++ leaves open which argument of a call is
        // evaluated first; X and Y could otherwise change places.
        const double across = number();
        return Pilot::at(across, number());
    }

private:
    std::istringstream _rest;
};

void wait(Pilot& pilot, Words& words) {
    const std::string wanted = words.text();
    pilot.waitFor(wanted, words.atEnd() ? USUAL_WAIT : words.number());
}

void drag(Pilot& pilot, Words& words) {
    // Read before the call for the same reason as in `Words::point`: the start comes first on the
    // line.
    const Point from = words.point();
    pilot.drag(from, words.point());
}

// Only `tap` chooses by the look of its argument: `tap "OK"` waits for a text, while `tap 0.5 0.5`
// touches the middle of the stage.
const std::map<std::string_view, void (*)(Pilot&, Words&)> COMMANDS = {
    {"wait", wait},
    {"tap", [](Pilot& pilot, Words& words) { words.atQuote() ? pilot.tap(words.text()) : pilot.tap(words.point()); }},
    {"drag", drag},
    {"type", [](Pilot& pilot, Words& words) { pilot.type(words.text()); }},
    {"key", [](Pilot& pilot, Words& words) { pilot.key(words.text()); }},
    {"sleep", [](Pilot& pilot, Words& words) { pilot.wait(words.number()); }},
    {"shot", [](Pilot&, Words& words) { Pilot::shot(words.text()); }},
    {"tree", [](Pilot&, Words&) { fmt::print("{}", ScreenReader().tree()); }},
    {"background", [](Pilot& pilot, Words&) { pilot.background(); }},
    {"foreground", [](Pilot& pilot, Words&) { pilot.foreground(); }},
    {"link", [](Pilot& pilot, Words& words) { pilot.link(words.text()); }},
};

} // namespace

void obey(Pilot& pilot, std::string_view line) {
    Words words(line);
    // A comment is recognised before any word is taken, so it may hold unpaired quotes.
    if (words.atEnd() || trim(line).starts_with('#')) return;
    const auto command = COMMANDS.find(words.text());
    if (command == COMMANDS.end()) throw std::runtime_error("There is no such command; run with --help to see them.");
    command->second(pilot, words);
    // Checked only now because each command knows for itself how many words it takes, and `wait`
    // may take one or two. The command has already been carried out by then.
    if (!words.atEnd()) throw std::runtime_error("There are too many arguments; a text goes in double quotes.");
}

} // namespace fennimar
