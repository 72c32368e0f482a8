/*
 * Shows the chosen felt with the dealer on top and remembers both choices in the settings. A
 * change of felt loads the new picture in a second loader while the old one stays visible, then
 * swaps the two. One swap runs at a time, and a request made meanwhile waits in a single slot that
 * the next request overwrites. With red loading, asking for blue and then green leads to red and
 * then green.
 */
#include "shell/backgrounds/GameBackground.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "platform/kit/ImageLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/Storage.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

using Felt = GameBackground::Felt;

constexpr Felt FELTS[] = {
    {GameBackground::GAME_BACKGROUND_TABLE_YELLOW, "Yellow_Default.png"},
    {GameBackground::GAME_BACKGROUND_TABLE_RED, "Red.png"},
    {GameBackground::GAME_BACKGROUND_TABLE_PURPLE, "Purple.png"},
    {GameBackground::GAME_BACKGROUND_TABLE_GREEN, "Green.png"},
    {GameBackground::GAME_BACKGROUND_TABLE_BLUE, "Blue.png"},
    {GameBackground::GAME_BACKGROUND_TABLE_BLACK, "Black.png"},
};

constexpr const char* DEALERS[] = {
    Resource::GFX_DEALER_1, Resource::GFX_DEALER_2, Resource::GFX_DEALER_3, Resource::GFX_DEALER_4,
    Resource::GFX_DEALER_5, Resource::GFX_DEALER_6, Resource::GFX_DEALER_7, Resource::GFX_DEALER_8,
};

constexpr std::string_view TABLE_KEY = "currentTable";
constexpr std::string_view DEALER_KEY = "currentDealer";

/// The picture shows the room on both sides of the table, so that it fills a wide screen too.
constexpr double FELT_ASPECT = 2;

constexpr double DEALER_HEIGHT = 0.323;
constexpr Anchor DEALER_TOP{0.5, 0.1221};

struct FeltCache {
    // Kept once per run, so felts already loaded can be reused by a later background.
    Ref<TextureCache> textures = make<TextureCache>(Config::MAX_TABLE_CACHE_SIZE);
};

SettingsStore& settings() {
    return storage().settings(Config::SHARED_OBJECT);
}

const Felt* feltWithId(std::string_view id) {
    const Felt* felt = std::ranges::find(FELTS, id, &Felt::id);
    return felt != std::end(FELTS) ? felt : nullptr;
}

} // namespace

GameBackground::GameBackground()
    : _shownFelt(feltWithId(settings()[TABLE_KEY].text())), _currentDealer(settings()[DEALER_KEY].integer()) {
    // A missing or unknown stored id falls back to the first felt, and a dealer outside the table
    // to the first dealer. The rest of the class relies on both being valid.
    if (!_shownFelt) _shownFelt = &FELTS[0];
    if (!isIndexOf(_currentDealer, DEALERS)) _currentDealer = 0;
}

void GameBackground::init() {
    _tableLoader = load(*_shownFelt);
    listen(*_tableLoader, ImageLoader::COMPLETE, &GameBackground::showDealer);
    listen(*_tableLoader, ImageLoader::IO_ERROR, [this] { _tableLoader->dispose(); });
}

Ref<ImageLoader> GameBackground::load(const Felt& felt) {
    // Index 0 puts the loader beneath the dealer and the old felt, so a half-loaded picture does
    // not cover them.
    const auto loader = addChildAt(make<ImageLoader>(), 0);
    loader->setTouchable(false);
    loader->setScaleMode(ScaleMode::STRETCH);
    loader->setTextureScale(Kernel::asf);
    loader->setTextureCache(perRun<FeltCache>().textures);
    // The theme gives every loader a size when it is first validated.
    loader->validate();
    // The felt is twice as wide as the stage is high, and centred. On a stage of 1334 by 1000 the
    // inset is -333, so the picture reaches 333 units past each side; at 2200 by 1000 it is 100,
    // which leaves a margin.
    stretchOver(*loader, Kernel::stageArea().inset((Kernel::stageWidth - FELT_ASPECT * Kernel::stageHeight) / 2, 0));
    loader->setFile(
        runtime().applicationFile(fmt::format("assets/backgrounds/{}x/{}", Kernel::scaleFactor, felt.file)));
    return loader;
}

void GameBackground::changeTable(std::string_view table) {
    const Felt* felt = feltWithId(table);
    if (!felt) return;
    if (_swapLoader) {
        _queuedFelt = felt;
        return;
    }
    // The felt on show needs no reload, unless its loader is gone after an error; then the same
    // choice tries again.
    if (felt == _shownFelt && _tableLoader) return;

    // Saved before the picture has loaded; onSwapFailed puts the shown felt's id back.
    settings().set(TABLE_KEY, felt->id);
    _swapFelt = felt;
    _swapLoader = load(*felt);
    listen(*_swapLoader, ImageLoader::COMPLETE, &GameBackground::onSwapLoaded);
    listen(*_swapLoader, ImageLoader::IO_ERROR, &GameBackground::onSwapFailed);
}

void GameBackground::onSwapLoaded() {
    if (_tableLoader) _tableLoader->dispose();
    // Emptying _swapLoader here is what lets applyQueuedTable start another load instead of
    // queueing the felt again.
    _tableLoader = std::exchange(_swapLoader, nullptr);
    _shownFelt = _swapFelt;
    showDealer();
    applyQueuedTable();
}

void GameBackground::onSwapFailed() {
    // Disposing the loader also clears the weak reference, so a queued change can start below.
    _swapLoader->dispose();
    settings().set(TABLE_KEY, _shownFelt->id);
    applyQueuedTable();
}

void GameBackground::applyQueuedTable() {
    // The slot is emptied first, so the same request cannot run twice.
    if (const Felt* felt = std::exchange(_queuedFelt, nullptr)) changeTable(felt->id);
}

void GameBackground::changeDealer(int dealer) {
    if (!isIndexOf(dealer, DEALERS)) return;
    settings().set(DEALER_KEY, dealer);
    _currentDealer = dealer;
    // Before the first felt has loaded there is no dealer to replace; showDealer will pick up the
    // new index then.
    if (_dealer) showDealer();
}

void GameBackground::showDealer() {
    if (_dealer) _dealer->dispose();
    // Added last, so the dealer stands over the felt.
    _dealer = addChild(Kernel::image(DEALERS[_currentDealer]));
    fitHeight(*_dealer, DEALER_HEIGHT * Kernel::stageHeight);
    place(*_dealer, Kernel::stageArea().at(DEALER_TOP), Anchor::TOP);
}

} // namespace fennimar
