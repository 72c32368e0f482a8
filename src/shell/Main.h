#pragma once

#include "platform/core/Instances.h"
#include "platform/runtime/Key.h"

namespace fennimar {

/// The application's entry: prepares the screen, starts `Kernel` and follows the device's life cycle.
class Main : public Single<Main> {
public:
    Main();

private:
    void startDisplayTree();
    void onActivate();
    void onDeactivate();
    void onKeyDown(const KeyPress& press, Dispatch& dispatch);
};

} // namespace fennimar
