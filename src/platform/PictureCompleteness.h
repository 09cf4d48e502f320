#pragma once

#include <QByteArray>
#include <QString>

namespace qev {

// Whether the picture file at `path`, of the format its content names ("bmp", "jpeg", "gif";
// other formats are not examined), holds all the data its picture needs. Decoders read a file
// that ends early as far as it goes and fill in the rest, so a cut-off file would otherwise
// pass for a picture. Only the file's structure is walked: BMP pixel rows (or their run-length
// codes) up to the last, the JPEG markers up to the end of the image, the GIF blocks up to the
// end of the first frame. A file that cannot be read says nothing here (true): the decoder
// reports it.
bool HoldsWholePicture(const QString& path, const QByteArray& format);

// The same for a file's bytes.
bool HoldsWholeBmp(QByteArrayView bytes);
bool HoldsWholeJpeg(QByteArrayView bytes);
bool HoldsWholeGif(QByteArrayView bytes);

} // namespace qev
