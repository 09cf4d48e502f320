#include "platform/PixelMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace qev {

namespace {

constexpr std::size_t HugePage = 2 * 1024 * 1024;

qsizetype Bytes(QSize size)
{
    return qsizetype(size.width()) * size.height() * 4;
}

// A new Format_RGB32 picture of that size, rows without padding. A large one lies in memory the
// kernel may give in 2 MiB pages, so that writing it takes a few page faults instead of one per
// 4 KiB (on virtual machines such faults cost tens of microseconds each: 14 ms for 1024 x 768).
QImage NewPicture(QSize size)
{
    const auto bytes = std::size_t(Bytes(size));
    if (bytes < HugePage)
        return QImage(size, QImage::Format_RGB32);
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

} // namespace

PixelMemory::PixelMemory(QSize size) : m_size(size)
{
    if (size.isEmpty())
        return;
    m_fd = memfd_create("pixels", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (m_fd < 0)
        return;
    // Sealed at its size, whatever the writer does with its descriptor.
    if (ftruncate(m_fd, off_t(Bytes(size))) != 0 ||
        fcntl(m_fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        close(m_fd);
        m_fd = -1;
    }
}

PixelMemory::~PixelMemory()
{
    if (m_fd >= 0)
        close(m_fd);
}

QImage PixelMemory::Take()
{
    if (m_fd < 0)
        return {};
    const int fd = std::exchange(m_fd, -1);
    // Copied by the kernel into this process's own memory, which no other process can reach:
    // quicker here than mapping the memory, whose every page would cost a fault of its own.
    QImage picture = NewPicture(m_size);
    const qsizetype length = Bytes(m_size);
    for (qsizetype done = 0; !picture.isNull() && done < length;) {
        const ssize_t read =
            pread(fd, picture.bits() + done, std::size_t(length - done), off_t(done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            picture = QImage();
        else
            done += read;
    }
    close(fd);
    return picture;
}

} // namespace qev
