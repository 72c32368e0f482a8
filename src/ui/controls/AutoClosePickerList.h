#pragma once

#include "platform/kit/lists/PickerList.h"

namespace fennimar {

/// A picker list that closes its drop-down whenever a popup is shown, so that it never hangs over one.
class AutoClosePickerList : public PickerList {
public:
    AutoClosePickerList();
};

} // namespace fennimar
