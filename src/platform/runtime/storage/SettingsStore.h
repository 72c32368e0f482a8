#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Json.h"

namespace fennimar {

/// Named values that outlast the run. Each change is written through at once; a damaged file reads as an empty one.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);

    bool has(std::string_view key) const { return _values.has(key); }
    /// Null when there is no such value.
    const Json& operator[](std::string_view key) const { return _values[key]; }
    bool flag(std::string_view key, bool otherwise) const { return has(key) ? _values[key].flag() : otherwise; }

    /// A value that cannot be written still holds for this run.
    void set(std::string_view key, Json value);
    void clear();

private:
    void save() const;

    std::filesystem::path _file;
    Json _values;
};

} // namespace fennimar
