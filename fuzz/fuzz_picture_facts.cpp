// The header inspectors of every picture format over any bytes: each inspector on its own
// (whatever the first bytes name), and InspectPicture over the bytes in memory and through a
// device, which must agree.

#include "FuzzSupport.h"
#include "base/ByteSource.h"
#include "base/PictureFacts.h"

#include <QBuffer>

namespace {

bool SameFacts(const qev::PictureFacts& a, const qev::PictureFacts& b)
{
    return a.format == b.format && a.sized == b.sized && a.size == b.size && a.image == b.image &&
           a.decodedBits == b.decodedBits && a.channelBits == b.channelBits &&
           a.decodeBytes == b.decodeBytes && a.wholeness == b.wholeness &&
           a.excessData == b.excessData && a.padding == b.padding;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView view(data, qsizetype(size));
    const qev::ByteSource bytes(view);
    for (const auto inspect :
         {qev::InspectBmp, qev::InspectJpeg, qev::InspectGif, qev::InspectIcon, qev::InspectPng}) {
        const qev::PictureFacts facts = inspect(bytes);
        FUZZ_CHECK(!facts.sized || (facts.size.width() > 0 && facts.size.height() > 0));
        FUZZ_CHECK(facts.decodeBytes >= 0 && facts.padding >= 0);
    }
    const qev::PictureFacts inMemory = qev::InspectPicture(bytes);

    QByteArray copy = view.toByteArray();
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    const qev::ByteSource fromDevice(device);
    FUZZ_CHECK(SameFacts(inMemory, qev::InspectPicture(fromDevice)));
    return 0;
}
