/*
 * Runs the popup stack through opening, removal, waiting behind the soft keyboard and state
 * switches. The fixture reads the stack back as the popups' messages, bottom first, so one
 * expectation covers both content and order. Popups opened while the keyboard is up stay off the
 * stack until a shown one is closed.
 */
#include "platform/kit/Label.h"
#include "platform/kit/text/TextFocus.h"
#include "shell/StateManager.h"
#include "shell/popups/BaseContentAreaPopup.h"
#include "shell/popups/standard/Popup_BasicError.h"
#include "tests/support/ViewTest.h"

namespace fennimar {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupStack : public ViewTest {
protected:
    static std::vector<std::string> messages() {
        std::vector<std::string> bottomUp;
        // The cast result is used unchecked, so a test may call this only while the stack holds
        // nothing but message popups.
        for (const auto& popup : popups().children()) bottomUp.push_back(as<BaseMessagePopup>(popup)->message());
        return bottomUp;
    }

    Ref<BaseMessagePopup> say(const std::string& message) { return open<BaseMessagePopup>("Title", message); }
    static void raiseKeyboard() { StateManager::Instance().bubble(SoftKeyboard::ACTIVATING); }
};

TEST_F(PopupStack, RemovesOnlyWhatIsAskedFor) {
    const auto first = say("A");
    const auto second = say("B");
    open<Popup_BasicError>("Title", "C", [] { ADD_FAILURE() << "Only the player's close calls back"; });
    say("D");
    EXPECT_EQ(popups().getType<BaseMessagePopup>(), first);

    EXPECT_EQ(popups().pop(second), second);
    // B is already gone, so asking again returns null, as does a null argument. Neither falls back
    // to the top popup, as the call without an argument does.
    EXPECT_EQ(popups().pop(second), nullptr);
    EXPECT_EQ(popups().pop(nullptr), nullptr);
    popups().pop();
    EXPECT_THAT(messages(), ElementsAre("A", "C"));

    // Matching by a base class takes A and C in one call, although C is a Popup_BasicError.
    popups().popType<YoltBasePopup>();
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_EQ(popups().pop(), nullptr);
}

TEST_F(PopupStack, HoldsPopupsBackForTheKeyboardUntilOneIsRemoved) {
    say("form");
    raiseKeyboard();
    // say() has already opened A, so it is handed over twice, yet it must turn up once.
    popups().push(say("A"));
    const auto waitingBox = say("please wait");
    say("B");
    popups().pop(waitingBox);
    EXPECT_TRUE(waitingBox->isDisposed());
    EXPECT_THAT(messages(), ElementsAre("form"));

    tap("Cross");
    // A waited longest and ends on top.
    EXPECT_THAT(messages(), ElementsAre("B", "A"));
    EXPECT_FALSE(Kernel::Instance().keyboardActive());
}

TEST_F(PopupStack, AStateSwitchClosesShownAndWaitingPopupsButNotThoseOfTheNewState) {
    struct Greeting : BaseState {
        // Pushed in the middle of the switch, this popup must outlive the clearing of the old
        // state's.
        void init() override { popups().push(make<BaseMessagePopup>("Title", "welcome")); }
    };
    const auto oldState = make<BaseState>();
    StateManager::Instance().switchState(oldState);
    say("shown");
    raiseKeyboard();
    say("waiting");

    StateManager::Instance().switchState(make<Greeting>());
    EXPECT_TRUE(oldState->isDisposed());
    EXPECT_THAT(messages(), ElementsAre("welcome"));
}

TEST_F(PopupStack, AStateThatMovesOnAtOnceIsNeverShown) {
    struct Passing : BaseState {
        void init() override { StateManager::Instance().switchState(make<BaseState>()); }
    };
    StateManager::Instance().switchState(make<Passing>());
    EXPECT_EQ(StateManager::Instance().currentState<Passing>(), nullptr);
    EXPECT_THAT(StateManager::Instance().children(), ElementsAre(StateManager::Instance().currentState()));
}

TEST_F(PopupStack, APanelOverTheContentClosesOnlyFromOutsideItOrByItsCross) {
    const auto panel = open<BaseContentAreaPopup>();
    tap(at(0.5, 0.5));
    EXPECT_FALSE(panel->isDisposed());
    tap(at(0.5, 0.9));
    EXPECT_TRUE(panel->isDisposed());

    open<BaseContentAreaPopup>();
    tap("Cross");
    EXPECT_FALSE(popups().containsType<BasePopup>());
}

} // namespace

} // namespace fennimar
