/*
 * Reads a file whole, and replaces one by writing a temporary file beside it, flushing that to
 * disk and renaming it over the target.
 */
#include "platform/core/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fennimar {

namespace {

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        // `write` may take only part: of 10 bytes with 4 taken, the next turn offers the last 6. A
        // call that a signal interrupted is repeated.
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed, hence the second test.
    if (!file || std::filesystem::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool writePrivateFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkstemp(temporary.data()); // Mode 0600.
    if (file < 0) return false;
    const bool written = writeAll(file, content) && ::fsync(file) == 0;
    // The file is closed even after a failed write, and the rename comes last so that the old
    // content stays until the new is complete.
    if (::close(file) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace fennimar
