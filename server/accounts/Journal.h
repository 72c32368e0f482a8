#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fennimar::server {

/// A file of lines that must outlive the process: each is on the disk before `add` returns, in space that was taken
/// when the file was opened, so that a kill, a stop or a full disk loses none of them.
///
/// The space beyond the last line is zeros, so a line cut short by a crash is told by its missing end and left out.
class Journal {
public:
    /// Enough for some thousands of hands.
    static constexpr long RESERVED_BYTES = 1 << 20;

    /// Opens or makes the file, private to the user; the empty path keeps nothing. Throws `std::runtime_error`.
    explicit Journal(const std::filesystem::path& file);
    Journal(const Journal&) = delete;
    ~Journal();

    /// The lines that the file held when it was opened, oldest first.
    const std::vector<std::string>& found() const { return _found; }
    /// Throws `std::runtime_error` when the line cannot be kept; the line must hold no newline.
    void add(std::string_view line);
    /// Forgets every line.
    void clear();

private:
    void sync() const;
    [[noreturn]] void fail(std::string_view doing) const;

    std::filesystem::path _file;
    int _descriptor = -1;
    /// Where the next line goes, and how far the space taken reaches.
    long _end = 0;
    long _reserved = 0;
    std::vector<std::string> _found;
};

} // namespace fennimar::server
