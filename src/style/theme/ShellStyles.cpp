/*
 * Registers the looks of button panels, tab spinners, notification buttons, avatars, flags and the
 * cells that show them. Button panels and avatars get a default style, while the rest are reached
 * by name. Several setters derive lengths from the control's own size or from the stage and header
 * bar, and these are worked out once, when the style runs. The avatar variants share a frame
 * helper, and the avatar cell hands its picture over to another style here through the name of the
 * loader it makes.
 */
#include "platform/kit/ImageLoader.h"
#include "platform/kit/LayoutGroup.h"
#include "platform/kit/lists/SpinnerList.h"
#include "shell/Kernel.h"
#include "shell/pictures/Avatar.h"
#include "shell/pictures/FlagButton.h"
#include "shell/popups/ButtonPanel.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

void setButtonPanelStyles(ButtonPanel& panel) {
    panel.setBackgroundSkin(sliced(Resource::GFX_COMMON_BUTTON_BG));
    panel.setButtonDividerFactory([] { return picture(Resource::GFX_COMMON_BUTTON_DIVIDER); });
}

void setCrossButton(Button& button) {
    const auto cross = pictureOfHeight(Resource::GFX_COMMON_CROSS, ofHeight(0.035));
    button.setIcon(cross);
    // The touch area is 2.5 times the picture each way and follows its proportions. At a stage
    // height of 1000 the cross is 35 high and answers to touches over a height of 87.5.
    button.setMinTouchSize(2.5 * cross->width(), 2.5 * cross->height());
}

void setTabSpinner(SpinnerList& spinner) {
    spinner.setListLayout({.direction = Direction::HORIZONTAL,
                           .gap = ofHeight(0.025),
                           .verticalAlign = VerticalAlign::CENTER,
                           .typicalWidth = ofHeight(0.25)});
}

void setTabSpinnerEntry(ItemRenderer& entry) {
    setTabStyles(entry);
    // Set after the tab style, so that this width holds whatever that style does.
    entry.setWidth(0.2 * Kernel::stageWidth);
}

void setNotificationCrossButton(Button& button) {
    button.setIcon(pictureOfHeight(Resource::GFX_COMMON_CROSS, 0.4 * Kernel::headerBar.height));
}

void setNotificationButtonGroup(LayoutGroup& group) {
    group.setArrangement({.gap = 0.1 * Kernel::headerBar.height,
                          .horizontalAlign = HorizontalAlign::RIGHT,
                          .verticalAlign = VerticalAlign::CENTER});
}

void setNotificationActionButton(Button& button) {
    // The disabled state needs an image of its own, because alpha belongs to the image: fading a
    // shared one would dim the normal skin as well.
    const auto faded = sliced(Resource::GFX_NOTIFICATIONS_BUTTON);
    faded->setAlpha(0.3);
    setButtonStyle_DownShrinkButton(button);
    button.setHeight(0.65 * Kernel::headerBar.height);
    button.setPadding(0, ofHeight(0.024));
    button.setSkin(sliced(Resource::GFX_NOTIFICATIONS_BUTTON));
    button.setSkin(faded, ControlState::DISABLED);
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT, {.fit = Fit::WRAP}));
    button.setDisabledLabelAlpha(0.3);
}

// The padding above and below is a share of the height, and at the sides a share of the width. The
// avatar needs its size beforehand: at 100 by 100, a fraction of 0.031 keeps the picture 3.1 from
// every edge.
void setFrameThickness(Avatar& avatar, double fraction) {
    avatar.setPadding(fraction * avatar.height(), fraction * avatar.width());
}

void setAvatarStyles(Avatar& avatar) {
    avatar.setSkin(sliced("main/common/Avatar_Border"));
    avatar.setSkin(sliced("main/common/Border_Selected"), ControlState::SELECTED);
    setFrameThickness(avatar, 0.031);
}

void setAvatarWhiteBorder(Avatar& avatar) {
    setAvatarStyles(avatar);
    // Replaces the normal skin alone; the selected border and the frame's thickness stay as
    // `setAvatarStyles` left them.
    avatar.setSkin(sliced("main/common/Avatar_Border_White"));
}

Ref<Image> slicedAtFifths(std::string_view name) {
    auto image = picture(name);
    // The grid starts a fifth in from every side, so the outer fifths keep their size at the
    // corners. In a picture of 100 by 50 the part that stretches both ways is the middle 60 by 30.
    image->setNineSliceGrid(image->localBounds().inset(image->width() / 5, image->height() / 5));
    return image;
}

void setAvatarWithBackground(Avatar& avatar) {
    avatar.setSkin(slicedAtFifths("main/common/Border_Unselected"));
    avatar.setSkin(slicedAtFifths("main/common/Border_Selected"), ControlState::SELECTED);
    setFrameThickness(avatar, 0.062);
}

void setAvatarRoundBorder(Avatar& avatar) {
    avatar.setSkin(picture("main/table_profile/Profile_Pic"));
    const auto mask = avatar.addChild(picture("main/table_profile/Profile_Pic_Mask"));
    // The mask is a child of the avatar, so it moves along with it. Its size is taken from the
    // avatar here, so the avatar must have its final size by now.
    mask->setSize(avatar.size());
    avatar.imageLoader().setMask(mask);
}

void setFlagButton(Button& button) {
    button.setSkin(picture("main/common/Profile_Coutry_Icon"));
}

void setFlagCell(ItemRenderer& cell) {
    setDefaultListItemRendererStyles(cell);
    cell.setIconLoaderFactory([] {
        auto loader = make<ImageLoader>();
        loader->setTextureCache(FlagButton::FlagTextureCache());
        return loader;
    });
}

void setAvatarCell(ItemRenderer& cell) {
    setDefaultListItemRendererStyles(cell);
    cell.setIconLoaderFactory([] { return make<ImageLoader>(Theme::AVATAR_SELECT_ITEM_RENDERER_ICON_IMAGE_LOADER); });
}

void setAvatarCellPicture(ImageLoader& loader) {
    setImageLoaderStyles(loader);
    // Follows the general loader style, so that this scale mode is the one that stays.
    loader.setScaleMode(ScaleMode::COVER);
}

} // namespace

void registerShellStyles() {
    Styles<ButtonPanel>::setDefault(setButtonPanelStyles);
    Styles<Button>::add(Theme::CROSS_BUTTON, setCrossButton);
    Styles<SpinnerList>::add(Theme::TAB_BAR_SPINNER_LIST, setTabSpinner);
    Styles<ItemRenderer>::add(Theme::TAB_BAR_SPINNER_LIST_ITEM_RENDERER, setTabSpinnerEntry);

    Styles<Button>::add(Theme::NOTIFICATION_CROSS_BUTTON, setNotificationCrossButton);
    Styles<LayoutGroup>::add(Theme::NOTIFICATION_BUTTON_LAYOUT_GROUP, setNotificationButtonGroup);
    Styles<Button>::add(Theme::NOTIFICATION_ACTION_BUTTON, setNotificationActionButton);

    Styles<Avatar>::setDefault(setAvatarStyles);
    Styles<Avatar>::add(Theme::AVATAR_WHITE_BORDER, setAvatarWhiteBorder);
    Styles<Avatar>::add(Theme::AVATAR_WITH_BACKGROUND, setAvatarWithBackground);
    Styles<Avatar>::add(Theme::AVATAR_ROUND_BORDER, setAvatarRoundBorder);
    // Avatars have a default style, so without this entry these would get the border, the selected
    // skin and the padding of `setAvatarStyles`.
    Styles<Avatar>::add(Theme::TABLE_LIST_AVATAR, setNothing);
    Styles<ImageLoader>::add(Theme::AVATAR_IMAGE_LOADER, setNothing);
    Styles<Button>::add(Theme::FLAG_BUTTON, setFlagButton);

    Styles<ItemRenderer>::add(Theme::FLAG_LIST_DEFAULT_LIST_ITEM_RENDERER, setFlagCell);
    Styles<ItemRenderer>::add(Theme::AVATAR_SELECT_ITEM_RENDERER, setAvatarCell);
    Styles<ImageLoader>::add(Theme::AVATAR_SELECT_ITEM_RENDERER_ICON_IMAGE_LOADER, setAvatarCellPicture);
}

} // namespace fennimar::styles
