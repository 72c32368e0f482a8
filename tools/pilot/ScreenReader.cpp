/*
 * Takes a flat list of what shows on the stage and answers questions about it. The constructor
 * walks the display tree with `read`, which enters a parent before its children and siblings in
 * their order, so later entries lie further up and `find` searches from the back. Texts are stored
 * with their white space evened out, and wanted texts get the same treatment before they are
 * compared. The entries point to live display objects, which the reader does not own.
 */
#include "tools/pilot/ScreenReader.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "platform/core/Text.h"
#include "platform/display/Stage.h"

namespace fennimar {

namespace {

constexpr double FAINTEST_SEEN = 0.01;

std::string withSingleBlanks(std::string_view text) {
    std::string spaced = replaceAll(text, "\u00A0", " ");
    // The byte is taken as unsigned because the bytes of a UTF-8 character beyond ASCII can be
    // negative as `char` and would then pass for control characters.
    std::ranges::replace_if(
        spaced, [](unsigned char byte) { return byte < ' '; }, ' ');
    auto words = split(spaced, ' ');
    // Neighbouring blanks leave empty pieces. Without them "Play \n now" becomes "Play now", and
    // blanks at both ends go as well.
    std::erase(words, "");
    return join(words, " ");
}

bool isText(const Sighting& sighting, std::string_view wanted) {
    return sighting.text == wanted;
}

bool isPicture(const Sighting& sighting, std::string_view wanted) {
    // The slash keeps the match to whole path parts: "coin" finds "items/coin" but not
    // "items/goldcoin".
    return sighting.picture == wanted || sighting.picture.ends_with(fmt::format("/{}", wanted));
}

bool holdsWords(const Sighting& sighting, std::string_view wanted) {
    const std::string& text = sighting.text;
    const auto isInWord = [&](std::size_t at) {
        return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
    };
    // A place cuts a word when there is a letter or digit on both sides of it.
    const auto cutsWord = [&](std::size_t at) { return at > 0 && isInWord(at - 1) && isInWord(at); };
    // Goes on after a match that cuts a word: in "Start art", "art" is refused at 2 and accepted
    // at 6.
    for (auto at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
        if (!cutsWord(at) && !cutsWord(at + wanted.size())) return true;
    }
    return false;
}

} // namespace

ScreenReader::ScreenReader() {
    Stage& root = stage();
    root.prepareToDraw();
    // The screen's rectangle brought back into stage coordinates, in which the bounds of objects
    // are compared with it.
    const Rect screen = root.toScreen().inverted().apply(Rect::ofSize(root.screenSize()));
    for (const auto& child : root.children()) read(*child, screen, 0);
}

ScreenReader::ScreenReader(const DisplayObject& within) : ScreenReader() {
    // Everything is read first and filtered afterwards, so masks and hidden parents outside
    // `within` still have their effect. Depths still count from the stage.
    std::erase_if(_sightings, [&](const Sighting& sighting) { return !within.contains(sighting.object); });
}

void ScreenReader::read(DisplayObject& object, Rect clip, int depth) {
    // Returning here leaves out everything inside the object as well.
    if (!object.isVisible() || object.alpha() < FAINTEST_SEEN || object.isMask()) return;
    // `clip` is a copy, so the mask narrows it for this object and what it holds, but not for its
    // siblings.
    if (object.mask()) clip = clip.intersection(object.mask()->stageBounds());

    // A control's parts may reach beyond its own bounds, so its children are read even when it is out of sight.
    const std::size_t index = _sightings.size();
    const Rect shown = clip.intersection(object.stageBounds());
    _sightings.push_back({&object, withSingleBlanks(object.shownText()), object.shownPicture(), shown, depth});
    if (const auto* sprite = as<Sprite>(&object)) {
        // Walks a copy of the list, so that a change to the children during the reading cannot
        // upset the loop.
        for (const auto& child : std::vector(sprite->children())) read(*child, clip, depth + 1);
    }
    // An object out of sight is dropped only if nothing inside it was kept. Otherwise it stays,
    // with empty bounds, as the parent that `tree` indents its children under.
    if (shown.isEmpty() && _sightings.size() == index + 1) _sightings.pop_back();
}

std::vector<std::string> ScreenReader::texts() const {
    std::vector<std::string> texts;
    for (const Sighting& sighting : _sightings) {
        if (!sighting.text.empty()) texts.push_back(sighting.text);
    }
    return texts;
}

std::optional<Sighting> ScreenReader::find(std::string_view wanted) const {
    const std::string words = withSingleBlanks(wanted);
    // An empty text would equal that of the first object without one.
    if (words.empty()) return std::nullopt;
    // The kind of match counts for more than the height: an exact text at the bottom wins over a
    // picture or a longer text above it.
    for (const auto matches : {isText, isPicture, holdsWords}) {
        for (const auto& sighting : std::views::reverse(_sightings)) {
            if (matches(sighting, words)) return sighting;
        }
    }
    return std::nullopt;
}

int ScreenReader::count(std::string_view wanted) const {
    const std::string words = withSingleBlanks(wanted);
    const auto matches = [&](const Sighting& sighting) {
        // Whole words within a longer text do not count here, unlike in `find`. An object that
        // matches by both text and picture counts once.
        return isText(sighting, words) || isPicture(sighting, words);
    };
    return static_cast<int>(std::ranges::count_if(_sightings, matches));
}

std::string ScreenReader::summary() const {
    // Names each picture once, in alphabetical order, whereas texts keep their order and
    // repetitions. The views point into `_sightings`, which does not change here.
    std::set<std::string_view> pictures;
    for (const Sighting& sighting : _sightings) {
        if (!sighting.picture.empty()) pictures.insert(sighting.picture);
    }
    std::string quoted;
    for (const std::string& text : texts()) quoted += fmt::format(" \"{}\"", text);
    return fmt::format("Texts on screen:{}\nPictures on screen: {}", quoted, fmt::join(pictures, " "));
}

std::string ScreenReader::tree() const {
    std::string lines;
    for (const auto& [object, text, picture, bounds, depth] : _sightings) {
        lines += std::string(2 * static_cast<std::size_t>(depth), ' ') + object->className();
        if (!text.empty()) lines += fmt::format(" \"{}\"", text);
        if (!picture.empty()) lines += fmt::format(" [{}]", picture);
        lines += fmt::format(" {:.1f},{:.1f} {:.1f}x{:.1f}\n", bounds.x, bounds.y, bounds.width, bounds.height);
    }
    return lines;
}

} // namespace fennimar
