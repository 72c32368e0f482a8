/*
 * Fills a column with an All In button and the raise bar below it, whose value is read from
 * outside through getRaiseValue.
 */
#include "table/actions/Popup_TableActionRaise.h"

#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

/// Of the column's width.
constexpr double MARGIN = 0.05;
/// Of the column's height.
constexpr double ALL_IN_HEIGHT = 0.1;

} // namespace

// The three margins lie above All In, below it and under the bar. A column 200 wide and 1000 high
// has margins of 10 and a bar of 870, from 120 to 990.
Popup_TableActionRaise::Popup_TableActionRaise(const RaiseBarData& data, double width, double xPos, Callback<> onAllIn)
    : _column{xPos, 0, width, Kernel::bottomBar.y},
      _raiseBar(make<RaiseBar>(data, (1 - ALL_IN_HEIGHT) * _column.height - 3 * MARGIN * width)),
      _onAllIn(*this, std::move(onAllIn)) {}

void Popup_TableActionRaise::init() {
    BaseSlideoutPopup::init();
    // Ends the close area above the bottom bar, where the second tap on Raise must arrive.
    _closeArea->setHeight(Kernel::bottomBar.y);
    addChild(nineSlice(Kernel::texture(Resource::GFX_RAISE_ACTION_BG), _column));

    const double margin = MARGIN * _column.width;
    Rect top = _column.inset(margin);
    top.height = ALL_IN_HEIGHT * _column.height;
    const auto allIn = addChild(makeOver<Button>(top, Theme::TABLE_ACTIONS_BUTTON_BLACK_TEXT, "All In"));
    allIn->setSkin(Kernel::image(Resource::GFX_TABLE_ACTION_BUTTONS_NORMAL_YELLOW));
    listen(*allIn, Button::TRIGGERED, [this] { _onAllIn(); });

    addChild(_raiseBar);
    _raiseBar->setWidth(_column.width);
    _raiseBar->setPosition(_column.x, top.bottom() + margin);
}

} // namespace fennimar
