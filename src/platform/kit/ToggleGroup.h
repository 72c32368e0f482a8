#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace fennimar {

class ToggleButton;

/// Keeps at most one of its toggle buttons selected. A tap on the selected one clears the group, unless that button's
/// toggling is switched off.
class ToggleGroup : public Object {
public:
    static constexpr Event<> CHANGE{"change"};

    void add(ToggleButton& toggle);

    /// In the order added; -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

private:
    std::vector<Weak<ToggleButton>> _toggles;
    int _selectedIndex = -1;
};

} // namespace fennimar
