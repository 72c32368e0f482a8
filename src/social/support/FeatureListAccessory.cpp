/*
 * Provides the text part of the rows in the Features list. The factory makes pooled rows, so one
 * object may serve several features in turn: the constructor sets what is common to all, and
 * `update` replaces the texts and moves the description to suit.
 */
#include "social/support/FeatureListAccessory.h"

#include "shell/Kernel.h"
#include "shell/popups/YoltBasePopup.h"
#include "social/support/FeatureData.h"
#include "style/TextFormat.h"
#include "style/Theme.h"
#include "ui/lists/PooledRow.h"
#include "ui/text/BitmapFontTextRenderer.h"

namespace fennimar {

namespace {

/// Of the stage's height.
constexpr double HEADING_GAP = 0.014;

} // namespace

Ref<ItemRenderer> FeatureListAccessory::itemRendererFactory() {
    return makePooledRow<FeatureListAccessory, FeatureData>(Theme::FEATURES_LIST_DEFAULT_LIST_ITEM_RENDERER);
}

FeatureListAccessory::FeatureListAccessory()
    : _name(addChild(make<BitmapFontTextRenderer>(TextFormat::DEFAULT_FONT_BLUE_SMALL_BOLD_LEFT))),
      _description(addChild(make<BitmapFontTextRenderer>(TextFormat::DEFAULT_FONT_WHITE_SMALL_LEFT))) {
    const Rect page = YoltBasePopup::CONTENT_AREA_NO_BUTTONS();
    for (const auto& text : {_name, _description}) {
        // What remains beside the picture and three margins: on a page of 1000 by 600 that is 1000
        // - 0.388 * 600 = 767.2.
        text->setWordWrap(true);
        text->setWidth(page.width - (3 * MARGIN + ICON_SIDE) * page.height);
    }
    setTouchable(false);
}

void FeatureListAccessory::update(const FeatureData& feature) {
    _name->setText(feature.name);
    // Lays the name out now, because its height, which depends on how it wraps, places the
    // description below.
    _name->validate();
    _description->setText(feature.description);
    _description->validate();
    _description->setY(_name->height() + HEADING_GAP * Kernel::stageHeight);
}

} // namespace fennimar
