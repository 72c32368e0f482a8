#pragma once

#include "platform/kit/Control.h"

namespace fennimar {

/// A page of a tabbed popup. It has its size by the time that `initialize` runs, and lives while its tab is selected.
class BaseScreen : public Control {
public:
    /// Asked when the player closes the popup; false keeps it open.
    virtual bool onCloseTriggered() { return true; }
};

} // namespace fennimar
