#pragma once

#include <vector>

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class Reply;
struct MessageData;
enum class MessageType;

/// The inbox. The messages live on the server, which is asked for all of them again after every change.
class Popup_Messages : public YoltBasePopup {
public:
    Popup_Messages();

private:
    struct Folder {
        std::string id;
        std::string title;
        std::vector<MessageType> types;
        std::vector<Ref<MessageData>> messages;
    };

    void onReply(const Reply& reply);
    void onMessageList(const Reply& reply);

    /// One for each tab.
    std::vector<Folder> _folders;
    const Folder* _shownFolder = nullptr;
};

} // namespace fennimar
