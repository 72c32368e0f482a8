#include "platform/kit/SkinPart.h"

#include "platform/display/Layout.h"

namespace fennimar {

void SkinPart::set(Ref<DisplayObject> skin) {
    const Ref<DisplayObject> previous = get();
    if (!_owner.assign(_skin, std::move(skin), Invalid::STYLES)) return;
    if (previous && previous->parent() == &_owner) previous->removeFromParent();
    _stretched.reset();
}

Size SkinPart::naturalSize() {
    if (!get()) return {};
    get()->validate();
    // Any size but the one that `fill` left was given by the owner or a style.
    if (const Size size = get()->size(); size != _stretched) _natural = size;
    return _natural;
}

void SkinPart::fill(const Rect& area) {
    if (!get()) return;
    naturalSize();
    if (get()->parent() != &_owner) _owner.addChildAt(_skin.value, 0);
    stretchOver(*get(), area);
    get()->validate();
    _stretched = get()->size();
}

void SkinPart::hide() {
    if (get() && get()->parent() == &_owner) get()->removeFromParent();
}

} // namespace fennimar
