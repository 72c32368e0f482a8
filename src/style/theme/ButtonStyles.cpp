/*
 * Defines the looks of buttons, toggles, sliders, switches and progress bars, and registers them
 * by control type and style name. Each style is a function that receives a control and sets its
 * skins, icons and label factories; some styles call another first and then change part of the
 * result, so the order of those calls matters. `registerButtonStyles` ties the functions to their
 * names, and a few of them are also offered to the other style files.
 */
#include "platform/kit/ProgressBar.h"
#include "platform/kit/Slider.h"
#include "platform/kit/TabBar.h"
#include "platform/kit/ToggleButton.h"
#include "shell/text/StringData.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/controls/FallbackButton.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/text/BitmapFontTextRendererUnderlined.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

void setUnderlinedButton(Button& button) {
    // The entry becomes a format only when the factory runs, so setting the style does not need
    // the font yet.
    button.setLabelFactory([] { return make<BitmapFontTextRendererUnderlined>(DEFAULT_FONT_WHITE_MEDIUM_BOLD); });
}

void setJoinButton(Button& button) {
    const auto arrow = pictureOfHeight("main/common/Red_Arrow", ofHeight(0.024));
    button.setIcon(arrow);
    button.setIconPosition(IconPosition::RIGHT);
    button.setGap(ofHeight(0.008));
    // The touch area is at least twice the arrow in each direction: an arrow of 12 by 16 gives 24
    // by 32.
    button.setMinTouchSize(2 * arrow->width(), 2 * arrow->height());
    button.setLabel(StringData::getString("JOIN"));
    button.setDisabledLabelAlpha(0.3);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD));
}

void setPlayButton(Button& button) {
    // Has to come first, since it sets the label JOIN, which the next line replaces.
    setJoinButton(button);
    button.setLabel(StringData::getString("PLAY"));
}

void setGoldLabelButton(Button& button) {
    button.setLabelFactory(bitmapText(DEFAULT_FONT_GOLD_MEDIUM_BOLD));
}

void setSwitchGameButton(Button& button) {
    setButtonStyles(button);
    if (button.icon()) button.icon()->alignPivot(Anchor::LEFT);
    button.setIconPosition(IconPosition::MANUAL);
    // The offsets are worked out once from the button's present size, so the button must have that
    // size before the style runs. At a width of 200 the icon goes to 10.76 and the label moves by
    // 22.6; a later resize does not update them.
    button.setIconOffset(0.0538 * button.width(), 0.5 * button.height());
    button.setLabelOffset(0.113 * button.width(), 0);
}

void setShareButton(Button& button) {
    constexpr const char* ICON = "main/messages/Fb_Icon";
    // The two states need two pictures, because the alpha belongs to the object: with one shared
    // picture the normal icon would be faded too.
    const auto faded = pictureOfHeight(ICON, ofHeight(0.036));
    faded->setAlpha(0.3);
    button.setIcon(pictureOfHeight(ICON, ofHeight(0.036)));
    button.setIcon(faded, ControlState::DISABLED);
    button.setIconPosition(IconPosition::LEFT);
    button.setGap(ofHeight(0.021));
}

void setFallbackShareButton(FallbackButton& button) {
    // Both calls are needed: this one supplies the label factories, the next only the icon and its
    // place.
    setFallbackButtonStyles(button);
    setShareButton(button);
}

void setToggleButtonStyles(ToggleButton& toggle) {
    const auto box = pictureOfHeight("main/common/Cashier_Tick_box", ofHeight(0.052));
    toggle.setSkin(box);
    toggle.setIcon(pictureOfHeight("main/common/Invite_tick", ofHeight(0.028)), ControlState::SELECTED);
    toggle.setMinTouchSize(2 * box->width(), 2 * box->height());
}

void setSliderTrack(Button& track) {
    track.setSkin(sliced("main/common/Slider_BG"));
    track.setHeight(ofHeight(0.068));
}

void setSliderThumb(Button& thumb) {
    thumb.setSkin(picture("main/common/Slider_Thumb"));
    fitHeight(*thumb.skin(), ofHeight(0.092));
}

void setToggleSwitchStyles(ToggleSwitch& toggle) {
    toggle.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_MINI_BOLD_TIGHT));
    toggle.setMaskOffsetX(ofHeight(0.006));
}

void setSwitchThumb(Button& thumb) {
    const auto skin = sliced("main/common/Grey_Slider");
    fitHeight(*skin, ofHeight(0.04));
    thumb.setSkin(skin);
}

// The lambda keeps only a view of the name, so the characters must outlive the registered style.
// The callers below pass string literals, which do.
Styles<Button>::Style switchTrack(std::string_view name) {
    return [name](Button& track) {
        const auto skin = picture(name);
        // Keeps the rounded ends from being stretched. For a skin of 100 by 30 the inset is 20 at
        // the sides and 10 at top and bottom, which leaves a middle of 60 by 10 to stretch.
        skin->setNineSliceGrid(skin->localBounds().inset(0.2 * skin->width(), skin->height() / 3));
        track.setSkin(skin);
        track.setHeight(ofHeight(0.04));
    };
}

void setProgressBarStyles(ProgressBar& bar) {
    bar.setBackgroundSkin(make<Quad>(1, 1, Colour::PROGRESS_BAR_RED));
    bar.setFillSkin(make<Quad>(1, 1, Colour::PROGRESS_BAR_GREEN));
}

void setLevelProgressBar(ProgressBar& bar) {
    const auto background = sliced("main/profile_box/Xp_Bar_BackGround");
    const auto fill = picture("main/profile_box/Xp_Bar");
    bar.setBackgroundSkin(background);
    bar.setFillSkin(fill);
    // Half the difference in size centres the fill in its background: heights of 20 and 14 give a
    // padding of 3. The vertical value comes first.
    bar.setPadding((background->height() - fill->height()) / 2, (background->width() - fill->width()) / 2);
}

} // namespace

void setButtonStyles(Button& button) {
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_LARGE_BOLD));
}

void setFallbackButtonStyles(FallbackButton& button) {
    setButtonStyles(button);
    button.setFallbackLabelFactory(deviceText(DEVICE_FONT_WHITE_MEDIUM_BOLD));
    button.setDisabledLabelAlpha(0.3);
}

void setTabStyles(Button& tab) {
    tab.setLabelFactory(bitmapText(AMERICAN_TYPEWRITER_WHITE_LARGE, {.selected = &AMERICAN_TYPEWRITER_GOLD_LARGE}));
}

void setButtonStyle_DownShrinkButton(Button& button) {
    button.setScaleWhenDown(0.95);
}

void setButtonStyle_DownHighlightButton(Button& button) {
    // A pressed skin that is already there is brightened; without one, a faint white veil becomes
    // that skin. Set the button's own skins before this call, or a later pressed skin replaces the
    // veil.
    if (DisplayObject* skin = button.skin(ControlState::DOWN))
        return skin->setFilter(ColourMatrixFilter::brightness(0.1));
    const auto veil = make<Quad>(1, 1, Colour::WHITE);
    veil->setAlpha(0.1);
    button.setSkin(veil, ControlState::DOWN);
}

void setButtonStyle_InvisibleButton(Button& button) {
    button.setSkin(invisibleSkin());
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_SMALL_BOLD_TIGHT));
}

void setButtonStyle_ButtonPanelButton(FallbackButton& button) {
    setButtonStyle_DownHighlightButton(button);
    setFallbackButtonStyles(button);
}

// The control type is part of the key: SHARE_BUTTON is registered for `Button` and again for
// `FallbackButton`, each with its own function.
void registerButtonStyles() {
    Styles<Button>::setDefault(setButtonStyles);
    Styles<Button>::add(Theme::UNDERLINED_BUTTON, setUnderlinedButton);
    Styles<Button>::add(Theme::JOIN_BUTTON, setJoinButton);
    Styles<Button>::add(Theme::PLAY_BUTTON, setPlayButton);
    Styles<Button>::add(Theme::GOLD_LABEL_BUTTON, setGoldLabelButton);
    Styles<Button>::add(Theme::SWITCH_GAME_BUTTON, setSwitchGameButton);
    Styles<Button>::add(Theme::DOWN_SHRINK_BUTTON, setButtonStyle_DownShrinkButton);
    Styles<Button>::add(Theme::INVISIBLE_BUTTON, setButtonStyle_InvisibleButton);
    Styles<Button>::add(Theme::SHARE_BUTTON, setShareButton);

    Styles<FallbackButton>::setDefault(setFallbackButtonStyles);
    Styles<FallbackButton>::add(Theme::BUTTON_PANEL_BUTTON, setButtonStyle_ButtonPanelButton);
    Styles<FallbackButton>::add(Theme::SHARE_BUTTON, setFallbackShareButton);

    Styles<ToggleButton>::setDefault(setToggleButtonStyles);
    // A function written for `Button` serves here as well, since a `ToggleButton` can be passed as
    // a `Button`.
    Styles<ToggleButton>::add(Theme::DOWN_SHRINK_TOGGLE_BUTTON, setButtonStyle_DownShrinkButton);
    Styles<ToggleButton>::add(TabBar::TAB_STYLE, setTabStyles);

    // The track and thumb of a slider are plain buttons, found by the style names that `Slider`
    // itself defines.
    Styles<Button>::add(Slider::TRACK_STYLE, setSliderTrack);
    Styles<Button>::add(Slider::THUMB_STYLE, setSliderThumb);

    Styles<ToggleSwitch>::setDefault(setToggleSwitchStyles);
    Styles<Button>::add(ToggleSwitch::THUMB_STYLE, setSwitchThumb);
    Styles<Button>::add(ToggleSwitch::ON_TRACK_STYLE, switchTrack("main/common/Toggle_On"));
    Styles<Button>::add(ToggleSwitch::OFF_TRACK_STYLE, switchTrack("main/common/Toggle_Off"));

    Styles<ProgressBar>::setDefault(setProgressBarStyles);
    Styles<ProgressBar>::add(Theme::LEVEL_PROGRESS_BAR, setLevelProgressBar);
}

} // namespace fennimar::styles
