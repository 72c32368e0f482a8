/*
 * Types into text inputs and text areas the way a device would, with taps, keys, clipboard and
 * composed text, and checks the resulting text, caret and scroll position. Every test runs on a
 * phone profile or a desktop one, which decides whether the soft keyboard takes part. The fixture
 * listens on the stage for the three keyboard events from the start, and a test adds the events of
 * its own controls to the same list, so their relative order can be compared.
 */
#include "platform/display/Quad.h"
#include "platform/kit/Button.h"
#include "platform/kit/text/TextArea.h"
#include "platform/kit/text/TextInput.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/PlatformTest.h"
#include "ui/text/TextFieldTextRenderer.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextFields : public PlatformTest {
protected:
    explicit TextFields(const DeviceProfile& device = PHONE) : PlatformTest(device) {
        for (const Event<>& event : {SoftKeyboard::ACTIVATING, SoftKeyboard::ACTIVATE, SoftKeyboard::DEACTIVATE}) {
            note(stage(), event);
        }
    }

    template <class Field>
    Ref<Field> add(const Rect& area) {
        const Ref<Field> field = stage().addChild(make<Field>());
        field->setPosition(area.x, area.y);
        field->setSize(area.size());
        nextFrame();
        return field;
    }

    void note(Object& source, const Event<>& event) {
        // The event is captured by value because the constructor passes references to a list that
        // ends with its loop.
        stage().listen(source, event, [this, event] { _heard.push_back(event.name); });
    }

    // Hands over what was heard and empties the list, so each check covers only what came since
    // the last.
    std::vector<std::string_view> heard() { return std::exchange(_heard, {}); }

    void keys(std::initializer_list<const char*> names) {
        for (const char* name : names) key(name);
    }

private:
    std::vector<std::string_view> _heard;
};

class DesktopTextFields : public TextFields {
protected:
    DesktopTextFields() : TextFields(DESKTOP) {}
};

TEST_F(TextFields, ATapOutsideTakesTheFocusBeforeItTriggers) {
    const auto input = add<TextInput>({10, 10, 100, 20});
    const auto button = add<Button>({10, 50, 100, 20});
    button->setSkin(make<Quad>(1, 1));
    input->setPromptFactory([] { return make<TextFieldTextRenderer>(); });
    input->setPrompt("Name");
    note(*input, TextInput::ENTER);
    note(*input, TextInput::FOCUS_OUT);
    note(*button, Button::TRIGGERED);

    tap("Name");
    type("Ann");
    key("enter");
    EXPECT_TRUE(sees("Ann"));
    EXPECT_FALSE(sees("Name"));
    tap(*button);

    // The keyboard is gone and the focus given up before the button triggers, so its handler finds
    // the entry finished.
    EXPECT_THAT(heard(), ElementsAre("softKeyboardActivating", "softKeyboardActivate", "enter",
                                     "softKeyboardDeactivate", "focusOut", "triggered"));
    EXPECT_FALSE(runtime().textEntry());
}

// However the entry ends, the stage hears of it exactly once, even if the input or its parent is
// already being disposed. The back key closes the entry without leaving the program.
TEST_F(TextFields, TheRootHearsTheKeyboardGoHoweverTheFocusEnds) {
    const std::function<void(TextInput&)> endings[]{
        [this](TextInput&) { key("back"); },
        [](TextInput& input) { input.setEnabled(false); },
        [](TextInput& input) { input.dispose(); },
        [](TextInput& input) { input.parent()->dispose(); },
    };
    for (const auto& end : endings) {
        const auto input = add<TextInput>({10, 10, 100, 20});
        // The input moves into a sprite of its own, so that disposing its parent does not dispose
        // the stage.
        stage().addChild(make<Sprite>())->addChild(input);
        tap(*input);
        heard();

        end(*input);

        EXPECT_THAT(heard(), ElementsAre("softKeyboardDeactivate"));
        EXPECT_FALSE(runtime().textEntry());
        EXPECT_FALSE(runtime().isExiting());
    }
}

TEST_F(DesktopTextFields, KeysMouseAndClipboardEditTheLine) {
    const auto input = add<TextInput>({10, 10, 200, 20});
    tap(*input);
    EXPECT_THAT(heard(), IsEmpty());

    type("good hand 😀");
    // The first backspace removes the emoji as a whole, the second the space. "hand" is then cut
    // and pasted in front, which gives "handgood ".
    keys({"backspace", "backspace", "ctrl+shift+left", "ctrl+x", "home", "ctrl+v"});
    type(", ");
    // From "hand, good " delete takes the g, two steps right pass "oo", and the selected "d " is
    // replaced by "ps".
    keys({"delete", "right", "right", "shift+end"});
    type("ps");
    EXPECT_EQ(input->text(), "hand, oops");

    // Two taps on the same spot select the word "hand" under it, which the typing replaces.
    tap(Point{15, 20});
    tap(Point{15, 20});
    type("Oh");
    EXPECT_EQ(input->text(), "Oh, oops");

    drag({205, 20}, {11, 20});
    // The composed "ni" takes the place of the whole selected line but is only provisional:
    // nothing of it is left once the final character is entered.
    runtime().composeText({"ni"});
    key("backspace");
    runtime().enterText("你");
    EXPECT_EQ(input->text(), "你");
}

TEST_F(DesktopTextFields, TheCaretStaysInViewOfALongLine) {
    const auto input = add<TextInput>({10, 10, 60, 20});
    // The caret is reported in screen coordinates, so it is converted before it is compared with
    // the field's edges at 10 and 70.
    const auto caretX = [] { return stage().fromScreen({runtime().textEntry()->caret.x, 0}).x; };
    tap(*input);

    type("a line much longer than its box");
    EXPECT_NEAR(caretX(), 70, 1.5);
    key("home");
    EXPECT_NEAR(caretX(), 10, 1.5);
}

TEST_F(TextFields, AnAreaTakesTheFocusAtTheFirstTapButNotFromADragThatScrolls) {
    const auto area = add<TextArea>({10, 10, 100, 60});
    area->setText(std::string(20, '\n'));
    nextFrame();

    drag({50, 65}, {50, 15});
    EXPECT_GT(area->scrollPosition(), 0);
    EXPECT_THAT(heard(), IsEmpty());

    area->setText("");
    // Lets the movement from the drag come to rest before the tap that is to give the focus.
    wait(1);
    tap(*area);
    for (const char* line : {"one", "two", "three", "four", "five", "six"}) {
        type(line);
        key("enter");
    }
    EXPECT_GT(area->scrollPosition(), 20);
    // The caret goes back to the first line and down to the second, and the view follows it to the
    // top.
    keys({"ctrl+home", "down", "end"});
    type("!");

    EXPECT_EQ(area->text(), "one\ntwo!\nthree\nfour\nfive\nsix\n");
    EXPECT_EQ(area->scrollPosition(), 0);
    EXPECT_THAT(heard(), ElementsAre("softKeyboardActivating", "softKeyboardActivate"));
}

} // namespace
} // namespace fennimar
