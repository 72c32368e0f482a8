/*
 * Builds a toggle button for each tab and holds the selection as an index. A tap or a call changes
 * only the index; `commit` then carries it to the buttons.
 */
#include "platform/kit/TabBar.h"

#include "platform/core/Numbers.h"
#include "platform/kit/ToggleButton.h"

namespace fennimar {

TabBar::TabBar(std::string_view tabStyleName) : _tabStyleName(tabStyleName) {}

void TabBar::setTabs(const std::vector<Tab>& tabs, int selectedIndex) {
    for (const auto& old : std::exchange(_tabs, {})) old->dispose();
    for (const Tab& tab : tabs) {
        const auto button = addChild(make<ToggleButton>(_tabStyleName, tab.label));
        button->setIcon(tab.icon);
        button->setIcon(tab.selectedIcon, ControlState::SELECTED);
        // The button must not switch itself, since `commit` decides which one is selected.
        button->setToggle(false);
        // The count is taken before the button is added, so it is this button's own index.
        listen(*button, Button::TRIGGERED, [this, index = tabCount()] { setSelectedIndex(index); });
        _tabs.push_back(button);
    }
    invalidate(Invalid::DATA);
    // Makes the selection below count as a change even if the index is the same as before. An
    // index without a tab stays at -1 and dispatches nothing.
    _selectedIndex = -1;
    setSelectedIndex(selectedIndex);
}

int TabBar::tabCount() const {
    return countOf(_tabs);
}

ToggleButton& TabBar::tab(int index) const {
    // Throws `std::out_of_range` for an index without a tab.
    return *_tabs.at(index);
}

void TabBar::setSelectedIndex(int index) {
    if (change(_selectedIndex, isIndexOf(index, _tabs) ? index : -1, Invalid::SELECTED)) dispatch(CHANGE);
}

void TabBar::commit() {
    for (int i = 0; i < tabCount(); ++i) {
        _tabs[i]->setSelected(i == _selectedIndex);
        _tabs[i]->setEnabled(isEnabled());
    }
}

Size TabBar::measure() {
    return padded(arrangement().measure(std::vector<DisplayObject*>(_tabs.begin(), _tabs.end())));
}

void TabBar::layout() {
    arrangement().place(std::vector<DisplayObject*>(_tabs.begin(), _tabs.end()), innerArea());
}

// Built anew for each pass, so it follows the current direction, gap and explicit size.
Arrangement TabBar::arrangement() const {
    return {.direction = _direction,
            .gap = _gap,
            .horizontalAlign = explicitWidth() ? HorizontalAlign::JUSTIFY : HorizontalAlign::LEFT,
            .verticalAlign = explicitHeight() ? VerticalAlign::JUSTIFY : VerticalAlign::TOP,
            .distribute = (_direction == Direction::HORIZONTAL ? explicitWidth() : explicitHeight()).has_value()};
}

} // namespace fennimar
