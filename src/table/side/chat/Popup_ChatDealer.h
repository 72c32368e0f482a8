#pragma once

#include <string>

#include "table/side/BaseGameRoomPopup.h"

namespace fennimar {

class ChatHandler;
class ListBase;

/// The side panel that shows a chat log of the table, follows its new lines and opens the links in them.
class Popup_ChatDealer : public BaseGameRoomPopup {
public:
    Popup_ChatDealer(ChatHandler& chatHandler, Callback<> onClose);

protected:
    Popup_ChatDealer(std::string titleString, ChatHandler& chatHandler, Callback<> onClose);

    void init() override;

    /// Leaves a reader who has scrolled up where they are. Called right after a change, before the list has seen it.
    void scrollToBottom();

    Ref<ListBase> _text;

private:
    void onMessageAdded(const std::string& line);
    void onUrlTouch(const std::string& address, Dispatch& dispatch);
    void openProfile(int serverUserId);
    void openShop(int tab);
    void openLinked(const Ref<BasePopup>& popup);

    Ref<ChatHandler> _chatHandler;

    /// The profile or the shop that a link has opened, for as long as it is up.
    Weak<BasePopup> _linkedPopup;
};

} // namespace fennimar
