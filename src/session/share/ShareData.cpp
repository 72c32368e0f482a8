/*
 * Turns the fields of a share into a link of the form prefix/key/value/key/value. Each kind of
 * share only supplies its prefix and its named fields, and getLink() does the cutting, cleaning
 * and encoding for them all.
 */
#include "session/share/ShareData.h"

#include "platform/core/Text.h"
#include "shell/Config.h"
#include "shell/text/StringUtil.h"

namespace fennimar {

namespace {

// Turns each run of white space into one blank, at the ends too: "  a\n\tb" becomes " a b".
std::string withSingleBlanks(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\r";
    std::string result;
    for (const char character : text) {
        if (WHITE_SPACE.find(character) == std::string_view::npos) {
            result += character;
        } else if (!result.ends_with(' ')) {
            result += ' ';
        }
    }
    return result;
}

/// The share pages decode twice, and the two passes leave different characters as they are.
std::string encode(std::string_view text) {
    // A blank becomes "%20" here and "%2520" in the second pass. A slash becomes "%252F", so a
    // value cannot be mistaken for two parts of the path.
    const std::string once = percentEncode(StringUtil::stripHTML(withSingleBlanks(text)), "-_.!~*'()");
    return percentEncode(once, "@*_+-./");
}

} // namespace

std::string ShareData::getLink(std::string_view baseUrl) const {
    // The prefixes have no leading slash, so the base address must end with one.
    std::string link = std::string(baseUrl) + _linkPrefix;
    for (const auto& [key, value] : _data.fields()) {
        // The value is cut before it is encoded, so the limit counts plain characters and no
        // escape is split. The encoded part can be longer than the limit. A title "A b" adds
        // "/title/A%2520b".
        link += "/" + encode(key) + "/" + encode(firstCharacters(value, MAX_CONTENT_LENGTH));
    }
    return link;
}

GenericShareData::GenericShareData(const std::string& title, const std::string& description)
    : ShareData("share/generic", {{"title", title}, {"description", description}}) {}

AwardShareData::AwardShareData(const std::string& userName, const std::string& achievementName, int achievementIndex)
    : ShareData("share/award", {{"userName", userName},
                                {"achievementName", achievementName},
                                {"achievementIndex", std::to_string(achievementIndex)}}) {}

// The caption is stored under "message", the key that caption() reads it back from.
ScreenshotShareData::ScreenshotShareData(const std::string& fileName, const std::string& caption)
    : ShareData("share/screenshot", {{"fileName", fileName}, {"message", caption}}) {}

std::string ScreenshotShareData::url() const {
    // Uses the stored name whole, without the cut and the encoding of getLink().
    return Config::BASE_URL + data().text("fileName");
}

BonusCardShareData::BonusCardShareData(const std::string& bonusCardId, const std::string& bonusCardFace,
                                       const std::string& bonusCardName)
    : ShareData("share/bonuscard",
                {{"bonusCardId", bonusCardId}, {"bonusCardFace", bonusCardFace}, {"bonusCardName", bonusCardName}}) {}

} // namespace fennimar
