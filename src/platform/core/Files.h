#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files in and out.
namespace fennimar {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a file that only its user can read, making its folder if need be. Whenever the program is killed, the file
/// holds either its old content or all of the new. False when it could not be written.
[[nodiscard]] bool writePrivateFile(const std::filesystem::path& path, std::string_view content);

/// The folder that holds the running program.
std::filesystem::path programFolder();

} // namespace fennimar
