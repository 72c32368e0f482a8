#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Errors, files and threads, as every step of the baking needs them.
namespace fennimar::bake {

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Takes over a C library's handle, to be given back through `release`.
template <class T, class Release>
std::unique_ptr<T, Release> own(T* handle, Release release) {
    return {handle, release};
}

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

using Job = std::function<void()>;

/// Runs every job on all processors, then throws one error that lists all that failed.
void runInParallel(const std::vector<Job>& jobs);

} // namespace fennimar::bake
