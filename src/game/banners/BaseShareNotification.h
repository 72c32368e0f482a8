#pragma once

#include "session/share/ShareData.h"
#include "shell/banners/BaseMessageWithButtonsNotification.h"

namespace fennimar {

/// A banner with good news and, where the device has the social network, a button that shares it. It goes once the
/// news has been shared.
class BaseShareNotification : public BaseMessageWithButtonsNotification {
public:
    static constexpr const char* SHARE_BUTTON_NAME = "ShareButton";

    explicit BaseShareNotification(const std::string& message);

protected:
    /// Asked at the tap.
    virtual ShareData shareData() const = 0;

private:
    void share();
};

} // namespace fennimar
