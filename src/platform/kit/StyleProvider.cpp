/*
 * Keeps one provider for each control class and runs the styles that match a control's names.
 */
#include "platform/kit/StyleProvider.h"

#include "platform/core/Instances.h"
#include "platform/kit/Control.h"

namespace fennimar {

StyleProvider& StyleProvider::of(std::type_index target) {
    // References to a map's elements stay valid as others are added, so callers may keep the
    // provider.
    return perRun<std::map<std::type_index, StyleProvider>>()[target];
}

std::vector<std::string> StyleProvider::names() const {
    std::vector<std::string> names;
    names.reserve(_named.size());
    for (const auto& [name, style] : _named) names.push_back(name);
    return names;
}

void StyleProvider::apply(Control& control) const {
    // A copy, because a style may change the names.
    const std::vector<std::string> names = control.styleNames();
    bool found = false;
    for (const std::string& name : names) {
        const auto style = _named.find(name);
        if (style == _named.end()) continue;
        style->second(control);
        found = true;
    }
    // One known name is enough to leave out the default, so a named style has to set all that it
    // needs.
    if (!found && _default) _default(control);
}

} // namespace fennimar
