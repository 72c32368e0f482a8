/*
 * Keeps variables as text and converts them to numbers only when read, an integer by way of the
 * double.
 */
#include "platform/net/game/VariableHolder.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace fennimar {

std::string VariableHolder::getVariable(std::string_view name) const {
    const auto found = _variables.find(name);
    return found == _variables.end() ? "" : found->second;
}

double VariableHolder::numberVariable(std::string_view name) const {
    return toNumber(getVariable(name));
}

int VariableHolder::integerVariable(std::string_view name) const {
    return toInteger(numberVariable(name));
}

std::vector<std::string> VariableHolder::applyVariables(const Json& changes) {
    std::vector<std::string> names;
    for (const auto& [name, value] : changes.members()) {
        if (value.isNull()) {
            _variables.erase(name);
        } else {
            _variables[name] = value.text();
        }
        // Deleted names are reported too, even one that was not stored.
        names.push_back(name);
    }
    return names;
}

void VariableHolder::replaceVariables(const Json& variables) {
    // Without this, variables that the new description leaves out would survive, since
    // `applyVariables` deletes only those given as null.
    _variables.clear();
    applyVariables(variables);
}

} // namespace fennimar
