#pragma once

#include <filesystem>

#include "platform/runtime/storage/KeyStore.h"

namespace fennimar {

/// Keeps the key in a file that only its owner can read, for systems without a key store of their own.
class FileKeyStore final : public KeyStore {
public:
    explicit FileKeyStore(std::filesystem::path file) : _file(std::move(file)) {}

    Lookup find() override;
    bool keep(const std::string& key) override;

private:
    std::filesystem::path _file;
};

} // namespace fennimar
