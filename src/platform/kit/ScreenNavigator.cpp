/*
 * Keeps a factory for each id and at most one living screen, which is sized in `commit` and gives
 * the navigator its own size.
 */
#include "platform/kit/ScreenNavigator.h"

namespace fennimar {

void ScreenNavigator::addScreen(std::string id, ScreenFactory factory) {
    _factories.insert_or_assign(std::move(id), std::move(factory));
}

void ScreenNavigator::removeAllScreens() {
    clearScreen();
    _factories.clear();
}

void ScreenNavigator::showScreen(const std::string& id) {
    const auto factory = _factories.find(id);
    if (factory == _factories.end() || (_active && id == _activeId)) return;

    clearScreen();
    _activeId = id;
    const auto screen = _active = addChild(factory->second());
    // Passes the explicit sides on before the screen is validated, so that its first layout
    // already has them.
    commit();
    screen->validate();
    invalidate(Invalid::LAYOUT);
    dispatch(CHANGE);
}

void ScreenNavigator::clearScreen() {
    // `_active` is null before the disposal begins, so nothing that runs during it finds the old
    // screen here.
    if (const auto screen = std::exchange(_active, nullptr)) screen->dispose();
    _activeId.clear();
}

void ScreenNavigator::commit() {
    if (!_active) return;
    if (explicitWidth()) _active->setWidth(*explicitWidth());
    if (explicitHeight()) _active->setHeight(*explicitHeight());
}

Size ScreenNavigator::measure() {
    if (!_active) return {};
    _active->validate();
    return _active->size();
}

void ScreenNavigator::onDispose() {
    _factories.clear();
    Control::onDispose();
}

} // namespace fennimar
