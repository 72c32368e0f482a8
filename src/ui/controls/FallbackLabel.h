#pragma once

#include "platform/kit/Label.h"

namespace fennimar {

/// A label for names and messages in any script: it draws in a device font whichever text its bitmap font cannot.
/// The styles of plain labels do not reach it.
class FallbackLabel : public Label {
public:
    explicit FallbackLabel(std::string_view styleName = {}, const std::optional<std::string>& text = std::nullopt);

    void setFallbackTextRendererFactory(TextRendererFactory factory);

    std::type_index styleTarget() const override { return typeid(FallbackLabel); }

protected:
    void layout() override;
};

} // namespace fennimar
