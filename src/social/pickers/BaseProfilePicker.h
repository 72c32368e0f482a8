#pragma once

#include <string_view>

#include "shell/popups/standard/BaseImageSelectPopup.h"

namespace fennimar {

/// A grid from which the player picks something of their own. It stays open until the server has confirmed the choice.
class BaseProfilePicker : public BaseImageSelectPopup {
protected:
    BaseProfilePicker(std::string_view titleId, std::string_view tileStyleName);

    void init() override;

    /// Whether the entry is what the player has now.
    virtual bool isCurrent(const ImageSelectData& entry) const = 0;
    virtual void send(const ImageSelectData& choice) = 0;

    /// Selects what the player has now. If that is among the entries it settles a pending choice, and so closes.
    void showCurrent();
    void forgetChoice() { _isChoicePending = false; }

private:
    void onSelect();

    std::string_view _tileStyleName;
    bool _isChoicePending = false;
};

} // namespace fennimar
