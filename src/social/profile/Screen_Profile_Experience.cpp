/*
 * Shows sixteen poker hands in a grid of four by four and fills in two numbers for each when the
 * server answers. `initialize` draws the rules and the tiles, starts listening and only then sends
 * "gXPS". The tiles are built from one constant table and kept in its order, so `onReply` can use
 * the same index for a tile and for its places in the reply's two lists. The first "rXPS" ends the
 * listening.
 */
#include "social/profile/Screen_Profile_Experience.h"

#include <array>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Layout.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/text/StringData.h"
#include "social/profile/ExperienceHand.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

// The pitch of the columns is divided by one less than this, so it must stay above 1.
constexpr int COLUMNS = 4;

// Of the tab's height.
constexpr double SIDE_MARGIN = 0.06;
constexpr double FIRST_ROW_TOP = 0.04;
// Rows start at 0.04, 0.285, 0.53 and 0.775 of the height. Each of the `RULE_TOPS` falls a little
// above the second, third and fourth of these, so a change here calls for a change there.
constexpr double ROW_PITCH = 0.245;
constexpr std::array RULE_TOPS{0.246, 0.489, 0.732};

struct Tile {
    std::string_view titleId;
    std::string_view cards;
    /// Its places in the two lists of "rXPS".
    int won;
    // Several tiles may share a place: the six kinds of pocket pair all read entry 3, whereas each
    // `won` from 0 to 15 occurs once.
    int xp;
};

/// Row by row.
constexpr auto TILES = std::to_array<Tile>({
    {"ROYAL_FLUSH", "Ah Kh Qh Jh Th", 13, 6},
    {"FLUSH", "Kh Jh 9h 7h 3h", 10, 0},
    {"ONE_PAIR", "Kd Kc", 7, 5},
    {"POCKET_QUEEN", "Qh Qs", 3, 3},

    {"STRAIGHT_FLUSH", "Tc 9c 8c 7c 6c", 12, 8},
    {"STRAIGHT", "8s 7h 6c 5d 4s", 11, 7},
    {"ANY_POCKETS", "6c 6h", 6, 3},
    {"POCKET_JACKS", "Jd Jc", 2, 3},

    {"QUADS", "Qs Qh Qc Qd", 15, 1},
    {"SETS", "7d 7c 7h", 9, 9},
    {"POCKET_ACE", "Ah As", 5, 3},
    {"POCKET_TENS", "Tc Th", 1, 3},

    {"FULL_HOUSE", "Ah As Ad Kc Kh", 14, 2},
    {"TWO_PAIRS", "Jd Jc 9h 9s", 8, 10},
    {"POCKET_KINGS", "Kc Kh", 4, 3},
    {"ACE_KINGS", "As Kh", 0, 4},
});

} // namespace

Screen_Profile_Experience::Screen_Profile_Experience(std::string userId) : _userId(std::move(userId)) {}

void Screen_Profile_Experience::initialize() {
    const Rect area = localBounds().inset(SIDE_MARGIN * height(), 0);
    addRules(area);
    addTiles(area);
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Screen_Profile_Experience::onReply);
    sendToZone("gXPS", Json::object({{"id", _userId}}));
}

void Screen_Profile_Experience::addRules(const Rect& area) {
    for (const double top : RULE_TOPS) {
        const auto rule = addChild(Kernel::image(Resource::GFX_PRIVATE_ROOM_SEPARATOR));
        // The separator is turned by a quarter, so its height becomes the length of the rule
        // across the tab.
        rule->setHeight(area.width);
        rule->setRotation(radians(90));
        place(*rule, {area.x, top * area.height});
    }
}

void Screen_Profile_Experience::addTiles(const Rect& area) {
    // Spreads the columns so that the last tile ends at the area's right edge. With an area 1000
    // wide and tiles of 160 the pitch is 840 / 3 = 280, and the columns start at 0, 280, 560 and
    // 840.
    const double columnPitch = (area.width - ExperienceHand::tileWidth()) / (COLUMNS - 1);
    for (int index = 0; index < countOf(TILES); ++index) {
        const int row = index / COLUMNS;
        const int column = index % COLUMNS;
        ExperienceHand& tile = *_tiles.emplace_back(addChild(make<ExperienceHand>()));
        tile.setTitle(StringData::getString(TILES[index].titleId));
        tile.setCards(split(TILES[index].cards, ' '));
        tile.setPosition(area.x + column * columnPitch, (FIRST_ROW_TOP + row * ROW_PITCH) * area.height);
    }
}

void Screen_Profile_Experience::onReply(const Reply& reply) {
    if (reply.name() != "rXPS") return;
    unlisten(ServerConnection::Instance());
    // The wins are in field 2 and the experience in field 3. Without the latter the tiles stay as
    // they were built.
    if (!reply.has(3)) return;

    const Fields wins = reply.list(2, ',');
    const Fields experience = reply.list(3, ',');
    for (std::size_t index = 0; index < TILES.size(); ++index) {
        _tiles[index]->setWon(wins.integer(TILES[index].won));
        _tiles[index]->setXp(experience.integer(TILES[index].xp));
    }
}

} // namespace fennimar
