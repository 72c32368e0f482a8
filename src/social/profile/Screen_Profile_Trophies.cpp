/*
 * Lists a player's awards as tiles and describes the one that is selected. `initialize` prepares
 * the list and a single description label, then asks with "gAL"; the first "rAL" ends the
 * listening and fills the list. The label is never a child of the screen itself:
 * `describeSelection` hands it to the selected award, whose tile draws it over the picture.
 */
#include "social/profile/Screen_Profile_Trophies.h"

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/kit/Label.h"
#include "session/ServerConnection.h"
#include "shell/Config.h"
#include "social/profile/TrophyData.h"
#include "style/Theme.h"
#include "ui/lists/List.h"
#include "ui/lists/ListItemRendererWithLayerOrder.h"

namespace fennimar {

namespace {

// Positions of the fields within one award. Position 3 is not read.
enum AwardField { ID, NAME, DESCRIPTION, UNLOCKED = 4 };

/// An award's id less the number of its picture.
constexpr int PICTURE_OFFSET = 9;

// An award with id 25 takes picture 16.png. Only the exact text "1" counts as unlocked.
Ref<TrophyData> readTrophy(const Fields& award) {
    const int picture = toInteger(award.number(ID) - PICTURE_OFFSET);
    return make<TrophyData>(award.text(NAME), fmt::format("{}images/awards/client/{}.png", Config::BASE_URL, picture),
                            award.text(DESCRIPTION), award.text(UNLOCKED) == "1");
}

} // namespace

Screen_Profile_Trophies::Screen_Profile_Trophies(std::string userId) : _userId(std::move(userId)) {}

void Screen_Profile_Trophies::initialize() {
    _list = addChild(make<List>(Theme::TROPHY_VERTICAL_TILED_LIST));
    _list->setSize(size());
    _list->setItemRendererType<ListItemRendererWithLayerOrder>();
    _list->setCustomItemRendererStyleName(Theme::TROPHY_LIST_LIST_DEFAULT_LIST_ITEM_RENDERER);
    listen(*_list, List::CHANGE, &Screen_Profile_Trophies::describeSelection);

    _description = make<Label>(Theme::WHITE_SMALL_BOLD_SHADOW_LABEL);
    _description->setSize(TrophyData::pictureSide(), TrophyData::pictureSide());

    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Screen_Profile_Trophies::onReply);
    sendToZone("gAL", Json::object({{"id", _userId}}));
}

void Screen_Profile_Trophies::onReply(const Reply& reply) {
    if (reply.name() != "rAL") return;
    unlisten(ServerConnection::Instance());
    // An answer without awards has an empty first entry, and the list is then left without data.
    if (reply.list(2, ':').text(0).empty()) return;

    std::vector<Ref<TrophyData>> trophies;
    for (const Fields& award : reply.records(2, ':', ';')) trophies.push_back(readTrophy(award));
    _list->setDataProvider(trophies);
}

void Screen_Profile_Trophies::describeSelection() {
    // There is one label for all the tiles, so it is taken from every award before the selected
    // one gets it. With nothing selected this just clears the description.
    for (const auto& trophy : _list->dataProvider().items<TrophyData>()) trophy->setAccessory(nullptr);
    if (auto* selected = _list->selectedItem<TrophyData>()) {
        _description->setText(selected->description);
        selected->setAccessory(_description);
    }
    // `setAccessory` merely stores the pointer, so the list has to be told to refresh its tiles.
    _list->dataProvider().updateAll();
}

} // namespace fennimar
