/*
 * Draws the top bar of a popup and reports tab choices and taps on the cross as events. The tabs
 * live in `_strip`, as either a tab bar or a spinner, and are rebuilt whenever `setTabs` runs.
 * Both forms raise the same `TAB_SELECTED`, so a listener need not know which one is in use.
 */
#include "shell/popups/PopupTitleBar.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/TabBar.h"
#include "platform/kit/ToggleButton.h"
#include "platform/kit/lists/SpinnerList.h"
#include "shell/Kernel.h"
#include "style/Resource.h"
#include "style/StyleNames.h"

namespace fennimar {

namespace {

constexpr Size BAR_BORDERS{0.0352, 0.0915};
constexpr Size SHADE_BORDERS{0.25, 0.3};
constexpr double SPINNER_MARGIN = 0.15;
constexpr Anchor CROSS_CORNER{0.95, 0.23};

} // namespace

PopupTitleBar::PopupTitleBar(const Rect& area) : _area(area) {
    addChild(nineSlice(Kernel::texture(Resource::GFX_COMMON_POPUP_TITLE_BG), area, BAR_BORDERS));

    _titleLabel = addChild(make<Label>(StyleNames::GOLD_LARGE_TYPEWRITER_LABEL));
    stretchOver(*_titleLabel, area);

    // Stays in place between the title and the cross, so that tabs added later still lie under the
    // cross.
    _strip = addChild(make<Sprite>());

    _close = addChild(make<Button>(StyleNames::CROSS_BUTTON));
    _close->setPosition(area.at(CROSS_CORNER));
    listen(*_close, Button::TRIGGERED, [this] { dispatch(CLOSE_TRIGGERED); });
}

void PopupTitleBar::setTitle(const std::optional<std::string>& title) {
    _titleLabel->setText(title);
}

void PopupTitleBar::setTabs(const std::vector<std::string>& labels, int selectedIndex, Strip strip) {
    // The old tabs go even when no new ones come, which leaves the bar with its title alone.
    _strip->disposeChildren();
    if (labels.empty()) return;
    // An index outside the list falls back to the first tab: 5 with three labels selects 0.
    if (!isIndexOf(selectedIndex, labels)) selectedIndex = 0;

    if (strip == Strip::SPINNER) {
        addSpinner(labels, selectedIndex);
    } else {
        addTabBar(labels, selectedIndex);
    }
    // Raised last, when the new strip is in place for listeners to use.
    dispatch(TAB_SELECTED, selectedIndex);
}

void PopupTitleBar::addTabBar(const std::vector<std::string>& labels, int selectedIndex) {
    std::vector<TabBar::Tab> tabs;
    tabs.reserve(labels.size());
    for (const std::string& label : labels) tabs.push_back({.label = label});

    _titleTabBar = _strip->addChild(make<TabBar>());
    _titleTabBar->setTabs(tabs, selectedIndex);
    fitTabBar();
    // Listening starts after the initial selection, which `setTabs` reports itself; otherwise it
    // could be reported twice.
    listen(*_titleTabBar, TabBar::CHANGE, [this] { dispatch(TAB_SELECTED, _titleTabBar->selectedIndex()); });
}

void PopupTitleBar::addSpinner(const std::vector<std::string>& labels, int selectedIndex) {
    SpinnerList& spinner = *_strip->addChild(make<SpinnerList>(StyleNames::TAB_BAR_SPINNER_LIST));
    _spinnerListTabBar = &spinner;
    spinner.setCustomItemRendererStyleName(StyleNames::TAB_BAR_SPINNER_LIST_ITEM_RENDERER);
    spinner.dataProvider().setLabels(labels);
    spinner.setSelectedIndex(selectedIndex);
    // The margin is taken from either side: an area 400 wide leaves 60 at each end and a spinner
    // of 280.
    stretchOver(spinner, _area.inset(SPINNER_MARGIN * _area.width, 0));
    listen(spinner, SpinnerList::CHANGE, [this] { dispatch(TAB_SELECTED, _spinnerListTabBar->selectedIndex()); });

    const auto shade = nineSlice(Kernel::texture(Resource::GFX_COMMON_SHADOW_BLUE), _area, SHADE_BORDERS);
    // The shade lies over the spinner, so it must let touches through.
    _strip->addChild(shade)->setTouchable(false);
}

// Changes the label in place, which leaves the selection alone. The weak references tell which
// kind of strip there is. `index` must be that of an existing tab, as it is not checked here.
void PopupTitleBar::setTabLabel(int index, const std::string& label) {
    if (_titleTabBar) _titleTabBar->tab(index).setLabel(label);
    if (_spinnerListTabBar) {
        ListCollection& tabs = _spinnerListTabBar->dataProvider();
        tabs.at(index)->setLabel(label);
        // The label was changed inside the item, so the list has to be told to refresh it.
        tabs.updateItemAt(index);
    }
}

void PopupTitleBar::setShowClose(bool showClose) {
    _close->setVisible(showClose);
    // The tab bar's width depends on whether the cross is visible.
    fitTabBar();
}

// For an area at x 10 that is 500 wide, the cross stands at 10 + 0.95 * 500 = 485. The tabs are
// 475 wide beside it, and 500 when it is hidden.
void PopupTitleBar::fitTabBar() {
    if (!_titleTabBar) return;
    const double right = _close->isVisible() ? _close->x() : _area.right();
    stretchOver(*_titleTabBar, {_area.x, _area.y, right - _area.x, _area.height});
}

} // namespace fennimar
