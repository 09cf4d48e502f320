#include "platform/PixelMemory.h"

#include "platform/decode/PixelPicture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace qev {

namespace {

qsizetype Bytes(QSize size)
{
    return qsizetype(size.width()) * size.height() * 4;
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
    QImage picture = NewPixelPicture(m_size);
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
