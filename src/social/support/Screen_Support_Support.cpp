/*
 * Builds the report form, checks what the player has typed, posts it and reacts to the answer. The
 * constructor makes the topic picker and the description, so that a derived class can change them
 * before initialize() lays out the page. A press on the send button runs the check, then gathers
 * the fields into a ProblemReport. The button stays disabled until an answer or an error comes
 * back, and the fields are emptied only when the report was accepted. Derived classes shape the
 * report through the virtual methods, which send() and onAnswer() call.
 */
#include "social/support/Screen_Support_Support.h"

#include <algorithm>

#include "game/Table.h"
#include "platform/core/Trace.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/text/TextArea.h"
#include "platform/kit/text/TextInput.h"
#include "session/SessionManager.h"
#include "shell/Kernel.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/FormValidation.h"
#include "shell/text/StringData.h"
#include "social/support/ProblemReport.h"
#include "style/Theme.h"
#include "ui/controls/AutoClosePickerList.h"
#include "ui/controls/FallbackButton.h"
#include "ui/controls/KeyboardShift.h"

namespace fennimar {

namespace {

/// Of the page's height.
constexpr double MARGIN = 0.021;
// The tops of the two rows of fields and of the description, as shares of the page's height.
constexpr double FIRST_ROW = 0.05;
constexpr double SECOND_ROW = 0.181;
constexpr double DESCRIPTION_TOP = 0.304;
/// Of a column's width.
constexpr double LABEL_WIDTH = 0.25;

// Serves both as the topic's label and as the text that onTopicChange() compares with, so the two
// cannot drift apart.
constexpr const char* REPORT_USER = "Report User";

void showError(std::string_view messageId) {
    PopupManager::Instance().push(make<Popup_BasicError>(StringData::getString("SUPPORT_VALIDATION_ERROR_TITLE"),
                                                         StringData::getString(messageId)));
}

} // namespace

Screen_Support_Support::Screen_Support_Support()
    : _topicInput(make<AutoClosePickerList>()), _description(make<TextArea>()) {
    _topicInput->setCustomButtonStyleName(Theme::BLACK_TINY_BOLD_LEFT_TEXT_INPUT_PICKER_LIST_BUTTON);
    _topicInput->setCustomItemRendererStyleName(
        Theme::BLACK_TINY_BOLD_LEFT_TEXT_INPUT_PICKER_LIST_DEFAULT_LIST_ITEM_RENDERER);
    // A topic's position is the type of its reports.
    _topicInput->dataProvider().setLabels(
        {"General", "Bad Language", "Chip Selling", "Cheating", "Chip Gift Abuse", "Feedback", REPORT_USER});
}

// Places the fields at the top, the send button in the bottom strip, and gives the description
// what is left between them.
void Screen_Support_Support::initialize() {
    const double margin = MARGIN * height();
    const double sendTop = height() - YoltBasePopup::BUTTON_AREA().height;
    // The description is drawn into a single texture.
    const double formWidth = std::min(width() - 2 * margin, Kernel::maxTextureSize / Kernel::asf);
    // Centres the form where the texture limit makes it narrower than the page: on a page 1200
    // wide with margins of 20, a limit of 1024 wins over 1160, and the form starts at 88.
    const Rect form{(width() - formWidth) / 2, 0, formWidth, sendTop - margin};
    const double descriptionTop = DESCRIPTION_TOP * height();

    addChild(make<KeyboardShift>(*_description));
    addFields(form);
    addChild(_description);
    _description->setPosition(form.x, descriptionTop);
    _description->setSize(form.width, form.bottom() - descriptionTop);
    addSendRow({0, sendTop, width(), height() - sendTop});

    listen(*_topicInput, CHANGE, &Screen_Support_Support::onTopicChange);
    // Called once by hand, as no change has been reported yet. It needs the offender's field and
    // label, which addFields() has made.
    onTopicChange();
}

// Splits the area into two halves, each with a quarter for the label and the rest for the field. A
// form 800 wide gives labels of 100 and fields of 300.
void Screen_Support_Support::addFields(const Rect& area) {
    const double margin = MARGIN * height();
    const double labelWidth = LABEL_WIDTH * area.width / 2;
    const double fieldWidth = area.width / 2 - labelWidth;
    const double left = area.x + labelWidth + margin;
    const double right = area.centre().x + labelWidth;

    _gameId = addInput({left, FIRST_ROW * height()}, fieldWidth);
    _gameId->setText(Table::LastGameId());
    _offender = addInput({right, FIRST_ROW * height()}, fieldWidth);
    _email = addInput({left, SECOND_ROW * height()}, fieldWidth);
    addChild(_topicInput);
    // The picker takes its row and its size from the email field, which must therefore be made
    // first.
    _topicInput->setPosition(right, _email->y());
    _topicInput->setSize(_email->size());

    // Finds the column from the field's own position, so a field has to be placed before its label
    // is added.
    const auto addLabel = [&](std::string_view textId, const Control& field) {
        const bool isLeft = field.x() < right;
        const auto label = addChildAt(
            make<Label>(isLeft ? Theme::REAL_WHITE_SMALL_BOLD_LEFT_LABEL : Theme::REAL_WHITE_SMALL_BOLD_RIGHT_LABEL,
                        StringData::getString(textId)),
            0);
        stretchOver(*label, {field.x() - margin - labelWidth, field.y(), labelWidth, _gameId->height()});
        return label;
    };
    addLabel("GAME_ID", *_gameId);
    _offenderLabel = addLabel("SUPPORT_USER_ID", *_offender);
    addLabel("YOUR_EMAIL", *_email);
    addLabel("TOPIC", *_topicInput);
}

Ref<TextInput> Screen_Support_Support::addInput(Point corner, double inputWidth) {
    auto input = addChild(make<TextInput>(Theme::BLACK_TINY_BOLD_LEFT_TEXT_INPUT));
    input->setWidth(inputWidth);
    place(*input, corner);
    // The handler takes a plain pointer, so that it does not itself hold a reference to the input.
    listen(*input, TextInput::ENTER, [input = input.get()] { input->clearFocus(); });
    return input;
}

void Screen_Support_Support::addSendRow(const Rect& area) {
    const auto row = addChild(make<ButtonPanel>());
    row->setButtons({{
        .label = StringData::getString("SEND"),
        .triggeredHandler = guarded(&Screen_Support_Support::send),
        .name = "send",
    }});
    stretchOver(*row, area);
    // The name must be the one given to the button above, since the panel makes the button and it
    // can only be fetched by name.
    _send = row->getButtonByName("send");
}

void Screen_Support_Support::onDispose() {
    // Tests false when no report was sent or the call is already gone, because the reference is
    // weak.
    if (_request) _request->dispose();
    BaseScreen::onDispose();
}

// Shows the offender's field only for the topic that needs it. With no topic selected it is
// hidden.
void Screen_Support_Support::onTopicChange() {
    const ListItem* topic = _topicInput->selectedItem();
    const bool isAboutAPlayer = topic && topic->label() == REPORT_USER;
    _offenderLabel->setVisible(isAboutAPlayer);
    _offender->setVisible(isAboutAPlayer);
}

// Relies on the order of the labels set in the constructor: "Cheating" is the fourth and gives 3.
int Screen_Support_Support::getTypeValue() const {
    return _topicInput->selectedIndex();
}

// Reports one mistake at a time, the email's before the description's. The views point at
// literals, so they outlive the call.
std::string_view Screen_Support_Support::findMistake() const {
    if (!FormValidation::checkEmail(_email->text())) return "SUPPORT_VALIDATION_EMAIL_ERROR";
    if (!FormValidation::checkProvided(_description->text())) return "SUPPORT_VALIDATION_DESCRIPTION_ERROR";
    return {};
}

// Prefers what stands in the field, then the last game, and at last the room's name, as in "Room
// (No Game)". The field may be empty because the player cleared it or a report was accepted.
std::string Screen_Support_Support::gameId() const {
    if (!_gameId->text().empty()) return _gameId->text();
    return Table::LastGameId().empty() ? Table::LastActiveRoomName() + " (No Game)" : Table::LastGameId();
}

void Screen_Support_Support::send() {
    if (const std::string_view mistake = findMistake(); !mistake.empty()) return showError(mistake);

    const ProblemReport report{
        .type = getTypeValue(),
        .gameId = gameId(),
        .userId = SessionManager::Instance().userId(),
        .email = _email->text(),
        .description = _description->text() + getExtraDescription(),
        .offendingId = _offender->text(),
    };
    // Keeps a second report from being sent while this one is under way. Both outcomes enable the
    // button again.
    _send->setEnabled(false);
    _request = report.post(guarded(&Screen_Support_Support::onAnswer),
                           guarded([this](const WebError& error) { onNotSent(error.text); }));
}

// An answer other than ACCEPTED counts as a failure, with the answer itself as the reason.
void Screen_Support_Support::onAnswer(const std::string& answer) {
    if (answer != ProblemReport::ACCEPTED) return onNotSent(answer);
    for (const auto& input : {_gameId, _offender, _email}) input->setText("");
    _description->setText("");
    _send->setEnabled(true);
    // Comes last, so the form is already reset when a derived class acts on the success.
    handleMessageSent();
}

// Leaves the fields as they are, so the player can try again. The reason goes to the trace only,
// and the player sees a general message.
void Screen_Support_Support::onNotSent(const std::string& reason) {
    trace("Screen_Support_Support: the report was not sent: {}", reason);
    _send->setEnabled(true);
    showError("SUPPORT_MESSAGE_NOT_SENT");
}

} // namespace fennimar
