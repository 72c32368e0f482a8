/*
 * Loads the main pictures, fonts and sounds behind the splash, then enters the login gate. Once
 * loading is complete, a check on each frame holds the splash until its minimum time is over.
 */
#include "session/states/State_Preloader2.h"

#include <fmt/core.h>

#include "platform/display/AssetStore.h"
#include "platform/motion/Clock.h"
#include "platform/runtime/Timers.h"
#include "session/states/State_AutoLogin.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/SoundManager.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

// The mipmap setting is switched around the entries it is meant for, so their order matters; it
// ends switched off.
void enqueuePicturesAndFonts(AssetStore& assets) {
    assets.setUseMipMaps(false);
    assets.enqueue(fmt::format("assets/gfx/{}x/main", Kernel::scaleFactor));
    assets.enqueue(fmt::format("assets/gfx/{}x/header", Kernel::scaleFactor));
    assets.setUseMipMaps(true);
    // Cards are drawn far smaller than their pictures, at the seats and as they turn.
    assets.enqueue(fmt::format("assets/gfx/{}x/cards", Kernel::scaleFactor));
    assets.enqueue("assets/font_yolt");
    assets.setUseMipMaps(false);
}

void registerSounds() {
    for (const std::string_view name : Resource::SOUNDS) {
        const bool vibrates = name == Resource::SFX_BEEP;
        SoundManager::Instance().registerSound(name, fmt::format("assets/sfx_yolt/{}.mp3", name), vibrates);
    }
}

} // namespace

State_Preloader2::State_Preloader2(Ref<Theme> theme) : _theme(std::move(theme)) {
    // Set here because the base class's `init` already reads it.
    _showLogoFirst = true;
}

void State_Preloader2::init() {
    State_CommonLoading::init();
    _startTime = timers().now();
    enqueuePicturesAndFonts(Kernel::assets());
    Kernel::assets().loadQueue(guarded(&State_Preloader2::onProgress));
    registerSounds();
}

void State_Preloader2::onProgress(double progress) {
    if (progress < 1) return;
    // Waits for the end of loading, as the theme's textures come from the loaded pictures.
    _theme->initializeTextures();
    listen(clock(), Clock::ENTER_FRAME, &State_Preloader2::leaveWhenDue);
}

void State_Preloader2::leaveWhenDue() {
    // Seconds become milliseconds for the comparison with 3000. Loading that takes 1.2 s leaves
    // about 1.8 s more of splash; loading that takes 5 s leaves at the next frame.
    if ((timers().now() - _startTime) * 1000 > Config::MIN_SPLASH_DURATION) State_AutoLogin::enter();
}

} // namespace fennimar
