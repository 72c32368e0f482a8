/*
 * Turns the changes of single buttons into one index, and the index back into the state of every
 * button.
 */
#include "platform/kit/ToggleGroup.h"

#include "platform/core/Numbers.h"
#include "platform/kit/ToggleButton.h"

namespace fennimar {

void ToggleGroup::add(ToggleButton& toggle) {
    const int index = countOf(_toggles);
    _toggles.emplace_back(&toggle);
    listen(toggle, Control::CHANGE, [this, &toggle, index] {
        if (toggle.isSelected()) {
            setSelectedIndex(index);
        } else if (index == _selectedIndex) {
            setSelectedIndex(-1);
        }
    });
    if (toggle.isSelected()) setSelectedIndex(index);
}

void ToggleGroup::setSelectedIndex(int index) {
    if (!isIndexOf(index, _toggles)) index = -1;
    if (index == _selectedIndex) return;
    // Stored before the buttons are set: the `CHANGE` that each one sends then finds the index
    // already right, or not its own, and goes no further.
    _selectedIndex = index;
    for (int i = 0; i < countOf(_toggles); ++i) {
        if (_toggles[i]) _toggles[i]->setSelected(i == _selectedIndex);
    }
    dispatch(CHANGE);
}

} // namespace fennimar
