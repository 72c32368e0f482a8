/*
 * Holds the building blocks of the style recipes: sizes as shares of the stage height, pictures
 * fetched from Kernel by name and then fitted or sliced, and factories for text. Sizes and
 * pictures are worked out at the call, so Kernel must be ready by then and later changes to the
 * stage height do not reach them. Text factories do their work when they are run, with their own
 * copy of the options.
 */
#include "style/theme/Recipes.h"

#include "platform/kit/Button.h"
#include "shell/Kernel.h"
#include "ui/text/BitmapFontTextRenderer.h"
#include "ui/text/TextFieldTextRenderer.h"

namespace fennimar::styles {

namespace {

void applyRoom(TextRenderer& renderer, const TextOptions& options) {
    renderer.setWordWrap(options.fit == Fit::WRAP);
    renderer.setExplicitWidth(options.width);
    renderer.setExplicitHeight(options.height);
    renderer.setMaxWidth(options.maxWidth.value_or(UNLIMITED));
}

} // namespace

double ofHeight(double fraction) {
    return fraction * Kernel::stageHeight;
}

double scrollBarWidth() {
    return ofHeight(0.03);
}

Ref<Texture> texture(std::string_view name) {
    return Kernel::texture(name);
}

Ref<Image> picture(std::string_view name) {
    return Kernel::image(name);
}

Ref<Image> sliced(std::string_view name) {
    return nineSlice(texture(name));
}

Ref<Image> pictureOfHeight(std::string_view name, double height) {
    auto image = picture(name);
    fitHeight(*image, height);
    return image;
}

Ref<Image> pictureOfWidth(std::string_view name, double width) {
    auto image = picture(name);
    fitWidth(*image, width);
    return image;
}

Ref<Quad> invisibleSkin() {
    auto skin = make<Quad>(1, 1, Colour::BLACK);
    skin->setAlpha(0);
    return skin;
}

void sliceSkins(Button& button) {
    for (const ControlState state : {ControlState::UP, ControlState::SELECTED, ControlState::DISABLED}) {
        auto* skin = as<Image>(button.skin(state));
        // Skins that are not images, or have no texture yet, are passed over, as the grid is
        // computed from the texture.
        if (skin && skin->texture()) skin->setNineSliceGrid(thirdsGrid(*skin->texture()));
    }
}

TextRendererFactory bitmapText(const TextFormat::Entry& format, const TextOptions& options) {
    // The format is held by reference and must outlive the factory, so pass a lasting entry and
    // never a temporary. The options are copied.
    return [&format, options] {
        auto renderer = make<BitmapFontTextRenderer>(format);
        applyRoom(*renderer, options);
        if (options.selected) renderer->setSelectedTextFormat(*options.selected);
        if (options.fit == Fit::WHOLE) renderer->setTruncateToFit(false);
        if (options.fit == Fit::CUT) renderer->setTruncationText("");
        if (options.fit == Fit::SHRINK) renderer->setShrinkToFit(true);
        if (options.fit == Fit::OUTLINED) renderer->setTextStroke(true);
        return renderer;
    };
}

// Copies the format, unlike bitmapText. Of the fit values only WRAP makes a difference here, and a
// selected format in the options is ignored.
TextRendererFactory deviceText(const DeviceTextFormat& format, const TextOptions& options) {
    return [format, options] {
        auto renderer = make<TextFieldTextRenderer>(format);
        applyRoom(*renderer, options);
        return renderer;
    };
}

} // namespace fennimar::styles
