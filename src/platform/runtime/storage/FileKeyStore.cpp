/*
 * Reads and writes the key as the whole content of one file.
 */
#include "platform/runtime/storage/FileKeyStore.h"

#include "platform/core/Files.h"

namespace fennimar {

KeyStore::Lookup FileKeyStore::find() {
    if (auto key = readFile(_file)) return {Lookup::Status::FOUND, std::move(*key)};
    std::error_code error;
    // A key file that exists but cannot be read, or a check that fails, is UNREACHABLE, not
    // NO_KEY.
    const bool isAbsent = !std::filesystem::exists(_file, error) && !error;
    return {isAbsent ? Lookup::Status::NO_KEY : Lookup::Status::UNREACHABLE, {}};
}

bool FileKeyStore::keep(const std::string& key) {
    return writePrivateFile(_file, key);
}

} // namespace fennimar
