#pragma once

#include <filesystem>

namespace fennimar::server {

/// Keeps a second server out of a data folder, where it would hand back the chips that are on the first one's tables.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` when it is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace fennimar::server
