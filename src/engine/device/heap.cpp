#include "engine/device/heap.h"

#include <malloc.h>

namespace Engine::Heap {

Usage Measure() {
    const struct mallinfo2 info = mallinfo2();
    return {.usedBytes = info.uordblks + info.hblkhd, .unusedBytes = info.fordblks};
}

void Trim() { malloc_trim(0); }

}  // namespace Engine::Heap
