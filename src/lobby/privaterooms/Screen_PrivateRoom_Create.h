#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

class ButtonPanel;
class ChipValueButton;
class CreatedRoomJoin;
class InviteList;
class Json;
class Label;
class PrivateRoomForm;
class Reply;
class SetChipValue;

/// The page on which the player sets a private room's terms and picks the buddies to invite. The server judges them.
class Screen_PrivateRoom_Create : public BaseScreen {
public:
    /// While an amount is being edited, the cross closes only the editor.
    bool onCloseTriggered() override;

protected:
    void initialize() override;

private:
    /// Gives the bounds of the separator that ends the form's column.
    Rect addForm(const Rect& page);
    void addGuestColumn(const Rect& area);
    Ref<Label> addNotice(std::string_view textId, const Rect& area);
    void addButtons(const Rect& page, double divide);

    void editAmount(const Ref<ChipValueButton>& amount);
    void toggleInfo();
    void setRoomAlreadyOwned(bool owned);
    void updateGuestColumn();

    void create();
    void onReply(const Reply& reply);
    void onCreated(int roomId);
    void onRefused(const Json& verdict);

    Ref<PrivateRoomForm> _form;
    Ref<SetChipValue> _setChipValue;
    Ref<InviteList> _inviteList;
    Ref<Label> _ownedMessage;
    Ref<Label> _infoText;
    Ref<ButtonPanel> _buttons;
    Weak<CreatedRoomJoin> _join;
    bool _roomAlreadyOwned = false;
};

} // namespace fennimar
