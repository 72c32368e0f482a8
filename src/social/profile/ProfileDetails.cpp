/*
 * Shows a player's details as pairs of label and text field, and on the own page sends edits as
 * one "sCPD" command when the view is disposed of. The DETAILS table drives the fields, the
 * reading and the sending, and an entry's index is also its place in _inputs and _stored. show()
 * has to run before anything can be saved, because it records what edits are compared with.
 */
#include "social/profile/ProfileDetails.h"

#include <array>

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/text/TextInput.h"
#include "session/ServerConnection.h"
#include "shell/text/ProfanityUtil.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

// Of the height that each detail has.
constexpr double LABEL_HEIGHT = 0.42;

struct Detail {
    std::string_view labelId;
    /// Its names in "rPID" and in "sCPD".
    std::string_view key;
    // The two names differ: the age is read from "age" but sent as "AgeValue".
    std::string_view parameter;
    bool isNumber = false;
};

// The order here is the order on screen. A new entry gets its field, is read and is sent without
// further code.
constexpr auto DETAILS = std::to_array<Detail>({
    {"AGE", "age", "AgeValue", true},
    {"GENDER", "gender", "GenderValue"},
    {"STATUS", "status", "StatusValue"},
    {"LOCATION", "city", "CityValue"},
    {"LIKES", "likes", "LikesValue"},
});

std::string notSet() {
    return StringData::getString("PROFILE_INFO_NOT_SET");
}

// The placeholder counts as empty, so it is never sent as a value.
std::string valueIn(const TextInput& input) {
    return input.text() == notSet() ? "" : input.text();
}

/// "Not set" stands in for no value, but must not get in the way of typing.
void showValue(TextInput& input, const std::string& value) {
    input.setText(value.empty() && !input.hasFocus() ? notSet() : value);
}

} // namespace

ProfileDetails::ProfileDetails(bool isYou, const Rect& area) : _isYou(isYou) {
    // An area 500 high gives each detail 100: 42 for the label and 58 for the input.
    Rect field{area.x, area.y, area.width, area.height / countOf(DETAILS)};
    for (const Detail& detail : DETAILS) {
        addField(detail.labelId, field);
        if (detail.isNumber) _inputs.back()->setRestriction("0-9");
        field.y += field.height;
    }
}

void ProfileDetails::addField(std::string_view labelId, const Rect& area) {
    const double labelHeight = LABEL_HEIGHT * area.height;
    const auto label = addChild(make<Label>(Theme::BLUE_TINY_BOLD_LEFT_LABEL, StringData::getString(labelId)));
    stretchOver(*label, {area.x, area.y, area.width, labelHeight});

    // The reference is to the input itself and not to its slot in the vector, so the listeners'
    // captures survive the vector's growth.
    TextInput& input = *_inputs.emplace_back(addChild(make<TextInput>(Theme::BLACK_TINY_BOLD_LEFT_TEXT_INPUT)));
    input.setEnabled(_isYou);
    // Without its box, the text lines up with the label.
    if (!_isYou) input.setPaddingLeft(0);
    stretchOver(input, {area.x, area.y + labelHeight, area.width, area.height - labelHeight});
    showValue(input, "");

    // Enter only leaves the field; nothing is sent until disposal.
    listen(input, TextInput::ENTER, [&input] { input.clearFocus(); });
    // On entry an unset field loses its placeholder, and on leaving it gets it back if nothing was
    // typed.
    for (const auto& event : {TextInput::FOCUS_IN, TextInput::FOCUS_OUT}) {
        listen(input, event, [&input] {
            if (valueIn(input).empty()) showValue(input, "");
        });
    }
}

void ProfileDetails::show(const Json& values) {
    for (std::size_t index = 0; index < DETAILS.size(); ++index) {
        showValue(*_inputs[index], values[DETAILS[index].key].text());
    }
    // Read back from the inputs, so that a change an input itself makes to a text would not pass
    // for an edit.
    _stored = typed();
}

std::vector<std::string> ProfileDetails::typed() const {
    std::vector<std::string> values;
    values.reserve(_inputs.size());
    for (const auto& input : _inputs) values.push_back(valueIn(*input));
    return values;
}

void ProfileDetails::saveChanges() const {
    // The command replaces all five, so one sent before they are known would wipe those that were not typed.
    const std::vector<std::string> values = typed();
    // _stored has no elements before show() and one per detail after it, even if all are blank, so
    // empty means unknown here and not unset.
    if (_stored.empty() || values == _stored) return;

    Json params = Json::object();
    for (std::size_t index = 0; index < DETAILS.size(); ++index) {
        const Detail& detail = DETAILS[index];
        params.set(detail.parameter, detail.isNumber ? Json(toInteger(values[index]))
                                                     : Json(ProfanityUtil::makeStringSafe(values[index])));
    }
    sendToZone("sCPD", params);
}

void ProfileDetails::onDispose() {
    // Saving comes before the base class's disposal because it still reads the inputs.
    if (_isYou && ServerConnection::instanceExists()) saveChanges();
    Sprite::onDispose();
}

} // namespace fennimar
