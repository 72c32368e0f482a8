#pragma once

#include "platform/kit/Arrangement.h"
#include "platform/kit/Control.h"

namespace fennimar {

class ToggleButton;

/// A row or column of tabs of which one is selected. `CHANGE` follows every change of the selection.
class TabBar : public Control {
public:
    static constexpr std::string_view TAB_STYLE = "tab-bar-tab";

    struct Tab {
        std::optional<std::string> label;
        Ref<DisplayObject> icon;
        Ref<DisplayObject> selectedIcon;
    };

    /// `tabStyleName` is given to each tab in place of `TAB_STYLE`.
    explicit TabBar(std::string_view tabStyleName = TAB_STYLE);

    /// Replaces the tabs and selects one of them, with a single `CHANGE`.
    void setTabs(const std::vector<Tab>& tabs, int selectedIndex = 0);
    int tabCount() const;
    ToggleButton& tab(int index) const;

    /// -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    void setDirection(Direction direction) { change(_direction, direction, Invalid::LAYOUT); }
    void setGap(double gap) { change(_gap, gap, Invalid::LAYOUT); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;

private:
    /// The tabs share an explicit length, and fill an explicit thickness.
    Arrangement arrangement() const;

    std::string _tabStyleName;
    std::vector<Ref<ToggleButton>> _tabs;
    Direction _direction = Direction::HORIZONTAL;
    double _gap = 0;
    int _selectedIndex = -1;
};

} // namespace fennimar
