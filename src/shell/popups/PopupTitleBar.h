#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace fennimar {

class Button;
class Image;
class Label;
class SpinnerList;
class TabBar;

/// The top of a full-screen popup: a title or tabs, and the cross.
class PopupTitleBar : public Sprite {
public:
    /// Carries the index of the tab that is now selected.
    static constexpr Event<int> TAB_SELECTED{"onTabSelected"};
    static constexpr Event<> CLOSE_TRIGGERED{"onCloseTriggered"};

    enum class Strip { TAB_BAR, SPINNER };

    explicit PopupTitleBar(const Rect& area);

    void setTitle(const std::optional<std::string>& title);
    /// Replaces the tabs. If there are any, `TAB_SELECTED` is raised once.
    void setTabs(const std::vector<std::string>& labels, int selectedIndex, Strip strip);
    void setTabLabel(int index, const std::string& label);
    void setShowClose(bool showClose);

private:
    void addTabBar(const std::vector<std::string>& labels, int selectedIndex);
    void addSpinner(const std::vector<std::string>& labels, int selectedIndex);
    void fitTabBar();

    Rect _area;
    Ref<Label> _titleLabel;
    Ref<Sprite> _strip;
    Weak<TabBar> _titleTabBar;
    Weak<SpinnerList> _spinnerListTabBar;
    Ref<Button> _close;
};

} // namespace fennimar
