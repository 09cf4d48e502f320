#pragma once

#include <QtGlobal>

#include <span>

namespace qev {

// Makes the pages of `memory` present and writable in one call, before pixels are written to
// them: a page fault per 4 KiB page costs far more (on virtual machines tens of microseconds,
// 14 ms for a 1024 x 768 picture). Where the kernel cannot (before Linux 5.14), the pages come
// one by one as they are written.
void MakePagesPresent(std::span<uchar> memory);

} // namespace qev
