/*
 * Tests only the beginning of an address, on a lowered copy; the rest goes unchecked.
 */
#include "platform/net/WebMessages.h"

#include "platform/core/Text.h"

namespace fennimar {

bool isWebAddress(std::string_view address) {
    const std::string lowered = toLower(address);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

} // namespace fennimar
