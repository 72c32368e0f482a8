#pragma once

#include "platform/core/Instances.h"
#include "shell/BaseState.h"

namespace fennimar {

/// The layer that shows the one current application state.
class StateManager : public Single<StateManager, Sprite> {
public:
    /// Disposes the current state, closes every popup, and builds and shows the new state, if there is one.
    void switchState(Ref<BaseState> state);

    /// Null when the current state is no `T`: `if (auto* room = states.currentState<State_GameRoom>())`.
    template <class T = BaseState>
    T* currentState() const {
        return as<T>(_current);
    }

private:
    Weak<BaseState> _current;
};

} // namespace fennimar
