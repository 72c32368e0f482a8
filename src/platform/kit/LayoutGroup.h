#pragma once

#include "platform/kit/Arrangement.h"
#include "platform/kit/SkinPart.h"

namespace fennimar {

/// A container that arranges its children, hidden ones too. Without an arrangement they stay where they are put.
class LayoutGroup : public Control {
public:
    explicit LayoutGroup(std::string_view styleName = {});

    void setArrangement(const Arrangement& arrangement) { assign(_arrangement, arrangement, Invalid::LAYOUT); }
    /// It becomes a child too, the lowest, but is not arranged.
    void setBackgroundSkin(Ref<DisplayObject> skin) { _background.set(std::move(skin)); }

    std::type_index styleTarget() const override { return typeid(LayoutGroup); }

protected:
    Size measure() override;
    void layout() override;
    void onChildAdded(DisplayObject&) override { invalidate(Invalid::LAYOUT); }
    void onChildRemoved(DisplayObject&) override { invalidate(Invalid::LAYOUT); }
    void onChildrenReordered() override { invalidate(Invalid::LAYOUT); }

private:
    std::vector<DisplayObject*> items() const;

    Styled<std::optional<Arrangement>> _arrangement;
    SkinPart _background{*this};
};

} // namespace fennimar
