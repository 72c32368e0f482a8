#pragma once

#include <functional>
#include <string>

#include "shell/popups/BaseScreen.h"

namespace fennimar {

/// One tab of a full-screen popup.
///
///     setTabs({{.label = chips, .screen = screenOf<Screen_Shop_ItemList>("chips")}, ...});
struct TabData {
    using ScreenFactory = std::function<Ref<BaseScreen>()>;

    std::string label;
    /// Runs each time that the tab's page has been shown.
    Callback<> changeHandler;
    ScreenFactory screen;
    std::string id = label;
};

/// Makes each showing's page as `Screen(screenParams...)`, from copies taken now.
template <std::derived_from<BaseScreen> Screen, class... Params>
TabData::ScreenFactory screenOf(Params... screenParams) {
    return [=] { return make<Screen>(screenParams...); };
}

} // namespace fennimar
