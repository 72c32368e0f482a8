#pragma once

#include "social/pickers/BaseProfilePicker.h"

namespace fennimar {

class Reply;
class WebCall;

/// Picks the player's picture: a stock one, or the one that they have on the social network.
class Popup_AvatarSelect : public BaseProfilePicker {
public:
    Popup_AvatarSelect();

private:
    bool isCurrent(const ImageSelectData& entry) const override;
    void send(const ImageSelectData& choice) override;
    void onDispose() override;

    void onReply(const Reply& reply);
    void abandonRequest();

    Weak<WebCall> _request;
};

} // namespace fennimar
