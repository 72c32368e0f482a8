/*
 * Records when and where the connection was lost, then offers to reconnect or to send a report.
 * The report opens in a second popup on top of this one. Its success event comes back here, closes
 * that popup and marks the button as done, while the reconnect button stays usable.
 */
#include "session/pushes/Popup_GameDisconnect.h"

#include <fmt/chrono.h>

#include "platform/core/CallStack.h"
#include "platform/runtime/Timers.h"
#include "session/pushes/Popup_SupportDisconnect.h"
#include "session/states/State_AutoLogin.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

constexpr const char* SEND_REPORT = "sendReport";

// Kept per run and not in the popup, so that the static getters need no popup to read from. Each
// new loss overwrites the one before.
struct LastLoss {
    std::string time;
    std::string stackTrace;
};

std::string utcNow() {
    // Whole seconds only: 1500 milliseconds become 1, shown as "1970-01-01 00:00:01 UTC".
    const std::time_t seconds = timers().epochMilliseconds() / 1000;
    return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(seconds));
}

} // namespace

Popup_GameDisconnect::Popup_GameDisconnect()
    : BaseMessagePopup(StringData::getString("GAME_DISCONNECT_POPUP_TITLE"),
                       StringData::getString("GAME_DISCONNECT_POPUP_MESSAGE")) {
    // Taken in the constructor, so the popup has to be made at the moment of the loss. Made later,
    // it would record a later time and an unrelated call stack.
    perRun<LastLoss>() = {utcNow(), callStack()};
    setShowClose(false);
    setButtons({
        {.label = StringData::getString("GAME_DISCONNECT_POPUP_RECONNECT_BUTTON"),
         .triggeredHandler = State_AutoLogin::enter},
        {.label = StringData::getString("GAME_DISCONNECT_POPUP_SEND_REPORT_BUTTON"),
         .triggeredHandler = guarded(&Popup_GameDisconnect::openReport),
         .name = SEND_REPORT},
    });
}

const std::string& Popup_GameDisconnect::disconnectTime() {
    return perRun<LastLoss>().time;
}

const std::string& Popup_GameDisconnect::stackTrace() {
    return perRun<LastLoss>().stackTrace;
}

void Popup_GameDisconnect::openReport() {
    const auto report = make<Popup_SupportDisconnect>();
    // The listener is in place before the popup is shown. It captures a plain reference to the
    // report, which onReportSent() needs in order to close that very popup.
    listen(*report, Popup_SupportDisconnect::REPORT_SENT_SUCCESS, [this, &report = *report] { onReportSent(report); });
    PopupManager::Instance().push(report);
}

void Popup_GameDisconnect::onReportSent(BasePopup& report) {
    FallbackButton* button = _buttons->getButtonByName(SEND_REPORT);
    // The button stays disabled from here on, so one disconnect popup leads to one accepted report
    // at most.
    button->setEnabled(false);
    button->setLabel(StringData::getString("GAME_DISCONNECT_POPUP_REPORT_SENT"));
    PopupManager::Instance().pop(&report);
}

} // namespace fennimar
