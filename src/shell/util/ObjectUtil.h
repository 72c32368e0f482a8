#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"

/// Walking the members of a JSON record.
namespace fennimar::ObjectUtil {

struct Pair {
    std::string key;
    Json value;
};

/// Sorted by the keys' character codes: "10" before "9", "B" before "a".
std::vector<Pair> getSortedPairs(const Json& object);
int length(const Json& object);

} // namespace fennimar::ObjectUtil
