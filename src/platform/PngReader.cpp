#include "platform/PngReader.h"

#include "platform/PictureFile.h"
#include "platform/Surface.h"

#include <QImageReader>

namespace qev {

namespace {
enum Status : int
{
    Drawn = 0,
    NotReadable = 1,
    TooLarge = 2,
    NoRoom = 3
};
} // namespace

int DCReadPNG(const QString& path, Surface& surface)
{
    QImageReader reader(path, "png");
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    // The header is read first: a picture too large to hold is refused before decoding. A
    // picture of 16-bit channels takes twice the room and meets the decoder's own limit.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return NotReadable;
    if (!WithinPictureBounds(size))
        return TooLarge;
    AllowPictureBytes();
    const QImage picture = reader.read();
    if (picture.isNull())
        return NotReadable;
    return surface.PaintAt(picture, QPoint(0, 0)) ? Drawn : NoRoom;
}

} // namespace qev
