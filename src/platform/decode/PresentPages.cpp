/*
 * Prefaults a span's pages for writing with one madvise call, whose failure is ignored.
 */
#include "platform/decode/PresentPages.h"

#include <sys/mman.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace qev {

void MakePagesPresent(std::span<uchar> memory)
{
    if (!memory.empty())
        madvise(memory.data(), memory.size(), MADV_POPULATE_WRITE);
}

} // namespace qev
