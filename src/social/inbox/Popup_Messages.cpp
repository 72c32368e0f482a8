/*
 * Sorts the inbox's messages into folders, one for each tab, and keeps the tabs in step with the
 * server. The constructor asks for the list; its reply refills the folders, renews the counts on
 * the tabs and hands the shown folder's messages to the open page. The replies that report a
 * change ask for the list again, so the folders change only through a fresh list.
 */
#include "social/inbox/Popup_Messages.h"

#include <algorithm>

#include <fmt/core.h>

#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "social/inbox/Screen_Messages_MessageList.h"

namespace fennimar {

namespace {

/// What accepting a message has brought.
struct Acceptance {
    explicit Acceptance(const Reply& reply) : kind(reply.text(2)), amount(reply.number(3)), buddyName(reply.text(4)) {}

    std::string kind;
    double amount;
    std::string buddyName;
};

void tell(std::string_view messageId, const std::string& value) {
    PopupManager::Instance().push(
        make<Popup_BasicError>(StringData::getString("MESSAGE_ACCEPT_TITLE"), StringData::getString(messageId, value)));
}

// Only a gift refreshes the player's cash and elite expiry. A kind other than these three shows no
// popup.
void onAccepted(const Acceptance& accepted) {
    if (accepted.kind == "gift") {
        UserData::Instance().refreshCash();
        UserData::Instance().refreshEliteExpire();
        tell("MESSAGE_ACCEPT_GIFT", MoneyUtil::getShortenedCashString(accepted.amount));
    } else if (accepted.kind == "win") {
        tell("MESSAGE_ACCEPT_WIN", MoneyUtil::getShortenedCashString(accepted.amount));
    } else if (accepted.kind == "friend") {
        tell("MESSAGE_ACCEPT_FRIEND", accepted.buddyName);
    }
}

} // namespace

Popup_Messages::Popup_Messages() {
    using enum MessageType;
    // Filled before the tabs are made and not resized afterwards: the tabs' handlers and
    // _shownFolder point at the elements, and would dangle if the vector moved them.
    _folders = {
        {"promos", StringData::getString("MESSAGES_PROMOS_TITLE"), {SYSTEM}},
        {"requests", StringData::getString("MESSAGES_REQUESTS_TITLE"), {CHIP_GIFT, FRIEND_REQUEST}},
        {"admin", StringData::getString("MESSAGES_ADMIN_TITLE"), {ADMIN}},
        {"prizes", StringData::getString("MESSAGES_PRIZES_TITLE"), {TOURNAMENT, THE_A_LIST, BULLION_FEATURES}},
    };

    std::vector<TabData> tabs;
    tabs.reserve(_folders.size());
    for (const Folder& folder : _folders) {
        // The screen is made on demand from whatever the folder holds at that moment, so a tab
        // opened after a refresh starts with the current messages.
        tabs.push_back({
            .label = folder.title,
            .changeHandler = [this, &folder] { _shownFolder = &folder; },
            .screen = [&folder] { return make<Screen_Messages_MessageList>(folder.types, folder.messages); },
            .id = folder.id,
        });
    }
    setTabs(std::move(tabs));

    // Listening starts before the request goes out, so that its reply finds a listener.
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_Messages::onReply);
    sendToZone("gML");
}

void Popup_Messages::onReply(const Reply& reply) {
    const std::string& name = reply.name();
    if (name == "rML") onMessageList(reply);
    if (name == "rMA") onAccepted(Acceptance(reply));
    if (name == "rMA" || name == "rMD" || name == "rMDA") sendToZone("gML");
}

void Popup_Messages::onMessageList(const Reply& reply) {
    // Each reply carries the whole list, so messages left from the last one would appear twice.
    for (Folder& folder : _folders) folder.messages.clear();
    for (const Fields& record : reply.records(2, ':', ';')) {
        const auto message = make<MessageData>(record);
        for (Folder& folder : _folders) {
            // No type is in two folders, so a message is listed once at most. A type that no
            // folder names is left out.
            if (std::ranges::count(folder.types, message->type) > 0) folder.messages.push_back(message);
        }
    }

    for (const Folder& folder : _folders) {
        const std::size_t count = folder.messages.size();
        // With the title "Prizes", three messages give "Prizes (3)" and none give plain "Prizes".
        setTabLabel(folder.id, count > 0 ? fmt::format("{} ({})", folder.title, count) : folder.title);
    }
    // A page is active only for a chosen tab, whose change handler has to have set _shownFolder by
    // then.
    if (auto* page = activeScreen<Screen_Messages_MessageList>()) page->setMessages(_shownFolder->messages);
}

} // namespace fennimar
