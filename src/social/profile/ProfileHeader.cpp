/*
 * Builds the picture, the name, id and level lines on the left and the wealth on the right, all in
 * the constructor; the setters then only replace texts and values. On the own page the picture
 * opens the avatar picker, and players who are not Facebook users also get a button to edit their
 * name. Closing that editor refreshes the name from UserData.
 */
#include "social/profile/ProfileHeader.h"

#include <fmt/core.h>

#include "platform/display/Layout.h"
#include "platform/kit/ProgressBar.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/signin/Popup_GuestLogin.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "social/pickers/Popup_AvatarSelect.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

constexpr int LINE_COUNT = 3;

// Of the picture's side.
constexpr double BADGE_HEIGHT = 0.3;
constexpr double BADGE_OVERHANG = 0.03;

// Of a line's height.
constexpr double ICON_HEIGHT = 0.9;
constexpr double BAR_HEIGHT = 0.55;
// Twice the line's height, which makes a one-line button easier to hit.
constexpr double EDIT_TOUCH_HEIGHT = 2;

// In units, since they follow from the size of the font.
constexpr double WEALTH_WIDTH = 125;
// Room kept free for the level's text, to the left of the bar.
constexpr double LEVEL_WIDTH = 75;
constexpr double ICON_GAP = 5;

/// Of what the wealth leaves of a line.
constexpr double IDENTITY_WIDTH = 0.9;
constexpr double MAX_IDENTITY_WIDTH = 220;

} // namespace

ProfileHeader::ProfileHeader(const std::string& userId, const std::string& userName, bool isYou, const Rect& picture,
                             const Rect& lines) {
    const double lineHeight = lines.height / LINE_COUNT;
    // A width of 325 leaves 200 beside the wealth and gives 180, while 425 would give 270 and is
    // capped at 220. The width has to exceed WEALTH_WIDTH, or the result is not positive.
    const double identityWidth = std::min(IDENTITY_WIDTH * (lines.width - WEALTH_WIDTH), MAX_IDENTITY_WIDTH);
    const auto identityLine = [&](int line) {
        return Rect{lines.x, lines.y + line * lineHeight, identityWidth, lineHeight};
    };
    const auto wealthLine = [&](int line) {
        // The height comes from identityLine(), so the amounts stay level with the texts on the
        // left.
        return Rect{lines.right() - WEALTH_WIDTH, identityLine(line).y, WEALTH_WIDTH, lineHeight};
    };

    addPicture(userId, picture);
    _name = addChild(make<FallbackLabel>(Theme::WHITE_MEDIUM_BOLD_LEFT_FALLBACK_LABEL, userName));
    stretchOver(*_name, identityLine(0));
    const std::string idText = StringData::getString("PROFILE_USER_ID") + " " + userId;
    stretchOver(*addChild(make<Label>(Theme::WHITE_MEDIUM_BOLD_LEFT_LABEL, idText)), identityLine(1));
    addLevel(identityLine(2));
    _chips = addAmount(Resource::GFX_PROFILE_CHIPS_ICON, wealthLine(0));
    _bullion = addAmount(Resource::GFX_PROFILE_BULLION_ICON, wealthLine(1));

    // What follows is for the own page; on others the picture gets no listener and there is no
    // edit button.
    if (!isYou) return;
    listen(*_picture, Avatar::TRIGGERED, [] { PopupManager::Instance().pushOnce<Popup_AvatarSelect>(); });
    // The button sits at the right end of the id's line, not the name's, so a long name does not
    // run under it.
    if (!SessionManager::Instance().isFacebookUser()) addEditButton(identityLine(1));
}

void ProfileHeader::addPicture(const std::string& userId, const Rect& area) {
    _picture = addChild(make<Avatar>());
    _picture->setUserId(userId);
    // The picture is already on a profile, and on the own page its press is needed for the picker.
    _picture->setOpensProfile(false);
    stretchOver(*_picture, area);

    _vipBadge = addChild(Kernel::image(Resource::GFX_LEADERBOARD_ELITE_ICON));
    _vipBadge->setVisible(false);
    fitHeight(*_vipBadge, BADGE_HEIGHT * area.height);
    // The negative inset enlarges the area: a picture 100 high grows by 3 on each side, so the
    // badge, 30 high, sticks out 3 past the corner.
    placeIn(*_vipBadge, area.inset(-BADGE_OVERHANG * area.height), Anchor::BOTTOM_RIGHT);
}

void ProfileHeader::addEditButton(const Rect& line) {
    const auto edit = addChild(make<Button>(Theme::BLUE_LABEL_BUTTON, StringData::getString("EDIT")));
    edit->setMinTouchSize(0, EDIT_TOUCH_HEIGHT * line.height);
    placeIn(*edit, line, Anchor::RIGHT);
    listen(*edit, Button::TRIGGERED, &ProfileHeader::editName);
}

void ProfileHeader::addLevel(const Rect& line) {
    _level = addChild(make<Label>(Theme::WHITE_MEDIUM_BOLD_LEFT_LABEL));
    stretchOver(*_level, line);

    _levelBar = addChild(make<ProgressBar>(Theme::LEVEL_PROGRESS_BAR));
    // On a line of 220 the bar is 145 wide and ends at the right edge, leaving the first 75 to the
    // text.
    _levelBar->setSize(line.width - LEVEL_WIDTH, BAR_HEIGHT * line.height);
    placeIn(*_levelBar, line, Anchor::RIGHT);
}

Ref<Label> ProfileHeader::addAmount(std::string_view icon, const Rect& area) {
    const auto image = addChild(Kernel::image(icon));
    fitHeight(*image, ICON_HEIGHT * area.height);
    placeIn(*image, area, Anchor::RIGHT);

    auto amount = addChild(make<Label>(Theme::WHITE_MEDIUM_BOLD_RIGHT_LABEL));
    // The icon has to be fitted first, since its width decides the rest: of 125, an icon 20 wide
    // and the gap of 5 leave 100 for the text.
    stretchOver(*amount, {area.x, area.y, area.width - image->width() - ICON_GAP, area.height});
    return amount;
}

void ProfileHeader::setPictureUrl(const std::string& url) {
    _picture->setUrl(url);
}

void ProfileHeader::setVip(bool isVip) {
    _vipBadge->setVisible(isVip);
}

void ProfileHeader::setLevel(int level, double progress) {
    // Levels below 10 get a leading zero, so 7 reads "07", while 12 and 120 stay as they are.
    _level->setText(fmt::format("{} {:02}", StringData::getString("LEVEL"), level));
    _levelBar->setValue(progress);
}

void ProfileHeader::setWealth(double chips, int bullion) {
    _chips->setText(MoneyUtil::chips(chips));
    _bullion->setText(fmt::format("B{}", bullion));
}

void ProfileHeader::editName() {
    const auto editor = make<Popup_GuestLogin>();
    editor->setEditingGuestName(true);
    // The name is read again on every close, whether or not it was changed.
    editor->setOnCloseCallback(guarded([this] { _name->setText(UserData::Instance().userName()); }));
    PopupManager::Instance().push(editor);
}

} // namespace fennimar
