/*
 * Builds two text lines in a vertical layout pushed to the bottom of its box. The constructor
 * creates both labels, and the setters later replace their texts without rebuilding anything.
 */
#include "table/felt/TableInfo.h"

#include "platform/kit/LayoutGroup.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double WIDTH = 0.5;
constexpr double HEIGHT = 0.2;
constexpr double SPACING = 3;

} // namespace

TableInfo::TableInfo(const std::string& roomName, const std::optional<std::string>& gameId) {
    const auto lines = addChild(make<LayoutGroup>());
    // The width follows the reference screen and the height follows the felt, so the box does not
    // keep a fixed shape when one of them changes.
    lines->setSize(WIDTH * Kernel::referenceScreenWidth, ofFeltHeight(HEIGHT));
    lines->setPadding(SPACING);
    lines->setArrangement({.direction = Direction::VERTICAL, .gap = SPACING, .verticalAlign = VerticalAlign::BOTTOM});
    _roomName = lines->addChild(make<Label>(Theme::WHITE_SMALL_BOLD_LEFT_LABEL, roomName));
    // The id may still be missing here; setGameId can fill it in later.
    _gameId = lines->addChild(make<Label>(Theme::WHITE_SMALL_BOLD_LEFT_LABEL, gameId));
    setTouchable(false);
}

void TableInfo::setRoomName(const std::string& roomName) {
    _roomName->setText(roomName);
}

void TableInfo::setGameId(const std::string& gameId) {
    _gameId->setText(gameId);
}

} // namespace fennimar
