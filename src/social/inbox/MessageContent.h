#pragma once

#include <string_view>

#include "platform/kit/Control.h"

namespace fennimar {

class FallbackLabel;
class Quad;

/// The body of an opened message, under a thin line. Its row gives it its width.
class MessageContent : public Control {
public:
    /// Of a page's height: what a message's row leaves free at its sides.
    static constexpr double MARGIN = 0.029;

    MessageContent();

    void setContent(std::string_view content);

protected:
    void commit() override;
    Size measure() override;

private:
    Ref<Quad> _line;
    Ref<FallbackLabel> _label;
};

} // namespace fennimar
