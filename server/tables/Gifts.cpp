/*
 * Holds the fixed catalogue of gifts and answers lookups by id and by type. The table is built at
 * compile time and never changes, so callers get views of it or pointers into it, while
 * giftRecords() builds a new text at each call.
 */
#include "server/tables/Gifts.h"

#include <algorithm>

#include <fmt/core.h>

namespace fennimar::server {
namespace {

// giftRecords() compares these names exactly, so a caller has to pass the same spelling, capitals
// and slash included.
constexpr std::string_view FIRST = "Vesko's Gifts 1";
constexpr std::string_view SECOND = "Vesko's Gifts 2";
constexpr std::string_view ROMANCE = "Love/Romance";
constexpr std::string_view EMOTES = "Emotes";
constexpr std::string_view FOOD = "Food/Drink";
// isVip() depends on this name: a gift becomes a VIP gift by being listed under it, with no
// separate flag to set.
constexpr std::string_view VIP = "VIP Gifts";

// The section "null" is shown without a heading.
constexpr Gift GIFTS[] = {
    {1, FIRST, "Gifts", "Present", 50},
    {2, FIRST, "Gifts", "Balloon", 75},
    {3, FIRST, "Gifts", "Teddy Bear", 150},
    {4, FIRST, "Smokes", "Cigar", 100},
    {5, FIRST, "Smokes", "Pipe", 150},
    {6, SECOND, "Bling", "Gold Watch", 500},
    {7, SECOND, "Bling", "Diamond", 1000},
    {8, SECOND, "Bling", "Gold Bar", 2000},
    {9, SECOND, "Animals", "Fish", 50},
    {10, SECOND, "Animals", "Donkey", 100},
    {11, SECOND, "Animals", "Shark", 300},
    {12, SECOND, "Star Signs", "Aries", 120},
    {13, SECOND, "Star Signs", "Taurus", 120},
    {14, SECOND, "Star Signs", "Gemini", 120},
    {15, SECOND, "Star Signs", "Cancer", 120},
    {16, SECOND, "Star Signs", "Leo", 120},
    {17, SECOND, "Star Signs", "Virgo", 120},
    {18, SECOND, "Star Signs", "Libra", 120},
    {19, SECOND, "Star Signs", "Scorpio", 120},
    {20, SECOND, "Star Signs", "Sagittarius", 120},
    {21, SECOND, "Star Signs", "Capricorn", 120},
    {22, SECOND, "Star Signs", "Aquarius", 120},
    {23, SECOND, "Star Signs", "Pisces", 120},
    {24, ROMANCE, "null", "Heart", 50},
    {25, ROMANCE, "null", "Rose", 100},
    {26, ROMANCE, "null", "Love Letter", 150},
    {27, ROMANCE, "null", "Ring", 1000},
    {28, EMOTES, "Emojis", "Smile", 25},
    {29, EMOTES, "Emojis", "Wink", 25},
    {30, EMOTES, "Emojis", "Cool Face", 25},
    {31, EMOTES, "Emojis", "Tear", 25},
    {32, EMOTES, "Emojis", "Angry Face", 25},
    {33, EMOTES, "Thumbs", "Thumbs Up", 25},
    {34, EMOTES, "Thumbs", "Thumbs Down", 25},
    {35, FOOD, "Food", "Doughnut", 40},
    {36, FOOD, "Food", "Burger", 60},
    {37, FOOD, "Food", "Pizza", 80},
    {38, FOOD, "Drink", "Coffee", 30},
    {39, FOOD, "Drink", "Beer", 50},
    {40, FOOD, "Drink", "Cocktail", 100},
    {41, VIP, "Sayings", "Nice Hand", 200},
    {42, VIP, "Sayings", "All In", 200},
    {43, VIP, "Status", "Trophy", 1500},
    {44, VIP, "Status", "Crown", 2500},
    {45, VIP, "Luck", "Clover", 300},
    {46, VIP, "Luck", "Horseshoe", 400},
    {47, VIP, "Luck", "Pair of Dice", 500},
};

} // namespace

// Compares the text itself, so it works for a copied Gift too.
bool Gift::isVip() const {
    return type == VIP;
}

// The span refers to the static table and stays valid as long as the program runs.
std::span<const Gift> allGifts() {
    return GIFTS;
}

// Searches from the start and returns null for an unknown id, which callers must check. The
// pointer leads into the static table, so nobody has to free it.
const Gift* findGift(int id) {
    const auto* found = std::ranges::find(GIFTS, id, &Gift::id);
    return found == std::end(GIFTS) ? nullptr : found;
}

// Keeps the order of the table. For "Emotes" the text begins with 28|Emotes|Emojis|Smile| and the
// price. An unknown type gives an empty text.
std::string giftRecords(std::string_view type) {
    std::string records;
    for (const Gift& gift : GIFTS) {
        if (gift.type != type) continue;
        // The separator goes in front of every record but the first, so the list does not end in
        // one.
        if (!records.empty()) records += ';';
        // Nothing is escaped, so no type, section or name in the table may contain '|' or ';'.
        records += fmt::format("{}|{}|{}|{}|{}", gift.id, gift.type, gift.section, gift.name, gift.price);
    }
    return records;
}

} // namespace fennimar::server
