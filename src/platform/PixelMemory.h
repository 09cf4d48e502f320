#pragma once

#include <QImage>
#include <QSize>

namespace qev {

// Memory for the pixels of a picture that another process writes (the decoding helper): a
// memory file of exactly width x height 32-bit pixels, rows without padding, sealed so that no
// process that holds it can make it shorter or longer. The writer gets the descriptor; once it
// has written the pixels, Take copies them into a picture of this process, which nothing the
// writer does afterwards reaches. Nothing is allocated until the writer writes, and the memory
// goes with this object.
class PixelMemory
{
public:
    explicit PixelMemory(QSize size);
    ~PixelMemory();
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;

    // The memory's descriptor (close-on-exec), -1 when it could not be made.
    int Descriptor() const { return m_fd; }

    // The pixels as a Format_RGB32 picture, rows without padding; null when there is no memory or
    // no room for the picture. Call once, after the writer has written: the memory is freed.
    QImage Take();

private:
    QSize m_size;
    int m_fd = -1;
};

} // namespace qev
