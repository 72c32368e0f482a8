/*
 * Shows popups in a stack, or holds them in `_queue` while the on-screen keyboard is up. Adding
 * and removing both end in `restack` and an event, and a removal then tries the queue.
 */
#include "shell/popups/PopupManager.h"

#include <algorithm>

#include "platform/core/Trace.h"
#include "shell/Kernel.h"

namespace fennimar {

namespace {

// Without a kernel the keyboard counts as down, so popups are shown at once.
bool keyboardIsUp() {
    return Kernel::instanceExists() && Kernel::Instance().keyboardActive();
}

} // namespace

void PopupManager::push(Ref<BasePopup> popup) {
    if (!popup || isDisposed()) return;
    if (!keyboardIsUp()) return show(*popup);

    trace("PopupManager: push - queueing popup due to soft keyboard being active");
    if (std::ranges::find(_queue, popup) == _queue.end()) _queue.push_back(std::move(popup));
}

BasePopup* PopupManager::pop(BasePopup* popup) {
    if (popup && popup->parent() == this) {
        removePopup(*popup);
    } else if (std::erase(_queue, popup) > 0) {
        popup->dispose();
    } else {
        return nullptr;
    }
    return popup;
}

void PopupManager::show(BasePopup& popup) {
    // The popup may have been disposed while it waited.
    if (popup.isDisposed()) return;
    popup.init();
    addChild(popup);
    restack();
    dispatch(POPUP_ADDED);
}

void PopupManager::removePopup(BasePopup& popup) {
    popup.removeFromParent();
    popup.dispose();
    restack();
    dispatch(POPUP_REMOVED);
    processQueue();
}

// Walks from the top down. With A, full-screen B and C above it, C and B are visible and A is
// hidden.
void PopupManager::restack() {
    bool covered = false;
    for (int index = numChildren() - 1; index >= 0; --index) {
        auto* popup = as<BasePopup>(childAt(index));
        if (!popup) continue;
        popup->setVisible(!covered);
        covered = covered || popup->coversStage();
    }
}

void PopupManager::processQueue() {
    if (keyboardIsUp()) return;
    while (!_queue.empty()) {
        // Taken out before it is shown, so a removal during `show` finds a consistent queue.
        // Popups queued as A, B, C are shown as C, B, A.
        const Ref<BasePopup> popup = std::move(_queue.back());
        _queue.pop_back();
        show(*popup);
    }
}

void PopupManager::onDispose() {
    // Emptied first, so that nothing waiting can be shown while the layer is being torn down.
    const auto waiting = std::exchange(_queue, {});
    Layer::onDispose();
    for (const auto& popup : waiting) popup->dispose();
}

} // namespace fennimar
