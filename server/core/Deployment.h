#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/ServerAddress.h"

namespace fennimar::server {

/// Where this server is found and where it keeps its files, and the secrets that it shares with its clients.
struct Deployment {
    /// Takes the secrets from the data folder, and makes them there if it has none. Throws `std::runtime_error`.
    static Deployment open(ServerAddress address, std::filesystem::path dataFolder, std::filesystem::path webFolder);

    std::string baseUrl() const { return "https://" + address.authority() + "/"; }
    /// What a client is configured with.
    Json toJson() const;
    /// How the client signs a request: md5(md5(text + salt) + salt).
    bool isSigned(const std::string& text, std::string_view hash) const;

    ServerAddress address;
    std::filesystem::path dataFolder;
    /// The baked pictures.
    std::filesystem::path webFolder;
    std::string requestSalt;
    std::string wordListKey;
    /// The server's own, with which it keys what it stores of the players' secrets. Never leaves the data folder.
    std::string tokenKey;
};

} // namespace fennimar::server
