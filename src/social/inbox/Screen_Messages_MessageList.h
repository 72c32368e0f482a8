#pragma once

#include <vector>

#include "shell/popups/BaseScreen.h"
#include "shell/popups/ButtonData.h"
#include "social/inbox/MessageData.h"

namespace fennimar {

class BasePopup;
class ButtonPanel;
class Label;
class List;
class MessageContent;
class WebCall;

/// One tab of the inbox: its messages, of which one may be open, and the buttons for that one.
class Screen_Messages_MessageList : public BaseScreen {
public:
    using Messages = std::vector<Ref<MessageData>>;

    /// `types` are those that the tab lists, and that Delete All deletes.
    Screen_Messages_MessageList(std::vector<MessageType> types, const Messages& messages);

    /// Closes the open message.
    void setMessages(const Messages& messages);

protected:
    void layout() override;
    void onDispose() override;

private:
    MessageData* selected() const;
    void onSelectionChanged();
    void closeMessages();
    void showBody(MessageData& message);
    void fetchBody(const MessageData& message);
    void onBody(const std::string& answer);
    void onBodyFailed();

    void rebuildButtons();
    std::vector<ButtonData> buttonsFor(const MessageData* message);
    void confirm(std::string_view questionId, Callback<> onYes);
    void deleteAll();
    void deleteSelected();
    void accept();
    void acceptAndSend();
    void block();
    void share();

    std::vector<MessageType> _types;
    Ref<List> _list;
    Ref<Label> _noMessages;
    Ref<ButtonPanel> _buttons;
    Ref<MessageContent> _body;
    /// Always for the selected message.
    Weak<WebCall> _bodyRequest;
    Weak<BasePopup> _confirmation;
};

} // namespace fennimar
