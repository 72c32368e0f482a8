#pragma once

#include "platform/kit/SkinPart.h"

namespace fennimar {

/// A fill that grows from the left over a background, within the padding.
class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string_view styleName = {});

    /// From 0 to 1.
    double value() const { return _value; }
    void setValue(double value);

    void setBackgroundSkin(Ref<DisplayObject> skin) { _background.set(std::move(skin)); }
    void setFillSkin(Ref<DisplayObject> skin) { _fill.set(std::move(skin)); }

    std::type_index styleTarget() const override { return typeid(ProgressBar); }

protected:
    Size measure() override;
    void layout() override;

private:
    SkinPart _background{*this};
    SkinPart _fill{*this};
    double _value = 0;
};

} // namespace fennimar
