// The editor's side of the decoding helper's reply (PictureProtocol.h): whatever a broken or
// hostile helper writes, in whatever pieces the pipe hands it over, the reader never reads or
// allocates beyond the picture asked for, and a reply it accepts is that picture, opaque.
// The first input bytes choose the size asked for and how the rest is cut into reads.

#include "FuzzSupport.h"
#include "base/PictureBounds.h"
#include "base/PictureProtocol.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    // Small sizes, so that a whole reply fits an input; the bounds themselves are the
    // reader's to check.
    const QSize expected(1 + data[0] % 16, 1 + data[1] % 16);
    const std::size_t piece = 1 + data[2] % 64;
    data += 3;
    size -= 3;
    qev::ReplyReader reader(expected);
    bool broken = false;
    for (std::size_t at = 0; at < size && !broken;) {
        const std::span<char> room = reader.Room();
        FUZZ_CHECK(!room.empty());
        const std::size_t count = std::min({piece, room.size(), size - at});
        std::memcpy(room.data(), data + at, count);
        at += count;
        broken = !reader.Took(qsizetype(count));
    }
    const auto reply = reader.Finish();
    if (broken)
        FUZZ_CHECK(!reply);
    if (reply && reply->status == qev::ReplyStatus::Decoded) {
        FUZZ_CHECK(reply->picture.size() == expected);
        FUZZ_CHECK(reply->picture.format() == QImage::Format_RGB32);
        FUZZ_CHECK(size == std::size_t(qev::ReplyHeadBytes) +
                               std::size_t(expected.width() * expected.height() * 4));
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                FUZZ_CHECK(qAlpha(reply->picture.pixel(x, y)) == 255);
    } else if (reply) {
        FUZZ_CHECK(reply->picture.isNull() && size == std::size_t(qev::ReplyHeadBytes));
    }
    return 0;
}
