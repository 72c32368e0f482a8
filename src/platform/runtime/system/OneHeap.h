#pragma once

namespace fennimar {

/// Makes every thread of the process allocate from one heap. Pictures are decoded on worker threads, and in heaps of
/// their own the memory of each decoded picture, freed once its pixels are in the driver, would stay with its worker
/// and count against the process; in one heap the next picture reuses it. Call it first in `main`, before any thread
/// starts.
void shareOneHeap();

} // namespace fennimar
