#pragma once

#include "platform/core/Instances.h"
#include "shell/backgrounds/BaseBackground.h"

namespace fennimar {

/// The lowest layer, which shows the one current background.
class BackgroundManager : public Single<BackgroundManager, Sprite> {
public:
    /// Disposes the current background, unless it is this very one, and builds and shows the new one, if there is one.
    void switchBackground(Ref<BaseBackground> background);

    /// Null when the current background is no `T`.
    template <class T = BaseBackground>
    T* currentBackground() const {
        return as<T>(childAt(0));
    }
};

} // namespace fennimar
