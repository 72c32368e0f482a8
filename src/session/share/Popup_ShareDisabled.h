#pragma once

#include "shell/popups/BaseMessagePopup.h"

namespace fennimar {

/// Says that sharing is switched off. A social-network user may switch it on here; a guest is led to the settings,
/// which counts as cancelling.
class Popup_ShareDisabled : public BaseMessagePopup {
public:
    explicit Popup_ShareDisabled(Callback<> confirmCallback = nullptr, Callback<> cancelCallback = nullptr);

private:
    void confirm();
    void goToSettings();
    void cancel();

    HeldCallback<> _confirmCallback;
    HeldCallback<> _cancelCallback;
};

} // namespace fennimar
