/*
 * Holds the settings in memory, read once at construction, and rewrites the whole file after each
 * change.
 */
#include "platform/runtime/storage/SettingsStore.h"

#include "platform/core/Files.h"
#include "platform/core/Trace.h"

namespace fennimar {

SettingsStore::SettingsStore(std::filesystem::path file)
    : _file(std::move(file)), _values(Json::read(readFile(_file).value_or(""))) {}

void SettingsStore::set(std::string_view key, Json value) {
    _values.set(key, std::move(value));
    save();
}

void SettingsStore::clear() {
    _values = Json::object();
    save();
}

void SettingsStore::save() const {
    // A failed write is only traced: the new value stays in memory, and the next change tries to
    // write again.
    if (!writePrivateFile(_file, _values.dump(2))) trace("SettingsStore: cannot write {}", _file.string());
}

} // namespace fennimar
