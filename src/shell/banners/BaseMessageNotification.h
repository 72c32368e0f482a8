#pragma once

#include <string>

#include "shell/banners/BaseNotification.h"

namespace fennimar {

class FallbackLabel;

/// A banner with a message.
class BaseMessageNotification : public BaseNotification {
public:
    explicit BaseMessageNotification(const std::string& message, bool showClose = true);

protected:
    Ref<FallbackLabel> _message;
};

} // namespace fennimar
