#pragma once

#include "platform/runtime/Browser.h"

namespace fennimar {

/// Hands addresses to the desktop's own opener.
class SystemBrowser final : public Browser {
protected:
    void show(const std::string& address) override;
};

} // namespace fennimar
