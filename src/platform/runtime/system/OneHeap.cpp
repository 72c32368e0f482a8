#include "platform/runtime/system/OneHeap.h"

#include <malloc.h>

namespace fennimar {

void shareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

} // namespace fennimar
