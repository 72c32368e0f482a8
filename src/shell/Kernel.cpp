/*
 * Builds the root of the display tree and the numbers that views lay themselves out by. One call
 * to init fills the shared screen geometry, opens the asset store, stacks the layers, starts the
 * services and then shows the first state. The order matters, since later steps read what earlier
 * ones set. Afterwards listeners keep the launch arguments and the keyboard flag up to date.
 */
#include "shell/Kernel.h"

#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/kit/text/TextFocus.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/Runtime.h"
#include "rewards/store/PurchaseManager.h"
#include "session/SessionManager.h"
#include "session/states/State_Preloader.h"
#include "shell/Config.h"
#include "shell/LaunchLink.h"
#include "shell/StateManager.h"
#include "shell/backgrounds/BackgroundManager.h"
#include "shell/banners/NotificationManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/ProfanityUtil.h"
#include "shell/util/BitmapDataUtil.h"
#include "style/CustomTransitions.h"

namespace fennimar {

namespace {

constexpr double TABLE_ASPECT = 1366.0 / 1024;
constexpr double BAR_HEIGHT = 0.15;
constexpr double CONTENT_HEIGHT = 0.7;

} // namespace

// A stage 1000 units high gives a header from 0 to 150, content from 150 to 850, a bottom bar from
// 850 to 1000 and a reference width of about 1334.
detail::ScreenGeometry detail::ScreenGeometry::of(Size stage, int scaleFactor, double asf) {
    const Rect header{0, 0, stage.width, BAR_HEIGHT * stage.height};
    const Rect content{0, header.bottom(), stage.width, CONTENT_HEIGHT * stage.height};
    const Rect bottom{0, content.bottom(), stage.width, BAR_HEIGHT * stage.height};
    return {stage, TABLE_ASPECT * stage.height, header, content, bottom, scaleFactor, asf};
}

void Kernel::init(int newScaleFactor, double newAsf) {
    if (std::exchange(_initialised, true)) return;
    // The stage must have its final size by now, as the bands are not recomputed later. The next
    // line already reads asf through this struct, where it would otherwise still be 1.
    detail::screenGeometry = detail::ScreenGeometry::of(stage().localBounds().size(), newScaleFactor, newAsf);
    _assets = make<AssetStore>(runtime().applicationFile(""), asf);
    listen(runtime(), Runtime::INVOKE, &Kernel::onInvoke);
    CustomTransitions::registerAll();

    addLayers();
    startServices();
    followKeyboard();
    StateManager::Instance().switchState(make<State_Preloader>());
}

// Later children are drawn over earlier ones, so banners cover the state and popups cover both.
void Kernel::addLayers() {
    addChild(BackgroundManager::Instance());
    addChild(StateManager::Instance());
    addChild(NotificationManager::Instance());
    addChild(PopupManager::Instance());
}

void Kernel::startServices() {
    SessionManager::Instance();
    ProfanityUtil::init(Config::BASE_URL + "banned_words.list", Config::XOR_KEY);
    PurchaseManager::Instance().init(Config::IAP_GP_KEY);
}

void Kernel::followKeyboard() {
    const auto raised = [this] { _keyboardActive = true; };
    const auto lowered = [this] { _keyboardActive = false; };
    listen(*this, SoftKeyboard::ACTIVATING, raised);
    listen(*this, SoftKeyboard::ACTIVATE, raised);
    listen(*this, SoftKeyboard::DEACTIVATE, lowered);
    // A popup that closes takes its text input along, and that cannot announce its keyboard's end any more.
    listen(PopupManager::Instance(), PopupManager::POPUP_REMOVED, lowered);
}

void Kernel::onInvoke(const std::vector<std::string>& arguments) {
    // An invocation without arguments empties the form of the previous one. The form is replaced
    // before the callback runs, so the callback reads the new values.
    _invokeArgs = arguments.empty() ? Form() : readLaunchLink(arguments.front());
    _invokeCallback();
}

void Kernel::onDispose() {
    Sprite::onDispose();
    // Views that read the geometry after this get zero sizes and a scale of 1.
    detail::screenGeometry = {};
}

AssetStore& Kernel::assets() {
    return *Instance()._assets;
}

Ref<Texture> Kernel::texture(std::string_view name) {
    return assets().getTexture(name);
}

Ref<Image> Kernel::image(std::string_view name) {
    return make<Image>(texture(name));
}

void Kernel::launchURL(const std::string& url) {
    trace("Kernel::launching URL: {}", url);
    browser().open(url);
}

std::optional<Bitmap> Kernel::takeScreenshot() const {
    if (!isOnStage()) return std::nullopt;
    Bitmap capture = stage().capture();
    const int longerSide = std::max(capture.width(), capture.height());
    if (longerSide <= maxTextureSize) return capture;
    // A capture of 4096 by 3072 is scaled by 0.5 to 2048 by 1536. Without the cast the integer
    // division would give 0.
    return BitmapDataUtil::scaleBitmapData(capture, static_cast<double>(maxTextureSize) / longerSide);
}

} // namespace fennimar
