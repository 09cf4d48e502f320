// The whole picture load path over any bytes: the header inspectors, the bounds, the
// completeness check and Qt's decoders, as LoadPictureFile runs them on a file.

#include "FuzzSupport.h"
#include "base/PictureBounds.h"
#include "platform/PictureFile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const qev::LoadedPicture loaded = qev::LoadPictureFrom(
        file, QStringLiteral("fuzz.bmp"), qev::PictureUse::Drawn, qev::Decoding::InProcess);
    FUZZ_CHECK(loaded.Ok() != !loaded.error.isEmpty());
    if (loaded.Ok()) {
        FUZZ_CHECK(qev::WithinPictureBounds(loaded.picture.size()));
        FUZZ_CHECK(loaded.picture.format() == QImage::Format_RGB32);
    }
    return 0;
}
