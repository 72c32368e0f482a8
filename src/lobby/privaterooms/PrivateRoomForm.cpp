/*
 * Lays out the fields for a private room's name, buy-ins and blinds, and turns them into the JSON
 * that the server judges. The name is tested here for banned words; the other rules come back from
 * the server as codes, which the table of faults maps to a message and to one of three error
 * labels. Positions are fractions of the page's height, multiplied out once in the constructor.
 * The form does not edit amounts itself: a tap on one is dispatched to the owner with the button
 * concerned.
 */
#include "lobby/privaterooms/PrivateRoomForm.h"

#include <algorithm>

#include "lobby/privaterooms/ChipValueButton.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/text/TextInput.h"
#include "shell/Kernel.h"
#include "shell/text/ProfanityUtil.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 20;
constexpr Size BOX_BORDERS{1.0 / 9, 1.0 / 9};

// Fractions of the page's height.
constexpr double BOX_WIDTH = 0.562;
constexpr double FIELD_WIDTH = 0.522;
constexpr double FIELD_HEIGHT = 0.066;
constexpr double AMOUNT_WIDTH = 0.256;
constexpr double NAME_CAPTION_TOP = 0.025;
constexpr double FIELD_TOP = 0.083;
constexpr double NAME_ERROR_TOP = 0.158;
constexpr double FIRST_RULE_TOP = 0.21;
constexpr double SECOND_RULE_TOP = 0.305;
constexpr double BUY_INS_TOP = 0.415;
constexpr double BLINDS_TOP = 0.688;
// The same, from the top of a range.
constexpr double AMOUNT_CAPTION_TOP = 0.05;
constexpr double AMOUNT_TOP = 0.103;
constexpr double RANGE_ERROR_TOP = 0.222;

enum class Group { NAME, BUY_INS, BLINDS };

struct Fault {
    std::string_view code;
    Group group;
    std::string_view messageId;
};

// Each server code belongs to one group, and the group decides which label shows the message. A
// code without a row here is skipped by showFirstError(), so a new code stays unseen until it gets
// one.
constexpr Fault FAULTS[] = {
    {"roomNameNotSet", Group::NAME, "CREATE_PRIVATE_ROOM_INVALID_TABLE_NOT_SET"},
    {"roomNameTooLong", Group::NAME, "CREATE_PRIVATE_ROOM_INVALID_TABLE_TOO_LONG"},
    {"buyinMinNotSet", Group::BUY_INS, "CREATE_PRIVATE_ROOM_INVALID_BUYIN_MIN_NOT_SET"},
    {"buyinMinHigherThanMax", Group::BUY_INS, "CREATE_PRIVATE_ROOM_INVALID_BUYIN_MIN_TOO_HIGH"},
    {"buyinMaxNotSet", Group::BUY_INS, "CREATE_PRIVATE_ROOM_INVALID_BUYIN_MAX_NOT_SET"},
    {"blindMinNotSet", Group::BLINDS, "CREATE_PRIVATE_ROOM_INVALID_BLIND_MIN_NOT_SET"},
    {"blindMinHigherThanMax", Group::BLINDS, "CREATE_PRIVATE_ROOM_INVALID_BLIND_MIN_TOO_HIGH"},
    {"blindMaxNotSet", Group::BLINDS, "CREATE_PRIVATE_ROOM_INVALID_BLIND_MAX_NOT_SET"},
    {"blindMaxHigherThanBuyin", Group::BLINDS, "CREATE_PRIVATE_ROOM_INVALID_BLIND_MAX_TOO_LOW"},
};

void showError(Label& label, std::string_view messageId) {
    label.setText(StringData::getString(messageId));
    label.setVisible(true);
}

// The order of the server's codes decides, not that of FAULTS. With blindMaxNotSet before
// blindMinNotSet, the BLINDS label shows the message for blindMaxNotSet and the other is passed
// over. Without a code of the group the label is left as it was, so old errors must be hidden
// beforehand.
void showFirstError(Label& label, Group group, const Json& codes) {
    for (const Json& code : codes.items()) {
        const auto* fault = std::ranges::find(FAULTS, code.text(), &Fault::code);
        if (fault != std::end(FAULTS) && fault->group == group) return showError(label, fault->messageId);
    }
}

} // namespace

PrivateRoomForm::PrivateRoomForm(double pageHeight) : _pageHeight(pageHeight) {
    const auto box = Kernel::texture(Resource::GFX_PRIVATE_ROOM_OPTIONS_BG);
    // The box is scaled to a width of BOX_WIDTH times the page's height, and its height follows
    // from the texture's proportions.
    addChild(nineSlice(box, Rect::ofSize(box->size() * (BOX_WIDTH * pageHeight / box->width())), BOX_BORDERS));

    addLabel(Theme::BLUE_MEDIUM_BOLD_LABEL, StringData::getString("TABLE_NAME"), NAME_CAPTION_TOP, BOX_WIDTH);
    // The name field has to exist before the ranges are added, because addAmount() takes its
    // horizontal positions from the field's bounds.
    addNameField();
    _nameError = addErrorLabel(NAME_ERROR_TOP);
    addLabel(Theme::WHITE_MEDIUM_LABEL_TIGHT, StringData::getString("PRIVATE_ROOM_RULE_1"), FIRST_RULE_TOP,
             FIELD_WIDTH);
    addLabel(Theme::WHITE_MEDIUM_LABEL_TIGHT, StringData::getString("PRIVATE_ROOM_RULE_2"), SECOND_RULE_TOP,
             FIELD_WIDTH);
    _buyIns = addRange(BUY_INS_TOP, "SET_BUY_IN", "SET_MIN_BUY_IN", "SET_MAX_BUY_IN");
    _blinds = addRange(BLINDS_TOP, "SET_BLINDS", "SET_MIN_BLIND", "SET_MAX_BLIND");
}

void PrivateRoomForm::addNameField() {
    _name = addChild(make<TextInput>());
    _name->setRestriction("A-Za-z0-9 ");
    _name->setMaxChars(MAX_NAME_LENGTH);
    _name->setSize(Size{FIELD_WIDTH, FIELD_HEIGHT} * _pageHeight);
    place(*_name, Point{BOX_WIDTH / 2, FIELD_TOP} * _pageHeight, Anchor::TOP);
    // Enter gives early feedback only; the name is tested again when the page sends the form.
    listen(*_name, TextInput::ENTER, [this] {
        checkName();
        _name->clearFocus();
    });
}

PrivateRoomForm::Range PrivateRoomForm::addRange(double top, std::string_view captionId, std::string_view minPromptId,
                                                 std::string_view maxPromptId) {
    addLabel(Theme::BLUE_MEDIUM_BOLD_LABEL, StringData::getString(captionId), top, FIELD_WIDTH);
    // The offsets within a range are added to its top: the error of the buy-ins sits at 0.415 +
    // 0.222 = 0.637 of the page's height, that of the blinds at 0.688 + 0.222 = 0.91.
    return {addAmount(top, Anchor::TOP_LEFT, "MIN", minPromptId), addAmount(top, Anchor::TOP_RIGHT, "MAX", maxPromptId),
            addErrorLabel(top + RANGE_ERROR_TOP)};
}

Ref<ChipValueButton> PrivateRoomForm::addAmount(double top, Anchor side, std::string_view captionId,
                                                std::string_view promptId) {
    auto button = addChild(make<ChipValueButton>(StringData::getString(promptId)));
    button->setWidth(AMOUNT_WIDTH * _pageHeight);
    // Lines the button up with the left or right edge of the name field. Two widths of 0.256 in a
    // field of 0.522 leave a gap of 0.01 between them, so a wider AMOUNT_WIDTH soon makes them
    // overlap.
    place(*button, {_name->bounds().at(side).x, (top + AMOUNT_TOP) * _pageHeight}, side);
    // The handler captures a plain pointer, so that the button's own listener does not hold a Ref
    // to the button.
    listen(*button, Button::TRIGGERED, [this, amount = button.get()] { dispatch(AMOUNT_TRIGGERED, amount); });

    // addLabel() centres the caption in the box, so it is then moved over its button, whose width
    // it shares.
    addLabel(Theme::BLUE_LARGE_LABEL_TIGHT, StringData::getString(captionId), top + AMOUNT_CAPTION_TOP, AMOUNT_WIDTH)
        ->setX(button->x());
    return button;
}

Ref<Label> PrivateRoomForm::addLabel(std::string_view style, const std::string& text, double top, double width) {
    auto label = addChild(make<Label>(style, text));
    label->setTouchable(false);
    label->setWidth(width * _pageHeight);
    place(*label, Point{BOX_WIDTH / 2, top} * _pageHeight, Anchor::TOP);
    return label;
}

Ref<Label> PrivateRoomForm::addErrorLabel(double top) {
    auto label = addLabel(Theme::RED_SMALL_TIGHT_LABEL, "", top, BOX_WIDTH);
    label->setVisible(false);
    return label;
}

bool PrivateRoomForm::checkName() {
    // The field takes no asterisk, so one that comes back masks a banned word. Nor does it take too long a name.
    const bool isClean = !fennimar::contains(ProfanityUtil::makeStringSafe(_name->text()), "*");
    // Hidden before the verdict is shown, so that a corrected name also clears an earlier message,
    // be it from here or from the server.
    _nameError->setVisible(false);
    if (!isClean) showError(*_nameError, "INVALID_TABLE_NAME_PROFANITY");
    return isClean;
}

// The amounts go out unchecked: a minimum above its maximum is sent as it stands, and comes back
// as a code for showErrors().
Json PrivateRoomForm::terms() const {
    return Json::object({
        {"roomName", _name->text()},
        {"buyinMin", _buyIns.min->realValue()},
        {"buyinMax", _buyIns.max->realValue()},
        {"blindMin", _blinds.min->realValue()},
        {"blindMax", _blinds.max->realValue()},
    });
}

void PrivateRoomForm::hideErrors() {
    for (const auto& label : {_nameError, _buyIns.error, _blinds.error}) label->setVisible(false);
}

void PrivateRoomForm::showErrors(const Json& codes) {
    showFirstError(*_nameError, Group::NAME, codes);
    showFirstError(*_buyIns.error, Group::BUY_INS, codes);
    showFirstError(*_blinds.error, Group::BLINDS, codes);
}

} // namespace fennimar
