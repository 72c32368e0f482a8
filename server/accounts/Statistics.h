#pragma once

#include <string_view>

/// The names under which a player's statistics are kept.
namespace fennimar::server::Statistic {

inline constexpr std::string_view HANDS_PLAYED = "hands_played";
inline constexpr std::string_view HANDS_WON = "hands_won";
inline constexpr std::string_view ALL_INS_WON = "all_ins_won";
inline constexpr std::string_view HEADS_UP_WON = "heads_up_won";
inline constexpr std::string_view TOURNAMENTS_WON = "tournaments_won";
inline constexpr std::string_view BIGGEST_POT = "biggest_pot";
/// A `poker::Category` plus one, so that 0 is no hand yet.
inline constexpr std::string_view BEST_HAND = "best_hand";
inline constexpr std::string_view GIFTS_BOUGHT = "gifts_bought";
inline constexpr std::string_view CROWNS = "crowns";
inline constexpr std::string_view BUDDIES_MADE = "buddies_made";
inline constexpr std::string_view LAST_DAY_PLAYED = "last_day_played";

/// A hand, or a pair of hole cards, that earns experience when it wins. The name is also that of its count.
struct Win {
    std::string_view name;
    int experience = 0;
};

inline constexpr Win ACE_KING{"Ace King", 4};
inline constexpr Win POCKET_TENS{"Pocket Tens", 5};
inline constexpr Win POCKET_JACKS{"Pocket Jacks", 5};
inline constexpr Win POCKET_QUEENS{"Pocket Queens", 5};
inline constexpr Win POCKET_KINGS{"Pocket Kings", 5};
inline constexpr Win POCKET_ACES{"Pocket Aces", 5};
inline constexpr Win ANY_POCKETS{"a Pocket Pair", 5};
inline constexpr Win PAIR{"a Pair", 3};
inline constexpr Win TWO_PAIR{"Two Pair", 6};
inline constexpr Win SET{"Three of a Kind", 10};
inline constexpr Win STRAIGHT{"a Straight", 15};
inline constexpr Win FLUSH{"a Flush", 20};
inline constexpr Win FULL_HOUSE{"a Full House", 30};
inline constexpr Win QUADS{"Four of a Kind", 75};
inline constexpr Win STRAIGHT_FLUSH{"a Straight Flush", 200};
inline constexpr Win ROYAL_FLUSH{"a Royal Flush", 500};

} // namespace fennimar::server::Statistic
