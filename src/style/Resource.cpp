/*
 * Maps card codes to picture names through a table built once, on first use. Lookups and the full
 * list of pictures both read that table, so a card added to it is known to both.
 */
#include "style/Resource.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/core.h>

namespace fennimar::Resource {
namespace {

using CardFaces = std::map<std::string, std::string>;

CardFaces listCardFaces() {
    CardFaces faces{{"GFX_CARDS_BIG_BACK", "main/cards/big/Card Back"},
                    {"GFX_CARDS_BIG_CLAIM", "main/cards/big/Bonus/Bonus_Card_Claim"}};
    for (const char letter : std::string_view("BONUS"))
        faces[fmt::format("GFX_CARDS_BIG_{}", letter)] = fmt::format("main/cards/big/Bonus/{}", letter);
    // Each of the 52 cards gets a big and a player picture. Ten is written T, which keeps each
    // rank to one character.
    for (const auto& [suit, folder] : {std::pair{'c', "Clubs"}, {'d', "Diamonds"}, {'h', "Hearts"}, {'s', "Spades"}}) {
        for (const char rank : std::string_view("A23456789TJQK")) {
            faces[fmt::format("GFX_CARDS_BIG_{}{}", rank, suit)] = fmt::format("main/cards/big/{}/{}", folder, rank);
            faces[fmt::format("GFX_CARDS_PLAYER_{}{}", rank, suit)] =
                fmt::format("main/cards/player/{}/{}", folder, rank);
        }
    }
    return faces;
}

const CardFaces& cardFaces() {
    static const CardFaces FACES = listCardFaces();
    return FACES;
}

} // namespace

std::string getCardSprite(std::string_view size, std::string_view card) {
    std::string set(size);
    // The letters pass as unsigned char because toupper is undefined for negative values.
    std::ranges::transform(set, set.begin(), [](unsigned char letter) { return std::toupper(letter); });
    auto face = cardFaces().find(fmt::format("GFX_CARDS_{}_{}", set, card));
    // "player" with "BACK" finds no GFX_CARDS_PLAYER_BACK and so gets the big back.
    if (face == cardFaces().end()) face = cardFaces().find(fmt::format("GFX_CARDS_BIG_{}", card));
    return face == cardFaces().end() ? "" : face->second;
}

// Here the macro keeps just the constants, which the header has defined from the same list.
std::vector<std::string> pictures() {
    std::vector<std::string> names{
#define PICTURE(constant, name) constant,
#include "style/Pictures.inc"
#undef PICTURE
    };
    for (const auto& face : cardFaces()) names.push_back(face.second);
    return names;
}

} // namespace fennimar::Resource
