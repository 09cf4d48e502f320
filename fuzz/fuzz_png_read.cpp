// The PNG reader over any bytes: its header check, the bounds, the check of the compressed
// data and Qt's PNG decoder; and the 24-byte header the PNG tool reads first.

#include "FuzzSupport.h"
#include "base/PictureBounds.h"
#include "platform/PngReader.h"
#include "tools/PngFile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qev::PngHeader header = qev::ReadPngHeader(bytes);
    FUZZ_CHECK(header.size.width() >= 0 && header.size.height() >= 0);

    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const qev::PngPicture png = qev::ReadPngFrom(file, qev::Decoding::InProcess);
    FUZZ_CHECK((png.status == qev::PngPicture::Read) == png.reason.isEmpty());
    if (png.status == qev::PngPicture::Read) {
        FUZZ_CHECK(header.signature);
        FUZZ_CHECK(qev::WithinPictureBounds(png.picture.size()));
        // Within the bounds the header's low 16 bits are the whole size.
        FUZZ_CHECK(png.picture.size() == header.size);
    }
    return 0;
}
