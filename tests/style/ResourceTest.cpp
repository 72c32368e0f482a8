/*
 * Compares the picture chosen for a size and a card with a table of expected paths.
 */
#include <gtest/gtest.h>

#include "style/Resource.h"

namespace fennimar {
namespace {

// The size is matched in either case, and an unknown one such as "tiny" uses the big set. Backs
// and bonus cards come from the big set even for "player".
TEST(Resource, FindsCardFacesAndFallsBackToTheBigSet) {
    const struct {
        const char* size;
        const char* card;
        const char* picture;
    } cases[] = {
        {"BIG", "Ks", "main/cards/big/Spades/K"},
        {"big", "Td", "main/cards/big/Diamonds/T"},
        {"player", "Ah", "main/cards/player/Hearts/A"},
        {"PLAYER", "BACK", "main/cards/big/Card Back"},
        {"PLAYER", "U", "main/cards/big/Bonus/U"},
        {"player", "CLAIM", "main/cards/big/Bonus/Bonus_Card_Claim"},
        {"tiny", "2c", "main/cards/big/Clubs/2"},
        {"BIG", "as", ""},
        {"BIG", "10h", ""},
        {"BIG", "", ""},
    };
    for (const auto& [size, card, picture] : cases)
        EXPECT_EQ(Resource::getCardSprite(size, card), picture) << size << " " << card;
}

} // namespace
} // namespace fennimar
