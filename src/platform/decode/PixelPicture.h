#pragma once

#include <QImage>
#include <QSize>

namespace qev {

// A new Format_RGB32 picture of that size, rows without padding; null when there is no memory
// for it. A large one lies in memory the kernel may give in 2 MiB pages, so that writing it
// takes a few page faults instead of one per 4 KiB (on virtual machines such faults cost tens
// of microseconds each: 14 ms for 1024 x 768).
QImage NewPixelPicture(QSize size);

} // namespace qev
