#pragma once

#include "platform/kit/Button.h"

namespace fennimar {

/// A button that turns to a device font when its bitmap font cannot draw a label, and keeps it until it is given a
/// label factory again. The styles of plain buttons do not reach it.
class FallbackButton : public Button {
public:
    explicit FallbackButton(std::string_view styleName = {}, const std::optional<std::string>& label = std::nullopt);

    void setFallbackLabelFactory(TextRendererFactory factory);

    std::type_index styleTarget() const override { return typeid(FallbackButton); }

protected:
    void layout() override;
};

} // namespace fennimar
