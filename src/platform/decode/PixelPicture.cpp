/*
 * Allocates a picture's pixels: under 2 MiB as an ordinary QImage, otherwise in memory aligned and
 * rounded to 2 MiB and marked for huge pages, which the QImage frees with std::free.
 */
#include "platform/decode/PixelPicture.h"

#include <sys/mman.h>

#include <cstdlib>

namespace qev {

QImage NewPixelPicture(QSize size)
{
    constexpr std::size_t HugePage = 2 * 1024 * 1024;
    if (size.isEmpty())
        return {};
    const auto bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    if (bytes < HugePage)
        return QImage(size, QImage::Format_RGB32);
    // 1024 x 768 x 4 bytes, 3 MiB, rounds up to 4 MiB.
    const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void* memory = std::aligned_alloc(HugePage, rounded);
    if (!memory)
        return {};
    madvise(memory, rounded, MADV_HUGEPAGE);
    QImage picture(static_cast<uchar*>(memory), size.width(), size.height(),
                   qsizetype(size.width()) * 4, QImage::Format_RGB32, std::free, memory);
    if (picture.isNull())
        std::free(memory);
    return picture;
}

} // namespace qev
