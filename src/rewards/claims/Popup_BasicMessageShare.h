#pragma once

#include "shell/popups/BaseMessagePopup.h"

namespace fennimar {

/// A message with "OK" and, if there is a text to share, "Share".
class Popup_BasicMessageShare : public BaseMessagePopup {
public:
    Popup_BasicMessageShare(std::string title, std::string message, Callback<> onClose = nullptr,
                            const std::string& shareString = {});

protected:
    void init() override;

private:
    bool _isGoodNews;
};

} // namespace fennimar
