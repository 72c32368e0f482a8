#pragma once

#include <functional>
#include <map>

#include "platform/kit/Control.h"

namespace fennimar {

/// Shows one of several screens, each made when it is shown and disposed when it is replaced. `CHANGE` follows each
/// showing. A screen gets whichever sides of the navigator's size are explicit.
class ScreenNavigator : public Control {
public:
    using ScreenFactory = std::function<Ref<Control>()>;

    void addScreen(std::string id, ScreenFactory factory);
    /// Forgets every screen, and disposes the one shown.
    void removeAllScreens();

    /// Builds the screen at once. An unknown id, or that of the screen shown, changes nothing.
    void showScreen(const std::string& id);
    Control* activeScreen() const { return _active; }
    const std::string& activeScreenId() const { return _activeId; }

protected:
    void commit() override;
    Size measure() override;
    void onDispose() override;

private:
    void clearScreen();

    std::map<std::string, ScreenFactory> _factories;
    Ref<Control> _active;
    std::string _activeId;
};

} // namespace fennimar
