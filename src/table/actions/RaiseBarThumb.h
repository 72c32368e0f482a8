#pragma once

#include "platform/kit/Button.h"

namespace fennimar {

class Label;

/// The raise bar's thumb, with a tag to its left that shows the amount.
class RaiseBarThumb : public Button {
public:
    RaiseBarThumb();

    void updateValue(double value);

protected:
    void layout() override;

private:
    Ref<Label> _tag;
};

} // namespace fennimar
