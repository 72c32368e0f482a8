/*
 * Checks which arguments are read from a launch link, including links wrapped inside another
 * argument, and that malformed parts are skipped.
 */
#include <gtest/gtest.h>

#include "shell/LaunchLink.h"

namespace fennimar {
namespace {

TEST(LaunchLink, GivesWhatCanBeReadAndSkipsTheRest) {
    // In "a=1=2" the value ends at the second equals sign, and a later "a" replaces the earlier
    // one. Plain arguments stay encoded; those inside target_url are decoded, with broken escapes
    // left as they stand.
    const std::pair<std::string_view, Form> cases[] = {
        {"fz://?luckycode=A%20B&bonuscard=7", {{"luckycode", "A%20B"}, {"bonuscard", "7"}}},
        {"fz://luckycode=A", {}},
        {"fz://host://?luckycode=A", {}},
        {"?luckycode=A", {}},
        {"fz://?a=1=2&b&=3&a=4=5", {{"a", "4"}, {"b", ""}}},
        {"fz://?target_url=https%3A//h/%3Fluckycode%3D%E9%u20AC+%2%", {{"luckycode", "é€+%2%"}}},
        {"fz://?al_applink_data=%7B%22target_url%22:%22h%3Fbonuscard%3D9%22%7D", {{"bonuscard", "9"}}},
        {"fz://?al_applink_data=%7Bnonsense&al_applink_data&luckycode=B", {{"luckycode", "B"}}},
    };
    for (const auto& [link, arguments] : cases) EXPECT_EQ(readLaunchLink(link).fields(), arguments.fields()) << link;
}

} // namespace
} // namespace fennimar
