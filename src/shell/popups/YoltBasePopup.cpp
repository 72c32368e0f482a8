/*
 * Builds a full-screen popup from a background, a content area, a title bar and a button row.
 * Titles, tabs and buttons may be set before `init`, which builds from the stored values, or
 * later, which updates the parts that exist. A title and tabs exclude each other. Selecting a tab
 * travels from the title bar's event to the screen navigator, which makes the page through the
 * factory registered by `createScreens`.
 */
#include "shell/popups/YoltBasePopup.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/kit/ScreenNavigator.h"
#include "shell/Kernel.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/PopupTitleBar.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

constexpr double TITLE_AREA_HEIGHT = 0.068;
constexpr double BUTTON_AREA_HEIGHT = 0.079;
constexpr double OVERLAY_ALPHA = 0.15;

// On a stage of 800 by 1000 with a border of 10, the inner area is 780 by 980. Title and buttons
// take 68 and 79 of its height, which leaves a content area at y 78 that is 833 high.
Rect contentAreaFor(bool hasTitleBar, bool hasButtons) {
    const Rect inner = Kernel::stageArea().inset(YoltBasePopup::BORDER_SIZE);
    const double top = hasTitleBar ? TITLE_AREA_HEIGHT * Kernel::stageHeight : 0;
    const double bottom = hasButtons ? BUTTON_AREA_HEIGHT * Kernel::stageHeight : 0;
    return {inner.x, inner.y + top, inner.width, inner.height - top - bottom};
}

} // namespace

Rect YoltBasePopup::TITLE_AREA() {
    return {BORDER_SIZE, BORDER_SIZE, CONTENT_AREA().width, TITLE_AREA_HEIGHT * Kernel::stageHeight};
}

// Starts where the content ends and reaches down to the border.
Rect YoltBasePopup::BUTTON_AREA() {
    const Rect content = CONTENT_AREA();
    return {content.x, content.bottom(), content.width, BUTTON_AREA_HEIGHT * Kernel::stageHeight};
}

Rect YoltBasePopup::CONTENT_AREA() {
    return contentAreaFor(true, true);
}

Rect YoltBasePopup::CONTENT_AREA_NO_TITLE() {
    return contentAreaFor(false, true);
}

Rect YoltBasePopup::CONTENT_AREA_NO_BUTTONS() {
    return contentAreaFor(true, false);
}

Rect YoltBasePopup::CONTENT_AREA_NO_TITLE_NO_BUTTONS() {
    return contentAreaFor(false, false);
}

// The row exists from construction, so buttons can be set before `init`. Its default function
// makes a button without a handler act like the cross.
YoltBasePopup::YoltBasePopup() : _buttons(make<ButtonPanel>(guarded(&YoltBasePopup::onCloseTriggered))) {
    _buttons->setSize(BUTTON_AREA().size());
    _buttons->setPosition(BUTTON_AREA().at(Anchor::TOP_LEFT));
}

// The order matters. The background and content are placed by `_contentArea`, so that comes first.
// Updating the title selects a tab, which needs the screens to be registered already. The buttons
// come last and lie on top.
void YoltBasePopup::init() {
    updateContentArea();
    createBackground();
    createContent();
    updateTitle();
    addChild(_buttons);
}

void YoltBasePopup::createBackground() {
    _bg = addChild(nineSlice(Kernel::texture(Resource::GFX_COMMON_POPUP_BG), Kernel::stageArea()));

    _bgOverlay = addChild(Kernel::image(Resource::GFX_COMMON_POPUP_BG_OVERLAY));
    _bgOverlay->setAlpha(OVERLAY_ALPHA);
    fitHeight(*_bgOverlay, Kernel::stageHeight);
    place(*_bgOverlay, {_contentArea.right(), 0}, Anchor::TOP_RIGHT);
}

void YoltBasePopup::createContent() {
    _content = addChild(make<Sprite>());
    _content->setPosition(_contentArea.at(Anchor::TOP_LEFT));
    createScreens();
}

void YoltBasePopup::createScreens() {
    // The old pages go even when there are no new tabs; the navigator itself is kept for later
    // ones.
    if (_screenNavigator) _screenNavigator->removeAllScreens();
    if (_titleTabBarList.empty()) return;
    if (!_screenNavigator) _screenNavigator = _content->addChild(make<ScreenNavigator>());

    for (const TabData& tab : _titleTabBarList) {
        // The factory and the size are copied, because the tab list may have been replaced by the
        // time a page is made.
        _screenNavigator->addScreen(tab.id, [makeScreen = tab.screen, size = _contentArea.size()] {
            const Ref<BaseScreen> screen = makeScreen();
            // A size that the page sets itself wins, separately for width and height; what is
            // unset comes from the content area.
            screen->setSize(screen->explicitWidth().value_or(size.width),
                            screen->explicitHeight().value_or(size.height));
            return screen;
        });
    }
}

void YoltBasePopup::createTitle() {
    _titleBar = addChild(make<PopupTitleBar>(_titleArea));
    _titleBar->setShowClose(_showClose);
    listen(*_titleBar, PopupTitleBar::TAB_SELECTED, &YoltBasePopup::onTitleTabBarChange);
    listen(*_titleBar, PopupTitleBar::CLOSE_TRIGGERED, &YoltBasePopup::onCloseTriggered);
}

void YoltBasePopup::updateTitle() {
    // Made when first needed and kept from then on, even if both title and tabs are later removed.
    if (!_titleBar && hasTitleBar()) createTitle();
    if (!_titleBar) return;

    std::vector<std::string> labels;
    labels.reserve(_titleTabBarList.size());
    for (const TabData& tab : _titleTabBarList) labels.push_back(tab.label);
    _titleBar->setTitle(_title);
    // With tabs this raises `TAB_SELECTED`, which brings up the page of `_initialTab`. Without
    // any, it only clears the strip.
    _titleBar->setTabs(labels, _initialTab,
                       _tabBarSpinnerList ? PopupTitleBar::Strip::SPINNER : PopupTitleBar::Strip::TAB_BAR);
}

// Needs the current title, tabs and buttons, so callers change those first.
void YoltBasePopup::updateContentArea() {
    _contentArea = contentAreaFor(hasTitleBar(), !_buttons->isEmpty());
    if (_content) _content->setPosition(_contentArea.at(Anchor::TOP_LEFT));
}

void YoltBasePopup::setTitle(std::optional<std::string> title) {
    // While there are tabs `_title` is empty, so setting an empty title returns here and leaves
    // the tabs as they are.
    if (title == _title) return;
    _title = std::move(title);
    _titleTabBarList.clear();
    onTitleChanged();
}

void YoltBasePopup::setTabs(std::vector<TabData> tabs) {
    _title.reset();
    _titleTabBarList = std::move(tabs);
    onTitleChanged();
}

void YoltBasePopup::onTitleChanged() {
    updateContentArea();
    // Before `init` there is nothing to update, as `init` will read the stored values.
    if (!_content || isDisposed()) return;
    // Screens come before the title bar, whose update already asks for one of them.
    createScreens();
    updateTitle();
}

void YoltBasePopup::setTabLabel(std::string_view id, const std::string& label) {
    const auto tab = std::ranges::find(_titleTabBarList, id, &TabData::id);
    if (tab == _titleTabBarList.end()) return;
    // The id keeps its value, even where it began as a copy of the label, so later lookups still
    // work.
    tab->label = label;
    if (_titleBar) _titleBar->setTabLabel(static_cast<int>(tab - _titleTabBarList.begin()), label);
}

void YoltBasePopup::setTabBarSpinnerList(bool useSpinner) {
    _tabBarSpinnerList = useSpinner;
    // Rebuilding the strip selects `_initialTab` again, whichever tab was open.
    if (_titleBar) updateTitle();
}

void YoltBasePopup::setButtons(std::vector<ButtonData> buttons) {
    _buttons->setButtons(std::move(buttons));
    // Comes after the buttons are set, because an empty row gives its height to the content.
    updateContentArea();
}

void YoltBasePopup::setShowClose(bool showClose) {
    _showClose = showClose;
    if (_titleBar) _titleBar->setShowClose(showClose);
}

Control* YoltBasePopup::activePage() const {
    return _screenNavigator ? _screenNavigator->activeScreen() : nullptr;
}

void YoltBasePopup::onTitleTabBarChange(int index) {
    if (!_screenNavigator || !isIndexOf(index, _titleTabBarList)) return;
    // A copy, because the page may give the popup other tabs while it is being built.
    const TabData tab = _titleTabBarList[index];
    _screenNavigator->showScreen(tab.id);
    // Building the page may have closed the popup, in which case the handler is not run.
    if (!isDisposed()) tab.changeHandler();
}

// Serves the cross and the buttons without a handler. The open page is asked first and can refuse;
// then the callback runs while the popup is still on the stack, and only then is it removed.
void YoltBasePopup::onCloseTriggered() {
    if (auto* screen = activeScreen(); screen && !screen->onCloseTriggered()) return;
    _onCloseCallback();
    close();
}

void YoltBasePopup::onDispose() {
    _titleTabBarList.clear();
    // The row becomes a child only in `init`, so a popup disposed before that has to dispose it
    // here.
    _buttons->dispose();
    BasePopup::onDispose();
}

} // namespace fennimar
