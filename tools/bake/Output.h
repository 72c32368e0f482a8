#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>

namespace fennimar::bake {

/// The assets folder, written from many threads. A file that is already right is left untouched.
class Output {
public:
    explicit Output(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void write(const std::filesystem::path& name, std::string_view bytes);
    void copy(const std::filesystem::path& name, const std::filesystem::path& source);

    /// Removes what an earlier baking left in the top folders that this one wrote to.
    void removeLeftovers();

private:
    std::filesystem::path _folder;
    std::mutex _lock;
    std::set<std::filesystem::path> _written;
};

} // namespace fennimar::bake
