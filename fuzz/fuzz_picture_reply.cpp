// The editor's side of the decoding helper's reply (PictureProtocol.h): whatever a broken or
// hostile helper writes through the pipe, in whatever pieces it comes, and whatever it leaves in
// the pixel memory, the reader never reads beyond the head or looks at pixels of another size
// than asked for, and a reply it accepts is that picture, opaque.
// The first input bytes choose the size asked for, how the pipe's bytes are cut into reads and
// how many of the bytes come through the pipe; the rest is what the pixel memory holds.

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
    if (size < 4)
        return 0;
    // Small sizes, so that a whole picture fits an input; the bounds themselves are the
    // reader's to check.
    const QSize expected(1 + data[0] % 16, 1 + data[1] % 16);
    const std::size_t piece = 1 + data[2] % 64;
    const std::size_t piped = std::min<std::size_t>(data[3], size - 4);
    data += 4;
    size -= 4;
    qev::ReplyReader reader(expected);
    bool broken = false;
    for (std::size_t at = 0; at < piped && !broken;) {
        const std::span<char> room = reader.Room();
        FUZZ_CHECK(!room.empty());
        const std::size_t count = std::min({piece, room.size(), piped - at});
        std::memcpy(room.data(), data + at, count);
        at += count;
        broken = !reader.Took(qsizetype(count));
    }
    // The pixel memory is of the size asked for, as the editor makes it; the helper filled as
    // much of it as it liked.
    QImage pixels(expected, QImage::Format_RGB32);
    pixels.fill(0);
    std::memcpy(pixels.bits(), data + piped,
                std::min<std::size_t>(size - piped, std::size_t(pixels.sizeInBytes())));
    const bool looked = reader.SaysDecoded();
    const auto reply = reader.Finish(looked ? pixels : QImage());
    if (broken)
        FUZZ_CHECK(!reply && !looked);
    if (reply && reply->status == qev::ReplyStatus::Decoded) {
        FUZZ_CHECK(looked);
        FUZZ_CHECK(reply->picture.size() == expected);
        FUZZ_CHECK(reply->picture.format() == QImage::Format_RGB32);
        FUZZ_CHECK(piped == std::size_t(qev::ReplyHeadBytes));
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                FUZZ_CHECK(qAlpha(reply->picture.pixel(x, y)) == 255);
    } else if (reply) {
        FUZZ_CHECK(reply->picture.isNull() && piped == std::size_t(qev::ReplyHeadBytes));
    }
    return 0;
}
