/*
 * Has the picker list run its inherited closeList at each POPUP_ADDED event.
 */
#include "ui/controls/AutoClosePickerList.h"

#include "shell/popups/PopupManager.h"

namespace fennimar {

AutoClosePickerList::AutoClosePickerList() {
    listen(PopupManager::Instance(), PopupManager::POPUP_ADDED, &PickerList::closeList);
}

} // namespace fennimar
