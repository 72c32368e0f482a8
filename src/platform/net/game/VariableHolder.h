#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace fennimar {

class Json;

/// The named texts that the game server keeps on a room or a user. One that is missing reads as empty, or 0.
class VariableHolder : public Object {
public:
    bool hasVariable(std::string_view name) const { return _variables.contains(name); }
    std::string getVariable(std::string_view name) const;
    double numberVariable(std::string_view name) const;
    int integerVariable(std::string_view name) const;

    /// Stores the members of an object, null deleting a variable, and gives their names in order.
    std::vector<std::string> applyVariables(const Json& changes);

protected:
    void replaceVariables(const Json& variables);

private:
    std::map<std::string, std::string, std::less<>> _variables;
};

} // namespace fennimar
