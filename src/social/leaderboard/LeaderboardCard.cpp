/*
 * Builds the common face of a leaderboard card and gives subclasses the methods to fill it. The
 * parts are created once in the constructor and placed by fractions of `cardSize()`, which itself
 * follows the stage's height; the show methods then change only contents and visibility. The
 * player and their standing are separate, so a card can show who it belongs to before a rank or
 * value is known.
 */
#include "social/leaderboard/LeaderboardCard.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "rewards/shop/Popup_Shop.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "shell/popups/PopupManager.h"
#include "social/leaderboard/LeaderboardData.h"
#include "social/leaderboard/LeaderboardFlagButton.h"
#include "social/profile/Popup_Profile.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

/// Of the stage's height.
constexpr double CARD_HEIGHT = 0.32;
constexpr double BUTTON_SIDE = 0.061;
// Width over height. A fraction of the width times ASPECT is the fraction of the height with the
// same length, which keeps the picture, flag and elite areas square. On a stage 1000 high the card
// is 320 high and 181.2 wide: 0.28 of the width is 50.7, and so is 0.28 * 47 / 83 of the height.
constexpr double ASPECT = 47.0 / 83;
/// In stage units, like the digits that it surrounds.
constexpr Size RANK_PADDING{2.5, 0.5};

/// Across in fractions of the card's width, and down in fractions of its height.
constexpr Rect PICTURE{0.13, 0.05, 0.74, 0.74 * ASPECT};
constexpr Anchor RANK{0.035, 0.02};
constexpr Rect FLAG{0.04, 0.34, 0.28, 0.28 * ASPECT};
constexpr Rect ELITE{0.68, 0.34, 0.28, 0.28 * ASPECT};
// The three text areas overlap slightly: NAME ends at 0.60 and AMOUNT starts at 0.585, AMOUNT ends
// at 0.695 and UNIT starts at 0.675. Moving one affects its neighbours.
constexpr Rect NAME{0.03, 0.49, 0.94, 0.11};
constexpr Rect AMOUNT{0.03, 0.585, 0.94, 0.11};
constexpr Rect UNIT{0.03, 0.675, 0.94, 0.11};
// Centres, not corners. A button is 0.061 / 0.32 = 0.19 of the card's height, so it reaches from
// about 0.78 to 0.97.
constexpr Anchor LEFT_BUTTON{0.27, 0.875};
constexpr Anchor RIGHT_BUTTON{0.73, 0.875};

void openShop() {
    // The pop has to come first, as it goes by type and would otherwise apply to the new shop too.
    PopupManager::Instance().popType<Popup_Shop>();
    PopupManager::Instance().push(make<Popup_Shop>());
}

} // namespace

Size LeaderboardCard::cardSize() {
    return Size{ASPECT, 1} * (CARD_HEIGHT * Kernel::stageHeight);
}

LeaderboardCard::LeaderboardCard(std::string_view background) {
    // Returns the part with its own type, so that the result can go straight into a member.
    const auto addPart = [this](auto part, const Rect& area) {
        stretchOver(*part, partOf(cardSize(), area));
        part->setTouchable(false);
        return addChild(part);
    };
    addPart(Kernel::image(background), {0, 0, 1, 1});
    _avatar = addPart(make<Avatar>(Theme::TABLE_LIST_AVATAR), PICTURE);
    // `addPart` has just switched touch off, and the picture needs it back.
    _avatar->setTouchable(true);
    _flag = addPart(make<LeaderboardFlagButton>(), FLAG);
    _elite = addPart(Kernel::image(Resource::GFX_LEADERBOARD_ELITE_ICON), ELITE);
    _name = addPart(make<FallbackLabel>(Theme::LEADERBOARD_NAME_LABEL), NAME);
    _amount = addPart(make<Label>(Theme::LEADERBOARD_DATA_LABEL), AMOUNT);
    _unit = addPart(make<Label>(Theme::LEADERBOARD_DATA_LABEL), UNIT);

    // The rank bypasses `addPart` because it is anchored at a point and not stretched over an
    // area.
    _rank = addChild(make<Label>(Theme::LEADERBOARD_RANK_LABEL));
    _rank->setBackgroundSkin(nineSlice(Kernel::texture(Resource::GFX_LEADERBOARD_BUTTON), {0, 0, 1, 1}, {0.1, 0.25}));
    _rank->setPadding(RANK_PADDING.height, RANK_PADDING.width);
    _rank->setPosition(Rect::ofSize(cardSize()).at(RANK));
    // Leaves the same margin on the right as on the left. It reads the position back, so it must
    // follow `setPosition`.
    _rank->setMaxWidth(cardSize().width - 2 * _rank->x());
    _rank->setTouchable(false);
    clearStanding();
}

void LeaderboardCard::showPlayer(const std::string& userId, const std::string& name, int flag) {
    _avatar->setUserId(userId);
    _name->setText(name);
    _flag->updateFlag(flag);
}

void LeaderboardCard::showStanding(const LeaderboardData& player) {
    const LeaderboardData::Value value = player.value();
    showPlayer(player.userId, player.userName, player.flag);
    // A player without a rank gets a visible "N/A"; the label is hidden only while there is no
    // standing at all.
    _rank->setText(player.rank > 0 ? std::to_string(player.rank) : "N/A");
    _rank->setVisible(true);
    _amount->setText(value.amount);
    _unit->setText(value.unit);
}

void LeaderboardCard::clearStanding() {
    _rank->setVisible(false);
    _amount->setText("");
    _unit->setText("");
}

void LeaderboardCard::showElite(bool isElite, bool alsoWhenNot) {
    // An elite player's icon is always visible. For others the inactive icon is set, but it shows
    // only with `alsoWhenNot`.
    _elite->setTexture(Kernel::texture(isElite ? Resource::GFX_LEADERBOARD_ELITE_ICON
                                               : Resource::GFX_LEADERBOARD_ELITE_ICON_INACTIVE));
    _elite->setVisible(isElite || alsoWhenNot);
}

Ref<Button> LeaderboardCard::addButton(std::string_view picture, Place place) {
    auto button = addChild(make<Button>(Theme::DOWN_SHRINK_BUTTON));
    button->setSkin(Kernel::image(picture));
    button->setSize(BUTTON_SIDE * Kernel::stageHeight, BUTTON_SIDE * Kernel::stageHeight);
    centreAt(*button, Rect::ofSize(cardSize()).at(place == Place::LEFT ? LEFT_BUTTON : RIGHT_BUTTON));
    return button;
}

// `addButton` places each button on the card before the group takes it over. The group stays at
// the card's origin, so the positions still hold, and the caller can show or hide both buttons
// through the one sprite returned.
Ref<Sprite> LeaderboardCard::addOwnButtons() {
    auto buttons = addChild(make<Sprite>());
    const auto profile = buttons->addChild(addButton(Resource::GFX_LEADERBOARD_PROFILE_BUTTON, Place::LEFT));
    const auto shop = buttons->addChild(addButton(Resource::GFX_LEADERBOARD_CASH_BUTTON, Place::RIGHT));
    // The id is read at the tap, so the button follows later calls of `showPlayer`.
    listen(*profile, Button::TRIGGERED, [this] { Popup_Profile::open(_avatar->userId()); });
    listen(*shop, Button::TRIGGERED, openShop);
    return buttons;
}

} // namespace fennimar
