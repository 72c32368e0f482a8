#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/popups/BasePopup.h"
#include "shell/popups/ButtonData.h"
#include "shell/popups/TabData.h"

namespace fennimar {

class ButtonPanel;
class Image;
class PopupTitleBar;
class ScreenNavigator;

/// The full-screen popup: a title or tabs with a cross, a content area, and a row of buttons.
///
/// A subclass calls the setters in its constructor, and adds its views to `_content` after the base's `init`. The
/// setters also work later.
class YoltBasePopup : public BasePopup {
public:
    static constexpr double BORDER_SIZE = 4.5;
    static Rect TITLE_AREA();
    static Rect BUTTON_AREA();
    static Rect CONTENT_AREA();
    static Rect CONTENT_AREA_NO_TITLE();
    static Rect CONTENT_AREA_NO_BUTTONS();
    static Rect CONTENT_AREA_NO_TITLE_NO_BUTTONS();

    YoltBasePopup();

    /// Its background, or a veil, lies over the whole stage.
    bool coversStage() const override { return true; }

    /// A title and tabs replace each other. With neither there is no title bar, and so no cross.
    const std::optional<std::string>& title() const { return _title; }
    void setTitle(std::optional<std::string> title);
    /// Shows the page of the initial tab, once the popup is built.
    void setTabs(std::vector<TabData> tabs);
    /// Leaves the selection and the page as they are.
    void setTabLabel(std::string_view id, const std::string& label);
    /// Takes effect when the popup is built, or is next given tabs.
    void setInitialTab(int index) { _initialTab = index; }
    /// Shows the tabs in a strip that scrolls, for when there are too many for a bar.
    void setTabBarSpinnerList(bool useSpinner);

    void setButtons(std::vector<ButtonData> buttons);

    bool showClose() const { return _showClose; }
    void setShowClose(bool showClose);
    /// Runs when the player closes the popup, before it is removed; not when code removes it.
    void setOnCloseCallback(Callback<> callback) { _onCloseCallback = std::move(callback); }

    /// Null when the page on show is no `T`.
    template <class T = BaseScreen>
    T* activeScreen() const {
        return as<T>(activePage());
    }

protected:
    void init() override;
    void onDispose() override;

    virtual void createContent();
    virtual void createScreens();
    /// Picks `_contentArea` by whether there are a title bar and buttons. A subclass with a rectangle of its own
    /// overrides it with nothing.
    virtual void updateContentArea();
    /// What the cross and every button without a handler do: ask the page, run the close callback, leave the stack.
    virtual void onCloseTriggered();

    /// `_contentArea` in the coordinates of `_content`.
    Rect contentBounds() const { return Rect::ofSize(_contentArea.size()); }

    /// Both in stage coordinates; a subclass may set them before `init`.
    Rect _titleArea = TITLE_AREA();
    Rect _contentArea;

    Ref<Image> _bg;
    Ref<Image> _bgOverlay;
    /// Stands at the corner of `_contentArea`.
    Ref<Sprite> _content;
    /// Exists from construction on.
    Ref<ButtonPanel> _buttons;

private:
    bool hasTitleBar() const { return _title || !_titleTabBarList.empty(); }
    Control* activePage() const;
    void createBackground();
    void createTitle();
    void updateTitle();
    void onTitleChanged();
    void onTitleTabBarChange(int index);

    std::optional<std::string> _title;
    std::vector<TabData> _titleTabBarList;
    int _initialTab = 0;
    bool _tabBarSpinnerList = false;
    bool _showClose = true;
    HeldCallback<> _onCloseCallback{*this};

    Ref<PopupTitleBar> _titleBar;
    Ref<ScreenNavigator> _screenNavigator;
};

} // namespace fennimar
