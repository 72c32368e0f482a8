/*
 * Drives buttons, radios, tabs, sliders and image loaders with simulated taps, frames and prepared
 * web answers. Controls that are to be touched go on the stage first, and a frame passes so that
 * their sizes and places hold before a finger relies on them. A text renderer with letters of
 * fixed size makes the expected widths plain sums. Events land by name in one list in the order
 * they arrive, so a test can check their sequence as well as their number.
 */
#include "platform/display/Layout.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "platform/kit/LayoutGroup.h"
#include "platform/kit/Radio.h"
#include "platform/kit/ScreenNavigator.h"
#include "platform/kit/Slider.h"
#include "platform/kit/StyleProvider.h"
#include "platform/kit/TabBar.h"
#include "platform/kit/ToggleGroup.h"
#include "tests/support/PlatformTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

/// Five units to a character and ten high.
class BlockText : public TextRenderer {
public:
    double baseline() const override { return 8; }
    std::string shownText() const override { return text().value_or(""); }

protected:
    Size measure() override { return {5.0 * shownText().size(), 10}; }
};

class ControlsTest : public PlatformTest {
protected:
    ControlsTest() {
        setDefaultTextRendererFactory([] { return make<BlockText>(); });
    }

    // The frame at the end lets the control take its size and place, so that a tap straight after
    // the call finds it there.
    template <class T>
    Ref<T> show(Ref<T> control, const Rect& area) {
        stretchOver(*control, area);
        stage().addChild(control);
        nextFrame();
        return control;
    }

    void note(Object& source, const Event<>& event) {
        stage().listen(source, event, [this, event] { heard.emplace_back(event.name); });
    }

    std::vector<std::string> heard;
};

// Styles are applied at validation, after the owner's calls. The owner's skin, 60 wide, and left
// padding of 1 still win, and the style fills in the right padding of 7, which gives 8 across. The
// height is not kept that way: "Tall", the later style, sets 99 over both the 44 of "Boxed" and
// the owner's 10.
TEST_F(ControlsTest, NamedStylesReplaceTheDefaultAndRespectTheOwnersSkinAndPadding) {
    Styles<Button>::setDefault([](Button& button) { button.setAlpha(0.5); });
    Styles<Button>::add("Boxed", [](Button& button) {
        button.setSkin(make<Quad>(30, 30));
        button.setPadding(7);
        button.setHeight(44);
    });
    Styles<Button>::add("Tall", [](Button& button) { button.setHeight(99); });

    // A name that was never added falls back to the default style, while a known name replaces it:
    // "Boxed" leaves alpha at 1.
    const auto unknown = make<Button>("Unknown");
    unknown->validate();
    EXPECT_EQ(unknown->alpha(), 0.5);

    const auto button = make<Button>("Boxed");
    button->addStyleName("Tall");
    button->setSkin(make<Quad>(60, 20));
    button->setPaddingLeft(1);
    button->setHeight(10);
    button->validate();
    EXPECT_EQ(button->alpha(), 1);
    EXPECT_EQ(button->size(), (Size{60, 99}));
    EXPECT_EQ(button->padding().horizontal(), 8);
}

TEST_F(ControlsTest, AChildsNewSizeReachesItsAncestorsBeforeTheNextFrame) {
    const auto row = stage().addChild(make<LayoutGroup>());
    row->setArrangement({.gap = 4});
    const auto label = row->addChild(make<Label>("", "ab"));
    const auto button = row->addChild(make<Button>("", "OK"));
    button->setSkin(make<Quad>(8, 30));
    nextFrame();
    // Two letters of 5 units make each text 10 wide, so the row is 10 + 4 + 10 wide and as high as
    // the skin.
    EXPECT_EQ(row->size(), (Size{24, 30}));

    label->setText("abcdef");
    button->setLabel(std::nullopt);
    nextFrame();
    // Six letters take 30 units and the gap 4. Without a label the button shrinks to the 8 units
    // of its skin, hence 34 + 8 = 42 for the row.
    EXPECT_EQ(button->x(), 34);
    // The skin was stretched to the label meanwhile, and still measures as it was given.
    EXPECT_EQ(row->width(), 42);
}

TEST_F(ControlsTest, AButtonTriggersOnlyWhenTheFingerLiftsOnItWhileEnabled) {
    const auto button = show(make<Button>(), {100, 100, 40, 10});
    button->setMinTouchSize(40, 30);
    button->setScaleWhenDown(0.5);
    note(*button, Button::TRIGGERED);

    drag({120, 105}, {300, 105});
    EXPECT_TRUE(heard.empty());
    // The point lies 8 units above the button's top edge, within reach only because the touch area
    // is at least 30 high.
    tap(Point{101, 92});
    EXPECT_EQ(heard.size(), 1U);
    button->setEnabled(false);
    tap(*button);
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(ControlsTest, ARadioTriggersBeforeItFlipsAndASecondTapClearsItsGroup) {
    const auto group = make<ToggleGroup>();
    const auto first = show(make<Radio>("", "Fold"), {0, 0, 50, 20});
    group->add(*first);
    group->add(*show(make<Radio>("", "Check"), {60, 0, 50, 20}));
    note(*first, Button::TRIGGERED);
    note(*first, Control::CHANGE);

    tap("Fold");
    tap("Check");
    // The list follows the first radio alone: its own tap gives "triggered" and then "change", and
    // the tap on the other radio deselects it, which is the second "change".
    EXPECT_THAT(heard, ElementsAre("triggered", "change", "change"));
    EXPECT_EQ(group->selectedIndex(), 1);
    tap("Check");
    EXPECT_EQ(group->selectedIndex(), -1);
}

TEST_F(ControlsTest, TabsShareTheBarAndSwitchScreens) {
    const auto navigator = stage().addChild(make<ScreenNavigator>());
    navigator->setY(100);
    for (const char* id : {"0", "1"})
        navigator->addScreen(id, [id] { return make<Label>("", std::string("page ") + id); });
    const auto bar = show(make<TabBar>(), {0, 0, 200, 20});
    // The listener has to be in place before the tabs are set, because setting them selects tab 1
    // and that change is what shows the first screen.
    stage().listen(*bar, Control::CHANGE, [&] { navigator->showScreen(std::to_string(bar->selectedIndex())); });
    bar->setTabs({{"One"}, {"Two"}}, 1);
    // A weak reference does not keep the screen alive, so it tells whether the navigator still has
    // it: a tap on the tab already selected leaves the screen in place, and a switch lets it go.
    const Weak<Control> second = navigator->activeScreen();

    tap("Two");
    EXPECT_TRUE(second);
    EXPECT_EQ(bar->tab(1).bounds(), (Rect{100, 0, 100, 20}));
    tap("One");
    EXPECT_TRUE(sees("page 0"));
    EXPECT_FALSE(second);
}

TEST_F(ControlsTest, ASliderStepsFromItsMinimumAndReachesBothEnds) {
    Styles<Button>::setDefault([](Button& part) { part.setSkin(make<Quad>(10, 10)); });
    const auto slider = make<Slider>();
    slider->setDirection(Direction::VERTICAL);
    slider->setRange(15, 118);
    slider->setStep(10);
    show(slider, {50, 50, 10, 110});

    // The part of 10 units leaves 100 units of travel, from 155 at the bottom for 15 up to 55 for
    // 118. Height 105 is halfway, 66.5, and the nearest step counted from 15 is 65.
    tap(Point{55, 105});
    EXPECT_EQ(slider->value(), 65);
    drag({55, 105}, {55, 5});
    // The last full step would be 115, yet the end of the range can still be reached.
    EXPECT_EQ(slider->value(), 118);
    drag({55, 55}, {55, 300});
    EXPECT_EQ(slider->value(), 15);
    // A value set from code is not rounded to a step, only held within the range.
    slider->setValue(17);
    EXPECT_EQ(slider->value(), 17);
    slider->setValue(1e9);
    EXPECT_EQ(slider->value(), 118);
}

TEST_F(ControlsTest, LoadersShareCachedPicturesAndKeepOnlyTheLatestUnusedOnes) {
    site.answer("picture", Bitmap(8, 4).encodePng());
    site.answer("junk", "not a picture");
    const auto cache = make<TextureCache>(2);
    const auto loader = make<ImageLoader>();
    loader->setTextureCache(cache);
    note(*loader, ImageLoader::COMPLETE);
    note(*loader, ImageLoader::IO_ERROR);

    // Three different pictures pass through a cache with room for two. The second visit to
    // picture1 needs no new request and makes picture2 the one longest out of use, so picture2 is
    // dropped.
    for (const std::string name : {"picture1", "picture2", "picture1", "picture3", "junk"}) {
        loader->setAddress("https://example.test/" + name);
        wait(0.2);
    }
    EXPECT_THAT(heard, ElementsAre("complete", "complete", "complete", "complete", "ioError"));
    EXPECT_EQ(site.count("picture1"), 1);
    EXPECT_TRUE(cache->has("https://example.test/picture1"));
    EXPECT_FALSE(cache->has("https://example.test/picture2"));
}

TEST_F(ControlsTest, ACacheKeepsNoMoreUnusedPixelsThanItsBound) {
    site.answer("picture", Bitmap(8, 4).encodePng());
    // Room for two of the pictures of 32 pixels, although the count would allow ten.
    const auto cache = make<TextureCache>(10, 64);
    const auto loader = make<ImageLoader>();
    loader->setTextureCache(cache);

    // Three pictures of 32 pixels come to 96 against a bound of 64, so the oldest goes. The last
    // visit finds picture2 still kept, which is why it was requested once.
    for (const std::string name : {"picture1", "picture2", "picture3", "picture2"}) {
        loader->setAddress("https://example.test/" + name);
        wait(0.2);
    }
    EXPECT_FALSE(cache->has("https://example.test/picture1"));
    EXPECT_EQ(site.count("picture2"), 1);
    EXPECT_TRUE(cache->has("https://example.test/picture3"));
}

TEST_F(ControlsTest, ALoaderIgnoresTheAnswerForAnAddressThatItHasLeft) {
    site.hold("slow");
    const auto loader = make<ImageLoader>();
    loader->setAddress("https://example.test/slow");
    // The wait lets the request go out, so that its answer arrives after the address has changed.
    wait(0.1);
    loader->setAddress("");
    site.release("slow", {.status = 200, .body = Bitmap(8, 4).encodePng()});
    wait(0.2);
    EXPECT_EQ(loader->texture(), nullptr);
}

} // namespace
} // namespace fennimar
