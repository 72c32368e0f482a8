/*
 * Passes an address on to `show` only if it is a web or store address without control characters.
 */
#include "platform/runtime/Browser.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/net/WebMessages.h"

namespace fennimar {

namespace {

bool isStoreLink(std::string_view address) {
    return toLower(address).starts_with("itms-apps://");
}

// Taken as unsigned, so that bytes above 127, as in UTF-8, do not turn negative and count as
// control characters.
bool isControl(unsigned char character) {
    return character < ' ';
}

} // namespace

bool Browser::open(const std::string& address) {
    if (!(isWebAddress(address) || isStoreLink(address)) || std::ranges::any_of(address, isControl)) {
        trace("Browser: refused an address that is neither a web page nor a store page");
        return false;
    }
    show(address);
    return true;
}

} // namespace fennimar
