#pragma once

#include "shell/backgrounds/BaseBackground.h"

namespace fennimar {

/// The picture behind the loading, login and maintenance screens.
class PreloaderBackground : public BaseBackground {
protected:
    void init() override;
};

} // namespace fennimar
