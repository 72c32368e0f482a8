/*
 * Styles lists, data grids, scroll bars, image loaders and row backgrounds, and supplies the list
 * recipes that other theme sources build on. Recipes are layered: setListStyles sets layout and
 * scroll bar, the vertical and tiled forms replace the layout, and the coloured lists and grids
 * add a background on top. Since a later call overrides an earlier one, the base recipe has to run
 * first in each chain. Row backgrounds differ in kind, as callbacks choose their texture from the
 * row's index when an item arrives.
 */
#include "platform/core/Instances.h"
#include "platform/kit/ImageLoader.h"
#include "shell/popups/ButtonPanel.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/controls/FallbackButton.h"
#include "ui/lists/DataGrid.h"
#include "ui/lists/ScrollBar.h"

namespace fennimar::styles {

using namespace TextFormat;

namespace {

constexpr double CELL_SIDE = 0.154;
constexpr double CELL_PADDING = 3;
constexpr double TILE_MARGIN = 0.036;
constexpr double BAR_PADDING = 1;
constexpr ListLayout COLUMN{.horizontalAlign = HorizontalAlign::JUSTIFY};

Padding allRound(double margin) {
    return {margin, margin, margin, margin};
}

// Changes the image it is given and hands the same one back. With a bar 30 wide and a padding of 1
// on either side, the picture becomes 28 wide.
Ref<Image> acrossBar(Ref<Image> image) {
    fitWidth(*image, scrollBarWidth() - 2 * BAR_PADDING);
    return image;
}

Ref<Button> invisibleButtonFactory() {
    return make<Button>(Theme::INVISIBLE_BUTTON);
}

Ref<Button> barButton(Ref<Image> icon) {
    auto button = invisibleButtonFactory();
    button->setWidth(scrollBarWidth());
    button->setPadding(BAR_PADDING);
    button->setHorizontalAlign(HorizontalAlign::LEFT);
    button->setIcon(acrossBar(std::move(icon)));
    return button;
}

Ref<Button> stepButton(bool pointsDown) {
    const auto arrow = picture("main/common/ScrollArrow");
    auto button = barButton(arrow);
    // The arrow is the same image that the button now holds, so it can still be flipped here.
    // Flipping after barButton has fitted it negates the final scale and keeps the size.
    if (pointsDown) arrow->setScaleY(-arrow->scaleY());
    return button;
}

void setScrollBarStyles(ScrollBar& bar) {
    using enum ScrollBar::Part;
    bar.setWidth(scrollBarWidth());
    bar.setBackgroundSkin(picture("main/common/ScrollBlackBar"));
    bar.setPartFactory(DECREMENT_BUTTON, [] { return stepButton(false); });
    bar.setPartFactory(INCREMENT_BUTTON, [] { return stepButton(true); });
    // Both tracks are invisible buttons, so the bar's background picture shows where the thumb is
    // not.
    bar.setPartFactory(MINIMUM_TRACK, invisibleButtonFactory);
    bar.setPartFactory(MAXIMUM_TRACK, invisibleButtonFactory);
    bar.setPartFactory(THUMB, [] { return barButton(sliced("main/common/ScrollWhiteBar")); });
}

void setDarkScrollBar(ScrollBar& bar) {
    setScrollBarStyles(bar);
    bar.setBackgroundSkin(picture("main/common/ScrollBlackBar_2"));
}

void setTextAreaScrollBar(ScrollBar& bar) {
    setDarkScrollBar(bar);
    // Unlike the bars of lists, which fixedThumbScrollBar makes with resizing off, this one lets
    // its thumb change size and swaps in a thumb of its own for that.
    bar.setResizeThumb(true);
    bar.setForceVisible(true);
    bar.setPartFactory(ScrollBar::Part::THUMB, [] { return make<Button>(Theme::SCROLL_BAR_SMALL_THUMB); });
}

void setScrollBarSmallThumb(Button& thumb) {
    thumb.setWidth(scrollBarWidth());
    thumb.setPadding(BAR_PADDING);
    // The picture is the button's skin here, while barButton makes it an icon. It belongs to the
    // bar that has thumb resizing turned on.
    thumb.setSkin(acrossBar(sliced("main/common/ScrollBar")));
}

/// A light list is a sheet under its rows, whose second stripe it also draws; below the last row lies the dark
/// surface of the game, as it does around every other sheet.
void setLightListBackground(ListBase& list, std::string_view picture) {
    list.setBackgroundSkin(sliced(picture));
    list.setBackgroundFollowsContent(true);
}

void setGreyList(ListBase& list) {
    setListStyles_VerticalList(list);
    setLightListBackground(list, "main/common/Table_List_BG");
}

void setShopList(ListBase& list) {
    setListStyles_VerticalList(list);
    setLightListBackground(list, "main/shop/Item_List_BG");
}

void setDarkTiledList(ListBase& list) {
    setListStyles_VerticalTiledList(list);
    // Has to follow the tiled recipe, which installs the ordinary scroll bar factory by way of
    // setListStyles.
    setListStyles_DarkScrollBar(list);
}

void setImageLoaderLarge(ImageLoader& loader) {
    loader.setSize(ofHeight(0.221), ofHeight(0.221));
}

// Sets no size. A loader that needs one gets it separately, as imageLoaderBorderFactory does.
void setImageLoaderBorder(ImageLoader& loader) {
    loader.setPadding(CELL_PADDING);
    loader.setBackgroundSkin(sliced("main/common/Border_Unselected"));
}

void setDataGridStyles(DataGrid& grid) {
    setGreyList(grid);
    const auto shadow = sliced("main/common/Table_List_BG_Shadow");
    // The shadow lies over the rows, and would take their touches if it were touchable itself.
    shadow->setTouchable(false);
    grid.setViewportOverlaySkin(shadow);
}

void setDarkDataGrid(DataGrid& grid) {
    setDataGridStyles(grid);
    grid.setBackgroundSkin(sliced("main/common/Table_List_Dark_BG"));
    // Takes back what setLightListBackground turned on through setDataGridStyles and setGreyList;
    // without this the dark background would still follow the content.
    grid.setBackgroundFollowsContent(false);
    grid.setSelectable(false);
}

void setWhiteBorderDataGrid(DataGrid& grid) {
    // A grid can carry both style names. Running the base recipe again on a dark grid would put
    // the light background back and undo setDarkDataGrid, so only the padding is added then.
    if (!grid.hasStyleName(Theme::DARK_DATA_GRID)) setDataGridStyles(grid);
    grid.setPaddingLeft(1);
    grid.setPaddingRight(1);
    grid.setPaddingBottom(1);
}

void setDataGridHeader(ButtonPanel& header) {
    header.setBackgroundSkin(sliced("main/common/Table_Header"));
}

void setWhiteBorderDataGridHeader(ButtonPanel& header) {
    // Leaves room for a thin border. With a maximum of 400 by 40 the header is 399 by 39.5 at 0.5,
    // 0.5: half a unit stays free at the left, right and top, while the bottom edge still ends at
    // 40.
    header.setSize(header.maxWidth() - 1, header.maxHeight() - 0.5);
    header.setPosition(0.5, 0.5);
}

void setTableHeaderButton(FallbackButton& button) {
    button.setLabelFactory(bitmapText(DEFAULT_FONT_WHITE_MEDIUM_BOLD, {.fit = Fit::WHOLE}));
}

void setRefreshButton(FallbackButton& button) {
    button.setIcon(pictureOfHeight("main/common/Refresh_Btn", ofHeight(0.023)));
    button.setLabel(std::nullopt);
}

// Takes pointers to members, not textures, so the texture is looked up in the current run's
// RowTextures whenever an item is set and not when the style is applied. Counting starts at 0, so
// the first row is an even one.
void setStripes(ItemRenderer& row, Ref<Texture> RowTextures::*even, Ref<Texture> RowTextures::*odd) {
    row.setItemSkin(make<Image>(), [&row, even, odd](const ListItem&) {
        return perRun<RowTextures>().*(row.index() % 2 == 0 ? even : odd);
    });
}

} // namespace

ScrollBarFactory fixedThumbScrollBar(std::string_view styleName) {
    // The factory keeps the view and not a copy of its characters, so the name must outlive every
    // list that holds the factory. The Theme constants passed here do.
    return [styleName] {
        auto bar = make<ScrollBar>(styleName);
        bar->setResizeThumb(false);
        return bar;
    };
}

void setListStyles(ListBase& list) {
    // At a stage height of 1000 the tiles stand 48 apart with a margin of 36 all round.
    list.setListLayout(
        {.columns = ListLayout::AS_MANY_AS_FIT, .gap = ofHeight(0.048), .padding = allRound(ofHeight(TILE_MARGIN))});
    list.setFixedScrollBar(true);
    list.setScrollBarFactory(fixedThumbScrollBar());
}

void setListStyles_VerticalList(ListBase& list) {
    setListStyles(list);
    // Puts a new layout in place of the tiled one, so the gap and padding set by setListStyles do
    // not carry over to a column.
    list.setListLayout(COLUMN);
}

void setListStyles_VerticalTiledList(ListBase& list) {
    setListStyles(list);
    list.setListLayout({.columns = 6, .gap = ofHeight(TILE_MARGIN), .padding = allRound(ofHeight(TILE_MARGIN))});
}

void setListStyles_DarkScrollBar(ListBase& list) {
    list.setScrollBarFactory(fixedThumbScrollBar(Theme::DARK_SCROLL_BAR));
}

void setDefaultListItemRendererStyles(ItemRenderer& row) {
    row.setSkin(sliced("main/common/Border_Unselected"));
    row.setSkin(sliced("main/common/Border_Selected"), ControlState::SELECTED);
    row.setSize(ofHeight(CELL_SIDE), ofHeight(CELL_SIDE));
    row.setPadding(CELL_PADDING);
}

void setImageLoaderStyles(ImageLoader& loader) {
    // Matches the inside of a default cell, whose side and padding use the same two constants: at
    // a stage height of 1000 that is 154 - 2 * 3 = 148. Change the constants and both follow.
    const double side = ofHeight(CELL_SIDE) - 2 * CELL_PADDING;
    loader.setSize(side, side);
}

Ref<ImageLoader> imageLoaderFactory() {
    auto loader = make<ImageLoader>();
    setImageLoaderStyles(*loader);
    return loader;
}

Ref<ImageLoader> imageLoaderBorderFactory() {
    // The size is set on the loader first, because the border style named next brings padding and
    // a background but no size.
    auto loader = imageLoaderFactory();
    loader->setStyleName(Theme::IMAGE_LOADER_BORDER);
    return loader;
}

// White on rows 0, 2, 4 and clear on the rest. Selection is not looked at; tableListBg is the
// variant that shows it.
void alternateBgDefaultListItemRenderer(ItemRenderer& row) {
    setStripes(row, &RowTextures::tableListWhiteRowBg, &RowTextures::tableListClearRowBg);
}

void alternateDarkBgDefaultListItemRenderer(ItemRenderer& row) {
    setStripes(row, &RowTextures::tableListClearRowBg, &RowTextures::tableListBlackRowBg);
}

void tableListBg(ItemRenderer& row) {
    row.setItemSkin(sliced("main/common/Selected_Gold_Line"), [&row](const ListItem&) {
        const bool isEven = row.index() % 2 == 0;
        // A row that has an owner goes by the list's selected index, and its own flag counts only
        // when there is no owner. With index 3 selected, row 3 is odd and gets the white selected
        // picture, while row 4 keeps its plain white stripe.
        if (row.owner() ? row.owner()->selectedIndex() == row.index() : row.isSelected()) {
            return texture(isEven ? "main/common/Table_List_Black_Selected_BG_V2"
                                  : "main/common/Table_List_White_Selected_BG");
        }
        return isEven ? perRun<RowTextures>().tableListWhiteRowBg : perRun<RowTextures>().tableListClearRowBg;
    });
}

void registerListStyles() {
    Styles<ScrollBar>::setDefault(setScrollBarStyles);
    Styles<ScrollBar>::add(Theme::DARK_SCROLL_BAR, setDarkScrollBar);
    Styles<ScrollBar>::add(Theme::TEXT_AREA_SCROLL_BAR, setTextAreaScrollBar);
    Styles<Button>::add(Theme::SCROLL_BAR_SMALL_THUMB, setScrollBarSmallThumb);

    Styles<ListBase>::setDefault(setListStyles);
    Styles<ListBase>::add(Theme::VERTICAL_LIST, setListStyles_VerticalList);
    Styles<ListBase>::add(Theme::VERTICAL_TILED_LIST, setListStyles_VerticalTiledList);
    Styles<ListBase>::add(Theme::GREY_LIST, setGreyList);
    Styles<ListBase>::add(Theme::SHOP_LIST, setShopList);
    // These three names share one recipe, so a change to setDarkTiledList reaches the image,
    // friends and gift lists together.
    for (const auto name :
         {Theme::IMAGE_SELECT_LIST, Theme::FRIENDS_VERTICAL_TILED_LIST, Theme::GIFT_VERTICAL_TILED_LIST}) {
        Styles<ListBase>::add(name, setDarkTiledList);
    }
    Styles<ItemRenderer>::setDefault(setDefaultListItemRendererStyles);

    Styles<ImageLoader>::setDefault(setImageLoaderStyles);
    Styles<ImageLoader>::add(Theme::IMAGE_LOADER_LARGE, setImageLoaderLarge);
    Styles<ImageLoader>::add(Theme::IMAGE_LOADER_BORDER, setImageLoaderBorder);

    Styles<DataGrid>::setDefault(setDataGridStyles);
    Styles<DataGrid>::add(Theme::DARK_DATA_GRID, setDarkDataGrid);
    Styles<DataGrid>::add(Theme::WHITE_BORDER_DATA_GRID, setWhiteBorderDataGrid);
    Styles<ButtonPanel>::add(DataGrid::DEFAULT_CHILD_STYLE_NAME_HEADER, setDataGridHeader);
    Styles<ButtonPanel>::add(Theme::WHITE_BORDER_DATA_GRID_HEADER, setWhiteBorderDataGridHeader);
    Styles<FallbackButton>::add(Theme::TABLE_HEADER_BUTTON, setTableHeaderButton);
    Styles<FallbackButton>::add(Theme::REFRESH_BUTTON, setRefreshButton);
}

} // namespace fennimar::styles
