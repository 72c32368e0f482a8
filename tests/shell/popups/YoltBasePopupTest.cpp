/*
 * Drives popups on a phone-sized stage: their tabs and pages, title bar, closing rules, standard
 * boxes and button panel. Handlers made by note() append to one event list, so an expectation on
 * it checks which callbacks ran and in what order. Pages are plain labels that can be told to
 * refuse a close.
 */
#include "platform/kit/Label.h"
#include "shell/StateManager.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/popups/standard/Popup_BasicConfirm.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "shell/popups/standard/Popup_MessageWithButtons.h"
#include "tests/support/ViewTest.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Page : public BaseScreen {
public:
    explicit Page(std::string text) : _text(std::move(text)) {}

    bool onCloseTriggered() override { return mayClose; }

    bool mayClose = true;

private:
    void initialize() override { addChild(make<Label>("", _text))->setSize(size()); }

    std::string _text;
};

class FullScreenPopup : public ViewTest {
protected:
    FullScreenPopup() : ViewTest(PHONE) {}

    Callback<> note(std::string event) {
        // The text is captured by value because the handler outlives this call; the captured
        // fixture must outlive the handler.
        return [this, event] { events.push_back(event); };
    }

    std::vector<TabData> tabs() {
        std::vector<TabData> all;
        for (const std::string name : {"One", "Two", "Three", "Four", "Five"}) {
            all.push_back({.label = name, .changeHandler = note(name), .screen = screenOf<Page>("page" + name)});
        }
        return all;
    }

    std::vector<std::string> events;
};

TEST_F(FullScreenPopup, OpensOnItsInitialTabOnceAndKeepsOnlyTheShownPage) {
    for (const bool inSpinner : {false, true}) {
        SCOPED_TRACE(inSpinner);
        events.clear();
        const auto popup = make<YoltBasePopup>();
        // The initial tab is chosen before there are tabs, and must still hold when setTabs()
        // delivers them.
        popup->setInitialTab(2);
        popup->setTabBarSpinnerList(inSpinner);
        popup->setTabs(tabs());
        popups().push(popup);
        wait(1);
        // A weak reference does not keep the page alive, so it turns empty once the popup lets the
        // page go.
        const Weak<Page> firstPage = popup->activeScreen<Page>();
        EXPECT_TRUE(sees("pageThree"));
        EXPECT_EQ(firstPage->bounds().size(), YoltBasePopup::CONTENT_AREA_NO_BUTTONS().size());

        popup->setTabLabel("Two", "Two (7)");
        nextFrame();
        // Renaming a tab must leave the shown page in place rather than build a new one.
        EXPECT_TRUE(firstPage);

        tap("Two (7)");
        wait(1);
        EXPECT_TRUE(sees("pageTwo"));
        EXPECT_FALSE(firstPage);
        // No One appears here: the first tab's handler must not run on the way to the initial tab.
        EXPECT_THAT(events, ElementsAre("Three", "Two"));
        tap("Cross");
    }
}

TEST_F(FullScreenPopup, GetsItsTitleBarWhenTheTabsArriveAndLetsAPageRefuseTheClose) {
    const auto popup = open<YoltBasePopup>();
    popup->setOnCloseCallback(note("closed"));
    EXPECT_FALSE(sees("Cross"));

    popup->setTabs(tabs());
    nextFrame();
    // Page One refuses; the page of tab Five keeps the default of true, so the same Cross closes
    // the popup from there.
    popup->activeScreen<Page>()->mayClose = false;
    tap("Cross");
    EXPECT_FALSE(popup->isDisposed());

    tap("Five");
    tap("Cross");
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_THAT(events, ElementsAre("One", "Five", "closed"));
}

TEST_F(FullScreenPopup, OnlyAButtonWithoutAHandlerCloses) {
    const std::vector<ButtonData> buttons{{.label = "Retry", .triggeredHandler = note("retry")}, {.label = "Later"}};
    open<Popup_MessageWithButtons>("Title", "Message", buttons)->setOnCloseCallback(note("closed"));
    EXPECT_FALSE(sees("Cross"));
    // Retry has a handler and leaves the popup open, or Later could not be tapped next.
    tap("Retry");
    tap("Later");
    EXPECT_THAT(events, ElementsAre("retry", "closed"));
    EXPECT_THAT(popups().children(), IsEmpty());
}

TEST_F(FullScreenPopup, TheStandardBoxesCallTheirFunctionBeforeTheCloseCallback) {
    for (const auto* answer : {"OK", "Cross"}) {
        open<Popup_BasicError>("Title", "Message", note("read"))->setOnCloseCallback(note("closed"));
        tap(answer);
    }
    for (const auto* answer : {"Yes", "No"}) {
        open<Popup_BasicConfirm>("Title", "Sure?", "Yes", "No", note("yes"))->setOnCloseCallback(note("closed"));
        tap(answer);
    }
    // OK and Cross both give read then closed; Yes gives yes then closed, while No gives closed
    // alone.
    EXPECT_THAT(events, ElementsAre("read", "closed", "read", "closed", "yes", "closed", "closed"));
    EXPECT_THAT(popups().children(), IsEmpty());
}

TEST_F(FullScreenPopup, ACloseHandlerMaySwitchStateAndOpenTheNextPopup) {
    open<Popup_BasicError>("Title", "first", [] {
        // The switch clears the popups while first is still being closed, and second must survive
        // the rest of that close.
        StateManager::Instance().switchState(make<BaseState>());
        popups().push(make<Popup_BasicError>("Title", "second"));
    });
    tap("OK");
    EXPECT_TRUE(sees("second"));
    EXPECT_FALSE(sees("first"));
}

TEST_F(FullScreenPopup, ButtonsShareWhatTheFixedOnesLeaveAndStartAfreshInANewList) {
    const auto panel = Kernel::Instance().addChild(make<ButtonPanel>());
    panel->setSize(300, 30);
    EXPECT_EQ(panel->height(), 0);
    panel->setButtons({{.label = "A", .triggeredHandler = note("A"), .name = "a"},
                       {.label = "B", .styleNames = {"ShareButton"}, .width = 60},
                       {.label = "C", .name = "c"}});
    nextFrame();
    // B keeps its 60 of 300, and A and C halve the remaining 240. That puts A at 0, B at 120 and C
    // at 180, with dividers on the two seams.
    EXPECT_EQ(panel->getButtonByName("c")->bounds(), (Rect{180, 0, 120, 30}));
    EXPECT_EQ(screen().count("Gold_Divider"), 2);
    EXPECT_NEAR(boundsOf("Gold_Divider").centre().x, 180, 0.01);

    // Neither the disabled state of A nor the style of B may pass to the buttons that take their
    // places.
    panel->getButtonByName("a")->setEnabled(false);
    panel->setButtons({{.label = "D", .triggeredHandler = note("D")}, {.label = "E"}});
    nextFrame();
    tap("D");
    tap("E");
    EXPECT_THAT(events, ElementsAre("D"));
    EXPECT_FALSE(panel->buttonAt(1)->hasStyleName("ShareButton"));
    EXPECT_EQ(panel->getButtonByName("c"), nullptr);
    EXPECT_EQ(screen().count("Gold_Divider"), 1);
}

} // namespace

} // namespace fennimar
