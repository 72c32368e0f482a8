#pragma once

#include <filesystem>

namespace fennimar::server {

/// Keeps a second server out of a data folder, where it would hand back the chips that are on the first one's tables,
/// and keeps everyone but its user out of the folder and everything in it, also where an earlier server left it open.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` when it is taken.
    explicit FolderLock(const std::filesystem::path& folder);

    /// Makes the file if it is missing, private from the start, so that what grows beside it is private too: SQLite
    /// gives its journals the mode of their database.
    static void makePrivateFile(const std::filesystem::path& file);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace fennimar::server
