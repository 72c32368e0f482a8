#pragma once

#include "social/pickers/BaseProfilePicker.h"

namespace fennimar {

class Reply;

/// Picks the country flag that is shown beside the player.
class Popup_FlagSelect : public BaseProfilePicker {
public:
    Popup_FlagSelect();

private:
    bool isCurrent(const ImageSelectData& entry) const override;
    void send(const ImageSelectData& choice) override;

    void onReply(const Reply& reply);
    void onDataChange();

    int _knownFlag;
};

} // namespace fennimar
