#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace fennimar {

class Control;

/// The styles of one control class: a default, and functions by style name.
class StyleProvider {
public:
    using Style = std::function<void(Control&)>;

    /// The provider for the controls whose `styleTarget()` is that class; made empty on first use.
    static StyleProvider& of(std::type_index target);

    void setDefault(Style style) { _default = std::move(style); }
    void add(std::string_view name, Style style) { _named.insert_or_assign(std::string(name), std::move(style)); }

    bool hasDefault() const { return _default != nullptr; }
    std::vector<std::string> names() const;

    /// Runs the function of each of the control's names that is known here, in their order, or else the default.
    void apply(Control& control) const;

private:
    Style _default;
    std::map<std::string, Style, std::less<>> _named;
};

/// Registers functions that take the control as its own class: `Styles<Label>::add("Gold", [](Label& label) {…})`.
template <class Target>
struct Styles {
    using Style = std::function<void(Target&)>;

    static StyleProvider& provider() { return StyleProvider::of(typeid(Target)); }
    static void setDefault(Style style) { provider().setDefault(untyped(std::move(style))); }
    static void add(std::string_view name, Style style) { provider().add(name, untyped(std::move(style))); }

private:
    static StyleProvider::Style untyped(Style style) {
        return [style = std::move(style)](Control& control) { style(static_cast<Target&>(control)); };
    }
};

} // namespace fennimar
