#include "platform/runtime/system/OneHeap.h"

#include <malloc.h>

namespace fennimar {

namespace {

/// In bytes: a block this large, such as the pixels of a picture or of a page, is mapped on its own.
constexpr int LARGE_BLOCK = 256 * 1024;

} // namespace

void shareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

} // namespace fennimar
