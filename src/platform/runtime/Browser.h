#pragma once

#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

/// Opens pages outside the application. This one has nowhere to show them; `SystemBrowser` is the real one.
class Browser : public Single<Browser> {
public:
    /// Takes web addresses and links to the store. Any other address is refused, and gives false.
    bool open(const std::string& address);

protected:
    virtual void show(const std::string& /*address*/) {}
};

inline Browser& browser() {
    return Browser::Instance();
}

} // namespace fennimar
