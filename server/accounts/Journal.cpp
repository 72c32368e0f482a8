/*
 * Keeps lines in a file by writing each at `_end` and flushing it before `add` returns. The
 * constructor first reads what an earlier run left, then reserves space past it. `clear`
 * overwrites the lines with zeros and starts again from the front. System calls that fail end in
 * `fail`, which throws with the text for `errno`. With an empty path the descriptor stays at -1,
 * and `add` and `clear` do nothing.
 */
#include "server/accounts/Journal.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fennimar::server {
namespace {

constexpr mode_t PRIVATE_FILE = S_IRUSR | S_IWUSR;

} // namespace

Journal::Journal(const std::filesystem::path& file) : _file(file) {
    if (file.empty()) return;
    // A symbolic link in the place of the file is refused. The mode given here counts only for a
    // file that is being made, hence the `fchmod` below for one that exists.
    _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, PRIVATE_FILE);
    if (_descriptor < 0) fail("open");
    ::fchmod(_descriptor, PRIVATE_FILE);

    struct stat status {};
    if (::fstat(_descriptor, &status) != 0) fail("read");
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    // One `pread` may give less than was asked for, so it goes on until the whole size is read.
    for (std::size_t read = 0; read < content.size();) {
        const ssize_t got =
            ::pread(_descriptor, content.data() + read, content.size() - read, static_cast<off_t>(read));
        if (got <= 0) fail("read");
        read += static_cast<std::size_t>(got);
    }
    // The text ends at the first zero byte; a file without one is taken whole.
    content.resize(std::min(content.find('\0'), content.size()));
    // Only what a newline ends becomes a line: from "a", newline, "b" just "a" is found.
    for (std::size_t start = 0, end = 0; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
        _found.push_back(content.substr(start, end - start));
    }
    _end = static_cast<long>(content.size());
    _reserved = std::max(static_cast<long>(status.st_size), _end + RESERVED_BYTES);
    // `posix_fallocate` returns its error and leaves `errno` alone, so it is copied for `fail` to
    // read.
    if (const int failure = ::posix_fallocate(_descriptor, 0, _reserved); failure != 0) {
        errno = failure;
        fail("make room for");
    }
    sync();
}

Journal::~Journal() {
    if (_descriptor >= 0) ::close(_descriptor);
}

void Journal::add(std::string_view line) {
    if (_descriptor < 0) return;
    std::string written(line);
    written += '\n';
    const long length = static_cast<long>(written.size());
    // Past the space taken at the start, more is asked for, which a full disk may refuse.
    if (_end + length > _reserved) {
        if (const int failure = ::posix_fallocate(_descriptor, _reserved, RESERVED_BYTES + length); failure != 0) {
            errno = failure;
            fail("make room in");
        }
        _reserved += RESERVED_BYTES + length;
    }
    for (long done = 0; done < length;) {
        const ssize_t put = ::pwrite(_descriptor, written.data() + done, static_cast<std::size_t>(length - done),
                                     static_cast<off_t>(_end + done));
        if (put <= 0) fail("write");
        done += put;
    }
    _end += length;
    sync();
}

void Journal::clear() {
    if (_descriptor < 0 || _end == 0) return;
    const std::string zeros(static_cast<std::size_t>(_end), '\0');
    // Zeros instead of a shorter file, so that the reserved space stays taken.
    if (::pwrite(_descriptor, zeros.data(), zeros.size(), 0) != static_cast<ssize_t>(zeros.size())) fail("clear");
    sync();
    // Only after the flush: if that throws, the lines still count and `clear` can be tried again.
    _end = 0;
}

void Journal::sync() const {
    if (::fdatasync(_descriptor) != 0) fail("write");
}

void Journal::fail(std::string_view doing) const {
    throw std::runtime_error("Cannot " + std::string(doing) + " " + _file.string() + ": " + std::strerror(errno));
}

} // namespace fennimar::server
