/*
 * Fills one row of the mute panel, which can stand for a user or for a heading. The constructor
 * makes the parts for both, and each update sets them all anew, so nothing of the item shown
 * before is left. A tap on a toggle only sends a request to BlockHelper; the toggle's look follows
 * when update is next given the item.
 */
#include "table/side/mute/MuteUserListAccessory.h"

#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "shell/Kernel.h"
#include "social/profile/Popup_Profile.h"
#include "style/Theme.h"
#include "table/side/mute/MuteData.h"
#include "ui/controls/FallbackButton.h"
#include "ui/lists/PooledRow.h"

namespace fennimar {

namespace {

/// Of the reference width.
constexpr double RULE_LEFT = 0.178;
// The rule ends at 0.178 + 0.15 = 0.328, so it runs from just before the first toggle, at 0.19, to
// past the left edge of the last, at 0.298.
constexpr double RULE_WIDTH = 0.15;

} // namespace

Ref<ItemRenderer> MuteUserListAccessory::itemRendererFactory() {
    return makePooledRow<MuteUserListAccessory, MuteData>(Theme::MUTE_USER_LIST_DEFAULT_LIST_ITEM_RENDERER);
}

Ref<ToggleButton> MuteUserListAccessory::makeToggle() {
    auto toggle = make<ToggleButton>(Theme::MUTE_USER_TOGGLE_BUTTON);
    toggle->setToggle(false);
    return toggle;
}

MuteUserListAccessory::MuteUserListAccessory() {
    _name = addChild(make<FallbackButton>());
    listen(*_name, Button::TRIGGERED, &MuteUserListAccessory::onName);

    for (std::size_t column = 0; column < MUTE_COLUMNS.size(); ++column) {
        const auto toggle = _toggles.emplace_back(addChild(makeToggle()));
        place(*toggle, {MUTE_COLUMNS[column].left * Kernel::referenceScreenWidth, 0}, Anchor::LEFT);
        listen(*toggle, Button::TRIGGERED, [this, column] { onToggle(column); });
    }

    _rule = addChild(Kernel::image(Resource::GFX_MUTE_USERS_SEPARATOR));
    fitWidth(*_rule, RULE_WIDTH * Kernel::referenceScreenWidth);
    place(*_rule, {RULE_LEFT * Kernel::referenceScreenWidth, 0}, Anchor::LEFT);
}

void MuteUserListAccessory::update(const MuteData& item) {
    // A heading brings an empty id, which is what makes a tap on its name do nothing.
    _userId = item.userId;
    _name->setStyleName(item.isHeading() ? Theme::MUTE_USER_GOLD_LABEL_BUTTON : Theme::MUTE_USER_WHITE_LABEL_BUTTON);
    _name->setLabel(item.label());
    place(*_name, {}, Anchor::LEFT);

    _rule->setVisible(item.isHeading());
    for (std::size_t column = 0; column < _toggles.size(); ++column) {
        _toggles[column]->setVisible(!item.isHeading());
        _toggles[column]->setSelected(item.muted[column]);
    }
    alignPivot(Anchor::TOP_LEFT);
}

void MuteUserListAccessory::onName() const {
    if (!_userId.empty()) Popup_Profile::open(_userId, _name->label());
}

void MuteUserListAccessory::onToggle(std::size_t column) const {
    // A selected toggle means muted, so the tap asks for the opposite: from unselected it sends
    // true, which mutes.
    BlockHelper::Instance().itIsBlocked(MUTE_COLUMNS[column].setting, _userId, !_toggles[column]->isSelected(), true);
}

} // namespace fennimar
