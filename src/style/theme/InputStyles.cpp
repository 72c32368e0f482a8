/*
 * Gives text inputs, text areas and picker lists their looks, and picks the soft keyboard for
 * inputs. Several field recipes start from setTextInputStyles and then replace parts of it, so the
 * base call has to come first. A picker is put together from separate recipes: its button,
 * drop-down and rows find theirs by style name, and the drop-down passes on the name for its rows.
 * registerInputStyles ties the names to the recipes.
 */
#include "platform/kit/lists/PickerList.h"
#include "platform/kit/text/TextArea.h"
#include "platform/kit/text/TextInput.h"
#include "shell/DeviceUtil.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/lists/ScrollBar.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

constexpr const char* FIELD_BOX = "main/common/Current_User_Text_Box";
constexpr double FIELD_PADDING = 4;

void setButtonHeightTextInput(TextInput& input) {
    setTextInputStyles(input);
    // At a stage height of 1000 the input becomes 94 - 6 = 88 high, and its width drops by 8. The
    // width is read from the input itself, so it has to be settled before this recipe runs.
    input.setSize(input.width() - 2 * FIELD_PADDING, ofHeight(0.094) - 1.5 * FIELD_PADDING);
}

void setBlackLargeBoldTextInput(TextInput& input) {
    // Sets neither box nor padding, as it does not go through setTextInputStyles.
    chooseKeyboard(input);
    input.setPromptFactory(bitmapText(DEFAULT_FONT_BLACK_LARGE_BOLD_TIGHT));
    input.setFontStyles(SYSTEM_FONT_BLACK_LARGE_BOLD_TIGHT);
}

void setNumberTextInput(TextInput& input) {
    chooseKeyboard(input, true);
}

/// Disabled, it reads as plain white text on the page.
void setBlackTinyBoldLeftTextInput(TextInput& input) {
    setTextInputStyles(input);
    input.setBackgroundDisabledSkin(invisibleSkin());
    input.setFontStyles(SYSTEM_FONT_BLACK_TINY_BOLD_LEFT);
    input.setDisabledFontStyles(SYSTEM_FONT_WHITE_TINY_BOLD_LEFT);
}

void setChatTextInput(TextInput& input) {
    // Brings size, padding and keyboard; the box, prompt and font that come with it are replaced
    // below, so this call must stay first.
    setButtonHeightTextInput(input);
    input.setBackgroundSkin(sliced("main/table/pop_ups/player_chat/Chat_Text_Box"));
    input.setPromptFactory(bitmapText(DEFAULT_FONT_WHITE_SMALL_LEFT));
    input.setFontStyles(SYSTEM_FONT_WHITE_SMALL_LEFT);
}

void setTextAreaStyles(TextArea& area) {
    area.setBackgroundSkin(sliced("main/common/Text_Box"));
    area.setFontStyles(SYSTEM_FONT_BLACK_SMALL_BOLD_LEFT);
    area.setTextPadding(5);
    area.setScrollPolicy(ScrollPolicy::ON);
    area.setScrollBarFactory([] { return make<ScrollBar>(Theme::TEXT_AREA_SCROLL_BAR); });
    area.setFixedScrollBar(true);
}

Ref<Image> downArrow(std::string_view name) {
    auto arrow = pictureOfWidth(name, scrollBarWidth() - 2);
    arrow->alignPivot(Anchor::LEFT);
    // Negating the present scale turns the arrow over at the size it has; a plain -1 would drop
    // any scaling left by the fit to the width.
    arrow->setScaleY(-arrow->scaleY());
    return arrow;
}

/// A picker opens as a drop-down of its own width unless it is told otherwise.
void setPickerListStyles(PickerList&) {}

void setPickerButton(Button& button) {
    setButtonStyles(button);
    button.setSkin(sliced("main/private_room/Private_Room_Red_Btn"));
    button.setIcon(downArrow("main/common/ScrollArrow"));
    button.setIconPosition(IconPosition::RIGHT_BASELINE);
    button.setIconOffset(ofHeight(0.01), 0);
    button.setGap(ofHeight(0.01));
}

void setPickerDropDown(ListBase& list) {
    setListStyles_VerticalList(list);
    list.setScrollPolicy(ScrollPolicy::OFF);
    // The rows take this name from the list, and it leads them to setPickerRow.
    list.setCustomItemRendererStyleName(Theme::PICKER_LIST_DEFAULT_LIST_ITEM_RENDERER);
    list.setBackgroundSkin(sliced(FIELD_BOX));
}

void setPickerRow(ItemRenderer& row) {
    row.setLabelOffset(-2, 0);
    row.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_LARGE_BOLD_TIGHT));
}

void setFieldPickerButton(Button& button) {
    // Kept at hand because its height stands in below when the button has no explicit height.
    const auto box = sliced(FIELD_BOX);
    button.setSkin(box);
    button.setHorizontalAlign(HorizontalAlign::LEFT);
    button.setPaddingLeft(5);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_SMALL_BOLD_LEFT));
    button.setIcon(downArrow("main/common/Black_Arrow"));
    button.setIconPosition(IconPosition::MANUAL);
    // For a button 200 wide and 40 high the offset is 179.4 across and 20 down. It is worked out
    // once, so the width must be set before the recipe runs, and a later resize leaves the offset
    // as it was.
    button.setIconOffset(0.897 * button.width(), button.explicitHeight().value_or(box->height()) / 2);
}

void setFieldPickerRow(ItemRenderer& row) {
    row.setHorizontalAlign(HorizontalAlign::LEFT);
    row.setPadding(2, 5);
    row.setLabelFactory(bitmapText(DEFAULT_FONT_BLACK_SMALL_BOLD_LEFT));
}

} // namespace

void chooseKeyboard(TextInput& input, bool numeric) {
    // Off Android the input keeps the keyboard it has, so the numeric flag has no effect there and
    // setNumberTextInput changes nothing.
    if (!DeviceUtil::Instance().isAndroid()) return;
    input.setKeyboard(numeric ? TextEntry::Keyboard::NUMBER : TextEntry::Keyboard::TEXT, TextEntry::ReturnKey::GO);
}

void setTextInputStyles(TextInput& input) {
    input.setBackgroundSkin(sliced(FIELD_BOX));
    input.setPadding(FIELD_PADDING);
    chooseKeyboard(input);
    input.setPromptFactory(bitmapText(DEFAULT_FONT_BLACK_MEDIUM_BOLD));
    input.setFontStyles(SYSTEM_FONT_BLACK_MEDIUM_BOLD);
}

void registerInputStyles() {
    Styles<TextInput>::setDefault(setTextInputStyles);
    Styles<TextInput>::add(Theme::BUTTON_HEIGHT_TEXT_INPUT, setButtonHeightTextInput);
    Styles<TextInput>::add(Theme::BLACK_LARGE_BOLD_TEXT_INPUT, setBlackLargeBoldTextInput);
    Styles<TextInput>::add(Theme::NUMBER_TEXT_INPUT, setNumberTextInput);
    Styles<TextInput>::add(Theme::BLACK_TINY_BOLD_LEFT_TEXT_INPUT, setBlackTinyBoldLeftTextInput);
    Styles<TextInput>::add(Theme::CHAT_TEXT_INPUT, setChatTextInput);
    Styles<TextArea>::setDefault(setTextAreaStyles);

    Styles<PickerList>::setDefault(setPickerListStyles);
    Styles<Button>::add(PickerList::BUTTON_STYLE, setPickerButton);
    Styles<ListBase>::add(PickerList::LIST_STYLE, setPickerDropDown);
    Styles<ItemRenderer>::add(Theme::PICKER_LIST_DEFAULT_LIST_ITEM_RENDERER, setPickerRow);
    Styles<Button>::add(Theme::BLACK_TINY_BOLD_LEFT_TEXT_INPUT_PICKER_LIST_BUTTON, setFieldPickerButton);
    Styles<ItemRenderer>::add(Theme::BLACK_TINY_BOLD_LEFT_TEXT_INPUT_PICKER_LIST_DEFAULT_LIST_ITEM_RENDERER,
                              setFieldPickerRow);
}

} // namespace fennimar::styles
