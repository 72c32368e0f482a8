/*
 * Claims a data folder by locking the folder's own descriptor, which leaves no lock file behind.
 * The lock lasts while the descriptor is open, so the system also releases it when the process
 * dies. The contents are made private only once the lock is held.
 */
#include "server/net/FolderLock.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fennimar::server {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms PRIVATE_FILE = fs::perms::owner_read | fs::perms::owner_write;

int openFolder(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    fs::permissions(folder, fs::perms::owner_all, failure);
    // Errors of the two steps before are left for this call to show. `O_CLOEXEC` keeps a program
    // started from here from holding the lock on.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("Cannot use " + folder.string() + " as the data folder.");
    return descriptor;
}

/// Links are left as they are: what they lead to is not the server's.
void makeContentsPrivate(const fs::path& folder) {
    std::error_code failure;
    for (auto entry = fs::recursive_directory_iterator(folder, failure); !failure && entry != fs::end(entry);
         entry.increment(failure)) {
        if (entry->is_symlink(failure)) continue;
        fs::permissions(entry->path(), entry->is_directory(failure) ? fs::perms::owner_all : PRIVATE_FILE, failure);
    }
}

} // namespace

FolderLock::FolderLock(const fs::path& folder) : _descriptor(openFolder(folder)) {
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(_descriptor);
        // The descriptor is closed by hand above, since no destructor runs for a constructor that
        // throws.
        throw std::runtime_error("Another server is using " + folder.string() + ".");
    }
    makeContentsPrivate(folder);
}

void FolderLock::makePrivateFile(const fs::path& file) {
    // The mode counts only for a new file, hence the `fchmod` for an existing one, whose contents
    // stay.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, PRIVATE_FILE);
    if (descriptor < 0) throw std::runtime_error("Cannot open " + file.string());
    ::fchmod(descriptor, static_cast<mode_t>(PRIVATE_FILE));
    ::close(descriptor);
}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

} // namespace fennimar::server
