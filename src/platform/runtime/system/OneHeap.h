#pragma once

namespace fennimar {

/// Makes every thread of the process allocate from one heap. Pictures are decoded on worker threads, and in heaps of
/// their own the memory of each decoded picture, freed once its pixels are in the driver, would stay with its worker
/// and count against the process; in one heap the next picture reuses it. Every large block, such as a picture's
/// pixels, is mapped on its own and given back when it is freed, rather than left as a hole among the small objects.
/// Call it first in `main`, before any thread starts.
void shareOneHeap();

} // namespace fennimar
