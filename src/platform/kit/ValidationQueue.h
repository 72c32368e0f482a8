#pragma once

#include <vector>

#include "platform/core/Instances.h"

namespace fennimar {

class Control;

/// The controls on the stage that are out of date. It validates them before each drawing, outermost first, so that a
/// parent sizes its children before they lay themselves out.
class ValidationQueue : public Single<ValidationQueue> {
public:
    ValidationQueue();

    void add(Control& control);

private:
    void validateAll();

    std::vector<Weak<Control>> _waiting;
};

} // namespace fennimar
