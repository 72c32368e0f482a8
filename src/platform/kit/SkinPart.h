#pragma once

#include "platform/kit/Control.h"

namespace fennimar {

/// A picture that a control stretches over an area, held as a member. It remembers the size that the picture had
/// before, which is what the control measures.
class SkinPart {
public:
    explicit SkinPart(Control& owner) : _owner(owner) {}
    SkinPart(const SkinPart&) = delete;

    DisplayObject* get() const { return _skin.value; }
    /// A style does not replace the owner's skin.
    void set(Ref<DisplayObject> skin);

    /// 0 by 0 without a skin.
    Size naturalSize();
    /// Shows the skin over the area, behind the owner's other children.
    void fill(const Rect& area);
    void hide();

private:
    Control& _owner;
    Styled<Ref<DisplayObject>> _skin;
    Size _natural;
    std::optional<Size> _stretched;
};

} // namespace fennimar
