/*
 * Shows the player's picture, flag, name, level and wealth, and fills them again whenever UserData
 * reports a change. The parts are sized from the box's height, while its width only sets how far
 * the text lines and the level bar reach. The constructor builds all parts before the first
 * updateProfileBox, which uses every one of them. The texts must be set before arrangeLines, which
 * measures the amounts to share out each line.
 */
#include "lobby/header/ProfileBox.h"

#include <fmt/core.h>

#include "platform/display/Layout.h"
#include "platform/kit/ProgressBar.h"
#include "session/ServerConnection.h"
#include "session/UserData.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "shell/pictures/FlagButton.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "social/pickers/Popup_FlagSelect.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

// Fractions of the box's height.
constexpr double AVATAR_TOP = 0.15;
constexpr double AVATAR_SIZE = 0.7;
constexpr double FLAG_SIZE = 0.3;
constexpr double TEXT_LEFT = 0.85;
constexpr double TEXT_TOP = 0.16;
constexpr double LINE_HEIGHT = 0.2;
/// From one line's top to the next. The text is taller than a line on a phone, where lines that touched let the
/// underscore of a name read as a mark over the level.
constexpr double LINE_PITCH = 0.26;
constexpr double LEVEL_BAR_TOP = 0.65;
constexpr double LEVEL_BAR_HEIGHT = 0.1;

/// On the picture.
constexpr Anchor FLAG_CENTRE{0.95, 0.95};
// Fractions of a line's height.
constexpr double ICON_COLUMN = 1.7;
constexpr double ICON_HEIGHT = 0.9;

// Levels have at least two digits, so 7 reads as 07. A negative level leaves the caption alone.
std::string levelText(int level) {
    return StringData::getString("USER_BOX_LEVEL") + (level < 0 ? "" : fmt::format("{:02}", level));
}

} // namespace

ProfileBox::ProfileBox(double width, double height) {
    // Added first, so it lies beneath everything else and the flag keeps its own taps. A tap on
    // the rest of the box is passed on as if the picture had been tapped.
    const auto hitArea = addChild(make<Button>());
    hitArea->setSize(width, height);
    listen(*hitArea, Button::TRIGGERED, [this] { _avatar->dispatch(Button::TRIGGERED); });
    addAvatar(height);

    // In a box of 300 by 100 the first line starts at (85, 16) and is 215 wide and 20 high. The
    // second starts at y 42 and ends at 62, just above the level bar at 65.
    const Rect line{TEXT_LEFT * height, TEXT_TOP * height, width - TEXT_LEFT * height, LINE_HEIGHT * height};
    _nameAndChips = addLine(line, Resource::GFX_PROFILE_BOX_CHIPS);
    _levelAndBullion = addLine(line.movedBy({0, LINE_PITCH * height}), Resource::GFX_PROFILE_BOX_BULLION);

    _levelBar = addChild(make<ProgressBar>(Theme::LEVEL_PROGRESS_BAR));
    _levelBar->setTouchable(false);
    stretchOver(*_levelBar, {line.x, LEVEL_BAR_TOP * height, line.width, LEVEL_BAR_HEIGHT * height});

    updateProfileBox();
    listen(UserData::Instance(), UserData::DATA_CHANGE, &ProfileBox::updateProfileBox);
    sendToZone("gPOD", Json::object({{"dbid", ServerConnection::Instance().getMyUserName()}}));
}

void ProfileBox::addAvatar(double height) {
    _avatar = addChild(make<Avatar>(Theme::AVATAR_WHITE_BORDER));
    _avatar->setSize(AVATAR_SIZE * height, AVATAR_SIZE * height);
    _avatar->setY(AVATAR_TOP * height);

    _flag = addChild(make<FlagButton>());
    _flag->setSize(FLAG_SIZE * height, FLAG_SIZE * height);
    _flag->setPosition(_avatar->bounds().at(FLAG_CENTRE));
    listen(*_flag, Button::TRIGGERED, [] { PopupManager::Instance().pushOnce<Popup_FlagSelect>(); });
}

ProfileBox::Line ProfileBox::addLine(const Rect& area, const char* icon) {
    const auto group = addChild(make<Sprite>());
    // Taps on the text fall through to the hit area behind it.
    group->setTouchable(false);
    Line line{area, group->addChild(make<FallbackLabel>(Theme::PROFILE_BOX_TEXT_LEFT)),
              group->addChild(Kernel::image(icon)), group->addChild(make<Label>(Theme::PROFILE_BOX_TEXT_RIGHT))};
    // Only the heights are settled here. Positions and the fact's width depend on the amounts and
    // wait for arrangeLines.
    fitHeight(*line.icon, ICON_HEIGHT * area.height);
    line.amount->setHeight(area.height);
    return line;
}

/// The amounts are never cut short: the icons and the facts give way to the longer of them.
void ProfileBox::arrangeLines() {
    // The first pass finds the wider amount and the second applies it to both lines, so that the
    // icons stand in one column.
    const auto lines = {&_nameAndChips, &_levelAndBullion};
    double amountWidth = 0;
    for (const Line* line : lines) {
        placeIn(*line->amount, line->area, Anchor::RIGHT);
        amountWidth = std::max(amountWidth, line->amount->width());
    }
    for (const Line* line : lines) {
        const Rect& area = line->area;
        // With a right edge at 300, a widest amount of 60 and a line height of 20, the icon's
        // column is 34 wide and its centre lies at 300 - 60 - 17 = 223.
        centreAt(*line->icon, {area.right() - amountWidth - ICON_COLUMN * area.height / 2, area.centre().y});
        // Very wide amounts can push the icon past the line's start, and the width must not turn
        // negative then.
        stretchOver(*line->fact, {area.x, area.y, std::max(0.0, line->icon->x() - area.x), area.height});
    }
}

void ProfileBox::updateProfileBox() {
    const UserData& player = UserData::Instance();
    // An empty address leaves the picture that is already shown.
    if (!player.avatarUrl().empty()) _avatar->setUrl(player.avatarUrl());
    _avatar->setUserId(ServerConnection::Instance().getMyUserName());
    _flag->updateFlag(player.flag());
    _nameAndChips.fact->setText(player.userName());
    _nameAndChips.amount->setText(MoneyUtil::chips(player.chipCount()));
    _levelAndBullion.fact->setText(levelText(player.levelNum()));
    _levelAndBullion.amount->setText("B" + numberText(player.bullionCount()));
    _levelBar->setValue(player.levelProgressValue());
    arrangeLines();
}

void ProfileBox::setAvatarVisibility(bool visible) {
    _avatar->setVisible(visible);
    _flag->setVisible(visible);
}

} // namespace fennimar
