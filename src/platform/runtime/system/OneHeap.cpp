#include "platform/runtime/system/OneHeap.h"

#include <malloc.h>

namespace fennimar {

namespace {

/// In bytes: a block this large, such as the pixels of a picture or of a page, is mapped on its own.
constexpr int LARGE_BLOCK = 256 * 1024;
/// In bytes: so much free memory at the heap's end is kept for what comes next. The small blocks of a frame come and go
/// there, and giving back each piece at once and asking for it again cost the frame its time.
constexpr int KEPT_AT_END = 4 * 1024 * 1024;

} // namespace

void shareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_AT_END);
}

} // namespace fennimar
