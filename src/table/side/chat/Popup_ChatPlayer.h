#pragma once

#include "table/side/chat/Popup_ChatDealer.h"

namespace fennimar {

class ListItem;
class TextInput;

/// The side panel in which the players talk: their log, a line to type in and a page of quick replies.
class Popup_ChatPlayer : public Popup_ChatDealer {
public:
    /// The player may write while either holds. Both outlast the panel.
    static void setIsAdmin(bool isAdmin);
    static void setChatEnabled(bool enabled);

    Popup_ChatPlayer(ChatHandler& chatHandler, Callback<> onClose);

protected:
    void init() override;

    /// From the quick replies it only goes back to the log.
    void onCloseTriggered() override;

private:
    static void updateEnabledState();

    void addTextInput();
    void addQuickReplies();
    void showQuickReplies(bool show);
    void onQuickReply(const Ref<ListItem>& reply);
    void onEnter();

    Ref<Button> _showQuickReply;
    Ref<ListBase> _quickReply;
    Ref<TextInput> _textInput;
};

} // namespace fennimar
