/*
 * Keeps the named texts of a room or user and turns changes to them into the JSON that clients
 * receive.
 */
#include "server/core/Variables.h"

namespace fennimar::server {

std::string Variables::text(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? "" : found->second;
}

Json Variables::apply(const VariableChanges& changes) {
    Json written = Json::object();
    for (const auto& [name, value] : changes) {
        if (value) {
            _values[name] = *value;
        } else {
            _values.erase(name);
        }
        // A deleted variable goes out as null, so that clients can tell it from an empty text.
        written.set(name, value ? Json(*value) : Json());
    }
    return written;
}

Json Variables::toJson() const {
    return Json::object({_values.begin(), _values.end()});
}

} // namespace fennimar::server
