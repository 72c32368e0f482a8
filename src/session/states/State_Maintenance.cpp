/*
 * Puts the maintenance popup over the preloader background; that popup brings the logo and texts,
 * and this state adds no way onward.
 */
#include "session/states/State_Maintenance.h"

#include "session/states/Popup_Maintenance.h"
#include "shell/backgrounds/BackgroundManager.h"
#include "shell/backgrounds/PreloaderBackground.h"
#include "shell/popups/PopupManager.h"

namespace fennimar {

void State_Maintenance::init() {
    BackgroundManager::Instance().switchBackground(make<PreloaderBackground>());
    PopupManager::Instance().push(make<Popup_Maintenance>());
}

} // namespace fennimar
