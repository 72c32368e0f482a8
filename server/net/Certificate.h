#pragma once

#include <filesystem>
#include <string>

namespace fennimar::server {

/// The server's own self-signed certificate, which its clients are given as their authority, and its key.
struct Certificate {
    /// The one in the folder, made anew when it is missing, near its end or not valid for the host. Throws
    /// `std::runtime_error`.
    static Certificate in(const std::filesystem::path& folder, const std::string& host);

    std::filesystem::path file;
    std::filesystem::path keyFile;
};

} // namespace fennimar::server
