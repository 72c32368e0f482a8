/*
 * Lists the current calls as module names with offsets, without resolving function names.
 */
#include "platform/core/CallStack.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

namespace fennimar {

std::string callStack() {
    std::array<void*, 32> frames{};
    // Keeps at most 32 frames; the outermost calls of a deeper stack are left out.
    const int depth = backtrace(frames.data(), frames.size());

    std::string text;
    for (void* frame : std::span(frames).first(depth)) {
        Dl_info module{};
        if (dladdr(frame, &module) == 0 || !module.dli_fname) continue;
        // Counted from where the module was loaded, so it stays the same when the system loads the
        // module elsewhere.
        const auto offset =
            reinterpret_cast<std::uintptr_t>(frame) - reinterpret_cast<std::uintptr_t>(module.dli_fbase);
        text += fmt::format("{}+{:#x}\n", std::filesystem::path(module.dli_fname).filename().string(), offset);
    }
    return text;
}

} // namespace fennimar
