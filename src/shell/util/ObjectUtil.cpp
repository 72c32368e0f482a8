/*
 * Lists a JSON object's members in key order, so that callers get the same sequence however the
 * object stores them, and counts them.
 */
#include "shell/util/ObjectUtil.h"

#include <algorithm>

#include "platform/core/Numbers.h"

namespace fennimar::ObjectUtil {

std::vector<Pair> getSortedPairs(const Json& object) {
    std::vector<Pair> pairs;
    for (const auto& [key, value] : object.members()) pairs.push_back({key, value});
    std::ranges::sort(pairs, {}, &Pair::key);
    return pairs;
}

int length(const Json& object) {
    return countOf(object.members());
}

} // namespace fennimar::ObjectUtil
