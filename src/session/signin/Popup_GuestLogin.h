#pragma once

#include "session/signin/BaseLogoPopup.h"

namespace fennimar {

class Label;
class TextInput;

/// Asks a guest for a name: for a new account, or in place of the present one.
class Popup_GuestLogin : public BaseLogoPopup {
public:
    Popup_GuestLogin();

    /// Before the push: renames the signed-in guest. The close callback runs once the new name has been stored.
    void setEditingGuestName(bool editing) { _editingGuestName = editing; }

protected:
    void init() override;

private:
    bool checkName();
    void submit();
    void rename(const std::string& name);
    void setWaiting(bool waiting);

    Ref<TextInput> _nameInput;
    Ref<Label> _errorLabel;
    bool _editingGuestName = false;
    bool _isWaiting = false;
};

} // namespace fennimar
