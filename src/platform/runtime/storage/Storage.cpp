/*
 * Keeps private files in one folder, sealed or plain, and hands out settings stores by name. A
 * sealed file carries a header naming the key store that sealed it, so reading goes by the file's
 * own header, while writing tries the system's store first and falls back to the key file.
 */
#include "platform/runtime/storage/Storage.h"

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/runtime/storage/Cipher.h"

namespace fennimar {

namespace {

using KeyStatus = KeyStore::Lookup::Status;

/// A protected file begins with a header that says where its key is kept; the sealed content follows.
constexpr std::string_view SYSTEM_KEY_HEADER = "FZP1S";
constexpr std::string_view FILE_KEY_HEADER = "FZP1F";

// A key of the wrong length counts as none: writing then makes a new one, and reading reports
// DAMAGED.
bool isUsable(const KeyStore::Lookup& lookup) {
    return lookup.status == KeyStatus::FOUND && lookup.key.size() == Cipher::KEY_SIZE;
}

std::optional<Cipher> cipherForWriting(KeyStore* keys) {
    const auto lookup = keys ? keys->find() : KeyStore::Lookup{};
    if (isUsable(lookup)) return Cipher(lookup.key);
    // A store out of reach may already hold a key, so none is made here; writeProtected turns to
    // the key file instead.
    if (lookup.status == KeyStatus::UNREACHABLE) return std::nullopt;

    const std::string key = secureRandomBytes(Cipher::KEY_SIZE);
    // Nothing is sealed with a key that was not kept, as no later run could open it.
    if (!keys->keep(key)) return std::nullopt;
    return Cipher(key);
}

ProtectedFile unseal(KeyStore* keys, std::string_view sealed, std::string_view name) {
    const auto lookup = keys ? keys->find() : KeyStore::Lookup{};
    // Checked before opening, so that a locked keyring is not taken for damage.
    if (lookup.status == KeyStatus::UNREACHABLE) return {ProtectedFile::Status::KEY_UNREACHABLE};
    auto content = isUsable(lookup) ? Cipher(lookup.key).open(sealed, name) : std::nullopt;
    if (!content) return {ProtectedFile::Status::DAMAGED};
    return {ProtectedFile::Status::READ, std::move(*content)};
}

} // namespace

// `_fileKeys` builds its path from `_folders`, which must therefore stay declared before it.
Storage::Storage(Folders folders, std::shared_ptr<KeyStore> systemKeys)
    : _folders(std::move(folders)),
      _systemKeys(std::move(systemKeys)),
      _fileKeys(_folders.files / "installation.key") {}

// Adding further stores to the map leaves earlier references valid.
SettingsStore& Storage::settings(const std::string& name) {
    return _settings.try_emplace(name, _folders.settings / (name + ".json")).first->second;
}

bool Storage::exists(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::exists(pathOf(name), ignored);
}

std::optional<std::string> Storage::read(std::string_view name) const {
    return readFile(pathOf(name));
}

bool Storage::write(std::string_view name, std::string_view content) {
    return writePrivateFile(pathOf(name), content);
}

void Storage::remove(std::string_view name) {
    std::error_code ignored;
    std::filesystem::remove(pathOf(name), ignored);
}

ProtectedFile Storage::readProtected(std::string_view name) {
    const auto file = read(name);
    if (!file) return {exists(name) ? ProtectedFile::Status::DAMAGED : ProtectedFile::Status::MISSING};

    const std::string_view bytes = *file;
    if (bytes.starts_with(SYSTEM_KEY_HEADER))
        return unseal(_systemKeys.get(), bytes.substr(SYSTEM_KEY_HEADER.size()), name);
    if (bytes.starts_with(FILE_KEY_HEADER)) return unseal(&_fileKeys, bytes.substr(FILE_KEY_HEADER.size()), name);
    // An empty file, or one shorter than a header, also ends here.
    return {ProtectedFile::Status::UNPROTECTED, *file};
}

bool Storage::writeProtected(std::string_view name, std::string_view content) {
    // Once a system key is had, a failed write is final and the key file is not tried.
    if (const auto cipher = cipherForWriting(_systemKeys.get())) {
        return write(name, std::string(SYSTEM_KEY_HEADER) + cipher->seal(content, name));
    }
    const auto cipher = cipherForWriting(&_fileKeys);
    return cipher && write(name, std::string(FILE_KEY_HEADER) + cipher->seal(content, name));
}

// Only the last part of a name counts: "a/user.txt" and "user.txt" are the same file.
std::filesystem::path Storage::pathOf(std::string_view name) const {
    return _folders.files / std::filesystem::path(name).filename();
}

} // namespace fennimar
