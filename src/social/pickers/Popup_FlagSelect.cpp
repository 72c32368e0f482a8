/*
 * Requests the flags on offer with "gFI", fills the picker's list from the "rFI" answer and sends
 * the chosen id in "sFI". Which entry counts as current is read from UserData, so a choice is not
 * current until the new flag has arrived there.
 */
#include "social/pickers/Popup_FlagSelect.h"

#include <utility>

#include "platform/core/Fields.h"
#include "platform/core/Numbers.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/pictures/FlagButton.h"
#include "style/Theme.h"
#include "ui/lists/List.h"

namespace fennimar {

Popup_FlagSelect::Popup_FlagSelect()
    : BaseProfilePicker("FLAG_SELECT_TITLE", Theme::FLAG_LIST_DEFAULT_LIST_ITEM_RENDERER),
      _knownFlag(UserData::Instance().flag()) {
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_FlagSelect::onReply);
    listen(UserData::Instance(), UserData::DATA_CHANGE, &Popup_FlagSelect::onDataChange);
    sendToZone("gFI");
}

bool Popup_FlagSelect::isCurrent(const ImageSelectData& entry) const {
    return entry.id() == UserData::Instance().flag();
}

void Popup_FlagSelect::send(const ImageSelectData& choice) {
    sendToZone("sFI", Json::object({{"flagID", choice.id()}}));
}

void Popup_FlagSelect::onReply(const Reply& reply) {
    if (reply.name() != "rFI") return;

    // The answer replaces the list, so a repeated "rFI" does not append duplicates.
    _images.clear();
    for (const std::string& text : reply.list(2, ':')) {
        const int flag = toInteger(text);
        _images.push_back(make<ImageSelectData>(flag, FlagButton::flagAddress(flag)));
    }
    if (_list) _list->setDataProvider(_images);
    showCurrent();
}

void Popup_FlagSelect::onDataChange() {
    // The event also comes for chips, which must not undo the player's selection.
    const int flag = UserData::Instance().flag();
    // The exchange stores the new flag and yields the old one: going from 3 to 5 refreshes once,
    // and the next event with 5 does nothing.
    if (std::exchange(_knownFlag, flag) != flag) showCurrent();
}

} // namespace fennimar
