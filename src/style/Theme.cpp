/*
 * Fills the style providers in one pass and makes the row textures that lists share. `initialize`
 * sets the default text renderer and then runs the registration of each group of controls.
 * `initializeTextures` is a call of its own, because it measures a picture.
 */
#include "style/Theme.h"

#include "platform/core/Instances.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {

namespace {

Ref<Texture> solidTexture(Size size, Rgb colour, double alpha) {
    // A side that comes out below 1 is raised to 1, so the bitmap is never empty.
    Bitmap bitmap(std::max(1, toInteger(size.width)), std::max(1, toInteger(size.height)));
    bitmap.fill(Rect::ofSize(bitmap.size()), colour, alpha);
    return Texture::fromBitmap(std::move(bitmap));
}

} // namespace

void Theme::initialize() {
    if (_isIntialised) return;
    initializeStyleProviders();
    // Set before `COMPLETE` is raised, so a listener that calls `initialize` again returns at
    // once.
    _isIntialised = true;
    dispatch(COMPLETE);
}

void Theme::initializeStyleProviders() {
    setDefaultTextRendererFactory([] { return make<BitmapFontTextRenderer>(); });
    styles::registerLabelStyles();
    styles::registerButtonStyles();
    styles::registerInputStyles();
    styles::registerListStyles();
    styles::registerShellStyles();
    styles::registerLobbyStyles();
    styles::registerGameStyles();
    styles::registerTableStyles();
    styles::registerTablePanelStyles();
    styles::registerRewardStyles();
    styles::registerProfileStyles();
    styles::registerSocialStyles();
}

void Theme::initializeTextures() {
    const Size size = styles::texture("main/common/Selected_Gold_Line")->size();
    // 0x17 / 255.0 is 23 / 255, an opacity of about 9%.
    perRun<styles::RowTextures>() = {.tableListWhiteRowBg = solidTexture(size, 0xB1B1B1, 1),
                                     .tableListBlackRowBg = solidTexture(size, 0xFFFFFF, 0x17 / 255.0),
                                     .tableListClearRowBg = make<Texture>(size)};
}

} // namespace fennimar
