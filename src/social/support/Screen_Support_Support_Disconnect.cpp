/*
 * Adapts the report form to lost connections by overriding its hooks, while layout and sending
 * stay with the base class.
 */
#include "social/support/Screen_Support_Support_Disconnect.h"

#include "platform/kit/text/TextArea.h"
#include "session/pushes/Popup_GameDisconnect.h"
#include "session/pushes/Popup_SupportDisconnect.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/StringData.h"
#include "shell/text/Utf16.h"
#include "social/support/ProblemReport.h"
#include "ui/controls/AutoClosePickerList.h"

namespace fennimar {

namespace {

// In UTF-16 units: an accented letter in one code point counts once, an emoji outside the basic
// plane twice.
constexpr std::size_t SHORTEST_DESCRIPTION = 30;

} // namespace

// The base constructor has already filled the picker, and this replaces its topics.
Screen_Support_Support_Disconnect::Screen_Support_Support_Disconnect() {
    _topicInput->dataProvider().setLabels({"Disconnect"});
}

// The only topic has position 0, which in the base form means "General", so the type is fixed
// here.
int Screen_Support_Support_Disconnect::getTypeValue() const {
    return ProblemReport::DISCONNECT;
}

std::string Screen_Support_Support_Disconnect::getExtraDescription() const {
    return "<br/>\n<br/>\n" + Popup_GameDisconnect::disconnectTime() + "<br/>\n" + Popup_GameDisconnect::stackTrace();
}

// The base form's mistakes come first. With those settled, 29 units are refused and 30 pass.
std::string_view Screen_Support_Support_Disconnect::findMistake() const {
    const std::string_view mistake = Screen_Support_Support::findMistake();
    const bool isTooShort = toUtf16(_description->text()).size() < SHORTEST_DESCRIPTION;
    return mistake.empty() && isTooShort ? "SUPPORT_VALIDATION_DISCONNECT_DESCRIPTION_ERROR" : mistake;
}

void Screen_Support_Support_Disconnect::handleMessageSent() {
    PopupManager::Instance().push(make<Popup_BasicError>(StringData::getString("SUPPORT_SUPPORT_TITLE"),
                                                         StringData::getString("SUPPORT_MESSAGE_SENT")));
    bubble(Popup_SupportDisconnect::REPORT_SENT_SUCCESS);
}

} // namespace fennimar
