#include "server/net/FolderLock.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fennimar::server {
namespace {

int openFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    if (std::filesystem::create_directories(folder, failure)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, failure);
    }
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("Cannot use " + folder.string() + " as the data folder.");
    return descriptor;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : _descriptor(openFolder(folder)) {
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    ::close(_descriptor);
    throw std::runtime_error("Another server is using " + folder.string() + ".");
}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

} // namespace fennimar::server
