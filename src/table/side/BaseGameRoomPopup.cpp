/*
 * Builds the frame that the table's side panels share. The constructor works out the title and
 * content areas, so they can be read before init adds the background, the title and the cross. A
 * tap on the cross goes to onCloseTriggered, which runs the owner's callback before the base class
 * handles the close.
 */
#include "table/side/BaseGameRoomPopup.h"

#include "platform/display/Image.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

/// Of the reference width.
constexpr double PANEL_WIDTH = 0.4;
constexpr double PANEL_MARGIN = 0.006;
/// Of the title bar's height.
constexpr double BUTTON_MARGIN = 0.25;

constexpr Size TITLE_BAR_BORDERS{1.0 / 7, 1.0 / 3};

Rect panelArea() {
    return {0, 0, PANEL_WIDTH * Kernel::referenceScreenWidth, Kernel::bottomBar.y};
}

/// A title that would run into the cross is centred in the room beside it.
Rect titleRoom(const Rect& bar, double titleWidth) {
    // In a bar of 400 by 40, a title wider than 320 is long and gets the left 370. That is where
    // the cross begins, being 20 wide with a margin of 10 at the bar's end. Shorter titles are
    // centred in the whole bar.
    const bool isLong = titleWidth > bar.width - 2 * bar.height;
    return {bar.x, bar.y, bar.width - (isLong ? (1 - BUTTON_MARGIN) * bar.height : 0), bar.height};
}

} // namespace

BaseGameRoomPopup::BaseGameRoomPopup(std::string titleString, Callback<> onClose, double titleHeight)
    : _titleString(std::move(titleString)), _onClose(*this, std::move(onClose)) {
    const Rect inner = panelArea().inset(PANEL_MARGIN * Kernel::referenceScreenWidth);
    // The title's height is a share of the whole panel, margins included, and the content gets
    // what is left of the inner area.
    _titleArea = {inner.x, inner.y, inner.width, titleHeight * panelArea().height};
    _contentArea = {inner.x, _titleArea.bottom(), inner.width, inner.height - _titleArea.height};
}

void BaseGameRoomPopup::init() {
    BaseSlideoutPopup::init();
    addChild(nineSlice(Kernel::texture(Resource::GFX_TABLE_MENU_POPUP_BG), panelArea()));
    addChild(nineSlice(Kernel::texture(Resource::GFX_COMMON_POPUP_TITLE_BG), _titleArea, TITLE_BAR_BORDERS));

    _title = addChild(make<Label>(Theme::GOLD_LARGE_TYPEWRITER_LABEL, _titleString));
    // Makes the label measure itself now, because its width decides which room it gets.
    _title->validate();
    stretchOver(*_title, titleRoom(_titleArea, _title->width()));

    _close = addTitleButton(Resource::GFX_COMMON_CROSS, Anchor::RIGHT);
    listen(*_close, Button::TRIGGERED, &BaseGameRoomPopup::onCloseTriggered);
}

void BaseGameRoomPopup::onCloseTriggered() {
    _onClose();
    BaseSlideoutPopup::onCloseTriggered();
}

Rect BaseGameRoomPopup::contentPart(const Rect& fractions) const {
    // Scales the fractions to the content area's size, then shifts them to its corner: {0, 0.5, 1,
    // 0.5} gives the lower half.
    return partOf(_contentArea.size(), fractions).movedBy(_contentArea.at(Anchor::TOP_LEFT));
}

Ref<Button> BaseGameRoomPopup::addTitleButton(std::string_view picture, Anchor end) {
    const Rect lane = _titleArea.inset(BUTTON_MARGIN * _titleArea.height);
    auto button = addChild(pictureButton(Theme::DOWN_SHRINK_BUTTON, picture, lane.height));
    // The lane is half as high as the bar, so twice its height makes the touch area as tall as the
    // whole bar, though the picture is small.
    button->setMinTouchSize(2 * lane.height, 2 * lane.height);
    placeIn(*button, lane, end);
    return button;
}

} // namespace fennimar
