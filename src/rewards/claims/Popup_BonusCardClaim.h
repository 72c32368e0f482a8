#pragma once

#include "shell/popups/standard/BaseImageMessagePopup.h"

namespace fennimar {

/// How the claim of a shared card went, beside the card.
class Popup_BonusCardClaim : public BaseImageMessagePopup {
public:
    explicit Popup_BonusCardClaim(std::string message, std::string cardFaceValue = {}, Callback<> onClose = nullptr);

protected:
    void init() override;

private:
    std::string _cardFaceValue;
};

} // namespace fennimar
