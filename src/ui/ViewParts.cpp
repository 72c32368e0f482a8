/*
 * Puts common pieces into a view: pictures and texts fitted to an area, a backdrop, tap areas, and
 * changes of opacity. The helpers that add something return it, apart from the backdrop, so that
 * the caller can go on to change it.
 */
#include "ui/ViewParts.h"

#include <algorithm>

#include "platform/motion/Clock.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr double RAY_LENGTH = 0.2;
constexpr double UNAVAILABLE_ALPHA = 0.3;

} // namespace

Ref<Image> addPicture(Sprite& parent, std::string_view name, const Rect& area, Anchor anchor) {
    const auto picture = parent.addChild(Kernel::image(name));
    fitInside(*picture, area, anchor);
    return picture;
}

Ref<Label> addText(Sprite& parent, std::string_view styleName, const std::string& text, const Rect& area,
                   Anchor anchor) {
    const auto label = parent.addChild(make<Label>(styleName));
    showText(*label, text, area, anchor);
    return label;
}

void showText(Label& label, const std::string& text, const Rect& area, Anchor anchor) {
    label.setText(text);
    label.validate();
    // Shrinks text that is too wide but never enlarges it: 400 in an area of 300 gives 0.75, while
    // 200 gives 1. The label is validated first so that its width is that of the new text.
    label.setScale(area.width / std::max(area.width, label.width()));
    placeIn(label, area, anchor);
}

void addFestiveBackdrop(Sprite& content, const Rect& area, const DisplayObject* picture) {
    // At index 0 it lies behind all that the content already holds.
    const auto backdrop = content.addChildAt(make<Sprite>(), 0);
    clip(*backdrop, area);
    cover(*backdrop->addChild(Kernel::image(Resource::GFX_LOADING_BG)), area);
    if (!picture) return;
    // A negative inset grows the bounds, by 200 on each side for a stage 1000 high. The picture
    // must be in place before this call.
    const Rect rays = picture->bounds().inset(-RAY_LENGTH * Kernel::stageHeight);
    addPicture(*backdrop, Resource::GFX_DAILY_BONUS_ELITE_BONUS_ELITE_STARBURST, rays);
}

Ref<Button> addTapArea(Sprite& parent, const Rect& area) {
    const auto button = parent.addChild(make<Button>(Theme::INVISIBLE_BUTTON));
    stretchOver(*button, area);
    return button;
}

void setAvailable(Control& control, bool available) {
    control.setEnabled(available);
    control.setAlpha(available ? 1 : UNAVAILABLE_ALPHA);
}

Scheduled fadeTo(DisplayObject& object, double alpha, bool animate, double seconds, Easing easing) {
    if (animate) return clock().tween(object, seconds).to(ALPHA, alpha).ease(easing);
    object.setAlpha(alpha);
    // The change is already complete, so there is no tween to hand back.
    return {};
}

} // namespace fennimar
