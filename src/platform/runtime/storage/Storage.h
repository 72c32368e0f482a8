#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Instances.h"
#include "platform/runtime/storage/FileKeyStore.h"
#include "platform/runtime/storage/SettingsStore.h"

namespace fennimar {

/// What came of reading a protected file.
struct ProtectedFile {
    enum class Status {
        READ,
        /// The file was written without protection; `content` is all of it.
        UNPROTECTED,
        MISSING,
        /// It will never be readable: it was changed, or its key is gone.
        DAMAGED,
        /// It may well be sound, but the key store cannot be reached just now. Do not delete it.
        KEY_UNREACHABLE,
    };

    Status status = Status::MISSING;
    std::string content;
};

/// What the application keeps on this device: settings stores, and private files that only the player can read.
class Storage : public Single<Storage> {
public:
    struct Folders {
        std::filesystem::path settings;
        std::filesystem::path files;
    };

    /// Without a key store of the system's, or while it cannot be reached, new files use a key kept beside them.
    explicit Storage(Folders folders, std::shared_ptr<KeyStore> systemKeys = nullptr);

    /// The same store for the same name.
    SettingsStore& settings(const std::string& name);

    /// A file's name is a plain one such as "user.txt", never a path.
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    [[nodiscard]] bool write(std::string_view name, std::string_view content);
    void remove(std::string_view name);

    /// Encrypted under this installation's key.
    ProtectedFile readProtected(std::string_view name);
    [[nodiscard]] bool writeProtected(std::string_view name, std::string_view content);

private:
    std::filesystem::path pathOf(std::string_view name) const;

    Folders _folders;
    std::shared_ptr<KeyStore> _systemKeys;
    FileKeyStore _fileKeys;
    std::map<std::string, SettingsStore> _settings;
};

inline Storage& storage() {
    return Storage::Instance();
}

} // namespace fennimar
