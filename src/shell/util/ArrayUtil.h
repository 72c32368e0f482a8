#pragma once

#include <string>
#include <vector>

#include "platform/core/Digest.h"
#include "platform/core/Json.h"

/// Telling whether a list has changed.
namespace fennimar::ArrayUtil {

/// A fingerprint of the items and their order.
inline std::string getUUID(const std::vector<std::string>& items) {
    return md5Hex(Json::array({items.begin(), items.end()}).dump());
}

} // namespace fennimar::ArrayUtil
