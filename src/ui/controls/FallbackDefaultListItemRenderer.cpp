/*
 * Gives the label, icon label and accessory label of a row the built-in fallback at construction,
 * through the same setters that callers may use later to replace it. Layout then works in two
 * passes, the base row's and the alignment of the three texts.
 */
#include "ui/controls/FallbackDefaultListItemRenderer.h"

#include "ui/text/GlyphFallback.h"

namespace fennimar {

FallbackDefaultListItemRenderer::FallbackDefaultListItemRenderer(std::string_view styleName) : ItemRenderer(styleName) {
    setFallbackLabelFactory(makeBuiltInFallback);
    setFallbackIconLabelFactory(makeBuiltInFallback);
    setFallbackAccessoryLabelFactory(makeBuiltInFallback);
}

void FallbackDefaultListItemRenderer::setFallbackLabelFactory(TextRendererFactory factory) {
    labelPart().setFallbackFactory(std::move(factory), TextPart::Fallback::FOR_THIS_TEXT);
}

void FallbackDefaultListItemRenderer::setFallbackIconLabelFactory(TextRendererFactory factory) {
    iconLabelPart().setFallbackFactory(std::move(factory), TextPart::Fallback::FROM_THEN_ON);
}

void FallbackDefaultListItemRenderer::setFallbackAccessoryLabelFactory(TextRendererFactory factory) {
    accessoryLabelPart().setFallbackFactory(std::move(factory), TextPart::Fallback::FROM_THEN_ON);
}

void FallbackDefaultListItemRenderer::layoutContent(const Rect& area) {
    ItemRenderer::layoutContent(area);
    // The base pass has to come first, since each text is aligned where that pass put it.
    for (const TextPart* part : {&labelPart(), &iconLabelPart(), &accessoryLabelPart()}) alignFallbackInPlace(*part);
}

} // namespace fennimar
