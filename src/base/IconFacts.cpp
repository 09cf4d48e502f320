#include "base/ByteSource.h"
#include "base/PictureFacts.h"

#include <algorithm>
#include <climits>

namespace qev {

namespace {

constexpr qint64 DirectoryBytes = 6;
constexpr qint64 EntryBytes = 16;
constexpr qint64 InfoHeaderBytes = 40;
// The size a program loads from an icon file by default.
constexpr QSize DefaultSize(32, 32);
// Images looked at for the choice; real icon files hold a handful.
constexpr int MaxEntriesLookedAt = 256;

// One image of the file as the decoder reads it: an embedded PNG, or a BMP without its file
// header whose height counts the colour rows and the mask rows.
PictureFacts InspectEntry(const ByteSource& b, qint64 entry)
{
    PictureFacts facts;
    facts.format = PictureFormat::Icon;
    const qint64 bytes = b.Le32(entry + 8);
    const qint64 offset = b.Le32(entry + 12);
    if (b.Read(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        facts = InspectPng(ByteSource(b, offset, bytes));
        facts.format = PictureFormat::Icon;
        // The decoder holds the embedded file's bytes while it decodes them.
        facts.decodeBytes += bytes;
        if (!b.Has(offset, bytes))
            facts.wholeness = Wholeness::CutShort;
        return facts;
    }
    if (!b.Has(offset, InfoHeaderBytes)) {
        facts.wholeness = Wholeness::CutShort;
        return facts;
    }
    // Sizes of 0 in the directory mean: take the BMP header's. (The decoder reads BMP images of
    // at most 256 pixels each way; a larger claim is still judged by its size first.)
    const qint64 width = b.At(entry) ? b.At(entry) : b.Le32(offset + 4);
    const qint64 height = b.At(entry + 1) ? b.At(entry + 1) : b.Le32(offset + 8) / 2;
    const int bits = b.Le16(offset + 14) ? int(b.Le16(offset + 14)) : int(b.Le16(entry + 6));
    facts.sized = width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX;
    if (!facts.sized)
        return facts;
    facts.size = QSize(int(width), int(height));
    const int bitsOut = bits >= 16 ? 32 : bits >= 4 ? 8 : 1;
    facts.decodedBits = bitsOut;
    // The picture, its mask, and the picture with the mask as its alpha channel.
    facts.decodeBytes = PixelBytes(width, height, bitsOut) + PixelBytes(width, height, 1) +
                        PixelBytes(width, height, 32);
    const qint64 colours = bitsOut == 32         ? 0
                           : b.Le32(offset + 32) ? b.Le32(offset + 32)
                                                 : 1 << bits;
    const qint64 stride = (std::min<qint64>(width, 1 << 24) * bits + 31) / 32 * 4;
    const qint64 maskStride = (std::min<qint64>(width, 1 << 24) + 31) / 32 * 4;
    const qint64 needed = InfoHeaderBytes + std::min<qint64>(colours, 256) * 4 +
                          (stride + maskStride) * std::min<qint64>(height, 1 << 24);
    if (!b.Has(offset, needed))
        facts.wholeness = Wholeness::CutShort;
    return facts;
}

} // namespace

PictureFacts InspectIcon(const ByteSource& b)
{
    PictureFacts chosen;
    chosen.format = PictureFormat::Icon;
    const int count = b.Has(0, DirectoryBytes) ? int(b.Le16(4)) : 0;
    if (count == 0 || !b.Has(DirectoryBytes, EntryBytes)) {
        chosen.wholeness = Wholeness::CutShort;
        return chosen;
    }
    // The 32 x 32 image, else the largest smaller one, else the first that can be read.
    int best = -1;
    int firstSized = -1;
    qint64 bestArea = 0;
    PictureFacts bestFacts;
    PictureFacts firstFacts;
    for (int i = 0; i < std::min(count, MaxEntriesLookedAt) &&
                    b.Has(DirectoryBytes + EntryBytes * i, EntryBytes);
         ++i) {
        const PictureFacts facts = InspectEntry(b, DirectoryBytes + EntryBytes * i);
        if (i == 0 || (facts.sized && firstSized < 0)) {
            firstFacts = facts;
            firstFacts.image = i;
            if (facts.sized)
                firstSized = i;
        }
        if (!facts.sized || facts.size.width() > DefaultSize.width() ||
            facts.size.height() > DefaultSize.height())
            continue;
        const qint64 area = qint64(facts.size.width()) * facts.size.height();
        if (facts.size == DefaultSize || area > bestArea) {
            best = i;
            bestArea = area;
            bestFacts = facts;
            bestFacts.image = i;
            if (facts.size == DefaultSize)
                break;
        }
    }
    chosen = best >= 0 ? bestFacts : firstFacts;
    return chosen;
}

} // namespace qev
