#pragma once

#include <optional>
#include <string_view>

#include "platform/display/Layout.h"
#include "platform/kit/StyleProvider.h"
#include "platform/kit/TextRenderer.h"
#include "platform/kit/lists/ScrollBarBase.h"
#include "style/TextFormat.h"
#include "style/Theme.h"

namespace fennimar {

class Button;
class FallbackButton;
class ImageLoader;
class ItemRenderer;
class ListBase;
class TextInput;

/// What the theme's style functions are made of: pictures, text factories and the styles that others build on.
namespace styles {

/// That fraction of the stage's height.
double ofHeight(double fraction);
/// The room that a list leaves for its vertical scroll bar.
double scrollBarWidth();

Ref<Texture> texture(std::string_view name);
/// New images of a picture: as it is, cut in thirds, and in proportion at a height or a width.
Ref<Image> picture(std::string_view name);
Ref<Image> sliced(std::string_view name);
Ref<Image> pictureOfHeight(std::string_view name, double height);
Ref<Image> pictureOfWidth(std::string_view name, double width);
/// A skin that is not seen.
Ref<Quad> invisibleSkin();
/// Cuts in thirds the skins that the button's view gave it.
void sliceSkins(Button& button);

/// What becomes of a text that is too wide.
enum class Fit {
    /// It ends in "...".
    PLAIN,
    WRAP,
    /// It is drawn in full.
    WHOLE,
    /// It ends without a mark.
    CUT,
    /// It is drawn smaller.
    SHRINK,
    /// As `PLAIN`, with a black outline.
    OUTLINED,
};

struct TextOptions {
    Fit fit = Fit::PLAIN;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> maxWidth;
    /// The bitmap format while the control is selected.
    const TextFormat::Entry* selected = nullptr;
};

TextRendererFactory bitmapText(const TextFormat::Entry& format, const TextOptions& options = {});
TextRendererFactory deviceText(const DeviceTextFormat& format, const TextOptions& options = {});

/// Registered under a name so that the class's default does not run.
inline void setNothing(Control&) {}

void setButtonStyles(Button& button);
void setFallbackButtonStyles(FallbackButton& button);
void setTabStyles(Button& tab);
void setButtonStyle_DownShrinkButton(Button& button);
void setButtonStyle_DownHighlightButton(Button& button);
void setButtonStyle_InvisibleButton(Button& button);
void setButtonStyle_ButtonPanelButton(FallbackButton& button);

void setTextInputStyles(TextInput& input);
/// The return key reads "go" on Android, where `numeric` also asks for the number keyboard.
void chooseKeyboard(TextInput& input, bool numeric = false);

void setListStyles(ListBase& list);
void setListStyles_VerticalList(ListBase& list);
void setListStyles_VerticalTiledList(ListBase& list);
void setListStyles_DarkScrollBar(ListBase& list);
/// Makes scroll bars with a thumb of fixed length.
ScrollBarFactory fixedThumbScrollBar(std::string_view styleName = {});

void setDefaultListItemRendererStyles(ItemRenderer& row);
void setImageLoaderStyles(ImageLoader& loader);
Ref<ImageLoader> imageLoaderFactory();
Ref<ImageLoader> imageLoaderBorderFactory();

struct RowTextures {
    Ref<Texture> tableListWhiteRowBg;
    Ref<Texture> tableListBlackRowBg;
    Ref<Texture> tableListClearRowBg;
};

/// Striped rows: for a light list, for a dark one, and for a light one whose selected row stands out.
void alternateBgDefaultListItemRenderer(ItemRenderer& row);
void alternateDarkBgDefaultListItemRenderer(ItemRenderer& row);
void tableListBg(ItemRenderer& row);

} // namespace styles

} // namespace fennimar
