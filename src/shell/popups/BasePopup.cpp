/*
 * Closes a popup by having the popup stack remove it.
 */
#include "shell/popups/BasePopup.h"

#include "shell/popups/PopupManager.h"

namespace fennimar {

void BasePopup::close() {
    PopupManager::Instance().pop(this);
}

} // namespace fennimar
