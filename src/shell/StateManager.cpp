#include "shell/StateManager.h"

#include "shell/popups/PopupManager.h"

namespace fennimar {

void StateManager::switchState(Ref<BaseState> state) {
    // Whatever is disposed here may switch state in its turn, and that state has to go too.
    do {
        if (_current) _current->dispose();
        PopupManager::Instance().popType<BasePopup>();
    } while (_current);

    if (!state) return;
    _current = state;
    state->init();
    addChild(state);
}

} // namespace fennimar
