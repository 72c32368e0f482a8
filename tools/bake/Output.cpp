/*
 * Keeps the output folder in step with the current run: each write notes its name, and the final
 * sweep deletes the files without a note, so it must come after the last write.
 */
#include "tools/bake/Output.h"

#include "tools/bake/Support.h"

namespace fennimar::bake {

namespace fs = std::filesystem;

void Output::write(const fs::path& name, std::string_view bytes) {
    const auto file = _folder / name;
    if (!fs::exists(file) || readFile(file) != bytes) writeFile(file, bytes);
    const std::scoped_lock lock(_lock);
    // Noted even when the file was already right, or the sweep would delete it.
    _written.insert(name);
}

void Output::copy(const fs::path& name, const fs::path& source) {
    write(name, readFile(source));
}

void Output::removeLeftovers() {
    std::set<fs::path> topFolders;
    // The first part of the path: "gfx/2x/a.png" brings in all of "gfx".
    for (const auto& name : _written) topFolders.insert(_folder / *name.begin());
    std::vector<fs::path> leftovers;
    for (const auto& top : topFolders)
        for (const auto& entry : fs::recursive_directory_iterator(top))
            if (entry.is_regular_file() && !_written.contains(entry.path().lexically_relative(_folder)))
                leftovers.push_back(entry.path());
    for (const auto& file : leftovers) fs::remove(file);
}

} // namespace fennimar::bake
