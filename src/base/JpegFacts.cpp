#include "base/ByteSource.h"
#include "base/PictureFacts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qev {

namespace {

constexpr int EndOfImage = 0xD9;
constexpr int StartOfScan = 0xDA;
constexpr int ExifSegment = 0xE1;
constexpr int Coefficients = 64;
// Bytes of one 8 x 8 block of 16-bit coefficients, as the decoder keeps them for a picture
// coded in several scans.
constexpr qint64 BlockBytes = Coefficients * 2;
// More scans than any encoder writes (a progressive picture has about ten): each scan makes
// the decoder go through every block of its components again.
constexpr int MaxScans = 256;

bool IsStartOfFrame(int code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Segments the decoder keeps whole for the picture's texts and colour profile (comments, Exif
// and XMP, ICC), each copied again as the picture's text.
bool IsKept(int code)
{
    return code == 0xFE || code == 0xE1 || code == 0xE2;
}

bool IsProgressive(int code)
{
    return code == 0xC2 || code == 0xC6 || code == 0xCA || code == 0xCE;
}

// Markers without a segment: the restart markers and TEM.
bool StandsAlone(int code)
{
    return (code >= 0xD0 && code <= 0xD7) || code == 0x01;
}

struct Component
{
    int id = 0;
    int h = 1;
    int v = 1;
    bool scanned = false;
    // For each coefficient, the lowest bit position a scan has brought it to; 255 before any.
    std::array<quint8, Coefficients> lowestBit{};
};

struct Frame
{
    bool seen = false;
    bool progressive = false;
    int width = 0;
    int height = 0;
    std::vector<Component> components;
};

void ReadFrame(const ByteSource& b, qint64 at, qint64 length, int code, Frame& frame)
{
    if (frame.seen || length < 8)
        return;
    frame.seen = true;
    frame.progressive = IsProgressive(code);
    frame.height = int(b.Be16(at + 3));
    frame.width = int(b.Be16(at + 5));
    const int count = b.At(at + 7);
    for (int i = 0; i < count && 8 + 3 * i + 3 <= length; ++i) {
        Component c;
        c.id = b.At(at + 8 + 3 * i);
        c.h = std::max(1, b.At(at + 9 + 3 * i) >> 4);
        c.v = std::max(1, b.At(at + 9 + 3 * i) & 0x0F);
        c.lowestBit.fill(255);
        frame.components.push_back(c);
    }
}

// Notes what a scan brings: the components it codes and, in a progressive picture, the
// coefficients and the lowest bit it reaches for them.
void ReadScan(const ByteSource& b, qint64 at, qint64 length, Frame& frame)
{
    const int count = length >= 3 ? b.At(at + 2) : 0;
    if (length < 6 + 2 * count)
        return;
    const qint64 tail = at + 3 + 2 * count;
    const int first = b.At(tail);
    const int last = std::min(b.At(tail + 1), Coefficients - 1);
    const int lowBit = b.At(tail + 2) & 0x0F;
    for (int i = 0; i < count; ++i) {
        const int id = b.At(at + 3 + 2 * i);
        for (Component& c : frame.components) {
            if (c.id != id)
                continue;
            c.scanned = true;
            for (int k = first; k <= last; ++k)
                c.lowestBit[std::size_t(k)] =
                    quint8(std::min<int>(c.lowestBit[std::size_t(k)], lowBit));
        }
    }
}

// Whether the scans so far give every component (and in a progressive picture every bit of
// every coefficient) its data.
bool ScansComplete(const Frame& frame)
{
    return !frame.components.empty() &&
           std::ranges::all_of(frame.components, [&frame](const Component& c) {
               return frame.progressive
                          ? std::ranges::all_of(c.lowestBit, [](quint8 bit) { return bit == 0; })
                          : c.scanned;
           });
}

// The orientation tag (1 to 8) of an Exif segment (its data from "Exif"), as photo viewers read
// it: in the first directory, a SHORT or LONG value; 0 when the segment holds none.
int ExifOrientation(const ByteSource& exif)
{
    constexpr qint64 Tiff = 6;
    if (!exif.Has(0, Tiff + 8))
        return 0;
    const bool little = exif.At(Tiff) == 'I';
    const auto u16 = [&](qint64 p) { return little ? exif.Le16(Tiff + p) : exif.Be16(Tiff + p); };
    const auto u32 = [&](qint64 p) { return little ? exif.Le32(Tiff + p) : exif.Be32(Tiff + p); };
    const qint64 directory = u32(4);
    if (!exif.Has(Tiff + directory, 2))
        return 0;
    const int entries = int(u16(directory));
    for (int i = 0; i < entries && exif.Has(Tiff + directory + 2 + 12 * i, 12); ++i) {
        const qint64 entry = directory + 2 + 12 * i;
        if (u16(entry) != 0x0112)
            continue;
        // The first value: SHORT values lie in the entry up to two of them, a LONG only alone.
        const qint64 type = u16(entry + 2);
        const qint64 count = u32(entry + 4);
        const qint64 value = type == 3 && count >= 1   ? u16(entry + 8)
                             : type == 4 && count == 1 ? u32(entry + 8)
                                                       : 0;
        return value >= 1 && value <= 8 ? int(value) : 0;
    }
    return 0;
}

// Memory the decoder keeps for a picture coded in several scans: every coefficient of every
// component, in blocks rounded up to the component's sampling factors.
qint64 CoefficientBytes(const Frame& frame)
{
    int maxH = 1;
    int maxV = 1;
    for (const Component& c : frame.components) {
        maxH = std::max(maxH, c.h);
        maxV = std::max(maxV, c.v);
    }
    qint64 total = 0;
    for (const Component& c : frame.components) {
        const qint64 across = (qint64(frame.width) * c.h + 8 * maxH - 1) / (8 * maxH);
        const qint64 down = (qint64(frame.height) * c.v + 8 * maxV - 1) / (8 * maxV);
        total += (across + c.h - 1) / c.h * c.h * ((down + c.v - 1) / c.v * c.v) * BlockBytes;
    }
    return total;
}

enum class Ending
{
    EndMarker,
    InScanData,
    Elsewhere
};

} // namespace

PictureFacts InspectJpeg(const ByteSource& b)
{
    PictureFacts facts;
    facts.format = PictureFormat::Jpeg;
    Frame frame;
    // The first Exif segment's orientation; 0 before one is found.
    int orientation = 0;
    bool exifSeen = false;
    int scans = 0;
    // Components the first scan codes: fewer than the frame has make the decoder keep every
    // coefficient, as for a progressive picture.
    int firstScanComponents = 0;
    qint64 keptSegmentBytes = 0;
    Ending ending = Ending::Elsewhere;
    qint64 at = 2; // after the start-of-image marker
    while (b.Has(at, 2)) {
        // A marker: 0xFF, maybe repeated as fill, then its code. Stray bytes before it are
        // skipped, as the decoder skips them.
        if (b.At(at) != 0xFF) {
            at = b.Find(at, 0xFF);
            if (at < 0)
                break;
            continue;
        }
        if (b.At(at + 1) == 0xFF) {
            ++at;
            continue;
        }
        const int code = b.At(at + 1);
        at += 2;
        if (code == EndOfImage) {
            ending = Ending::EndMarker;
            break;
        }
        if (StandsAlone(code))
            continue;
        if (!b.Has(at, 2))
            break;
        const qint64 length = b.Be16(at);
        if (length < 2 || !b.Has(at, length))
            break;
        if (IsStartOfFrame(code))
            ReadFrame(b, at, length, code, frame);
        else if (code == ExifSegment && !exifSeen &&
                 b.Read(at + 2, 6) == QByteArrayView("Exif\0\0", 6)) {
            exifSeen = true;
            orientation = ExifOrientation(ByteSource(b, at + 2, length - 2));
        } else if (code == StartOfScan) {
            ReadScan(b, at, length, frame);
            if (scans == 0)
                firstScanComponents = length >= 3 ? b.At(at + 2) : 0;
        }
        if (IsKept(code))
            keptSegmentBytes += length;
        at += length;
        if (code != StartOfScan)
            continue;
        ++scans;
        // Coded data runs up to the next marker: 0xFF followed by neither 0x00 (a stuffed
        // byte) nor a restart marker.
        ending = Ending::InScanData;
        for (at = b.Find(at, 0xFF); at >= 0 && b.Has(at, 2); at = b.Find(at + 1, 0xFF)) {
            const int next = b.At(at + 1);
            if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) {
                ending = Ending::Elsewhere;
                break;
            }
        }
        if (ending == Ending::InScanData)
            break;
    }

    switch (ending) {
    case Ending::EndMarker:
        // Scans that never code a component leave it without data: the decoder makes a
        // picture of it all the same, from nothing.
        if (frame.seen && !std::ranges::all_of(frame.components, &Component::scanned))
            facts.wholeness = Wholeness::CutShort;
        break;
    case Ending::InScanData:
        facts.wholeness = ScansComplete(frame) ? Wholeness::LacksEndMarker : Wholeness::CutShort;
        break;
    case Ending::Elsewhere:
        facts.wholeness = Wholeness::CutShort;
        break;
    }
    facts.sized = frame.seen && frame.width > 0 && frame.height > 0 && !frame.components.empty();
    if (!facts.sized)
        return facts;
    orientation = std::max(orientation, 1);
    facts.orientation = orientation;
    // Orientations 5 to 8 turn the picture a quarter round.
    facts.size =
        orientation >= 5 ? QSize(frame.height, frame.width) : QSize(frame.width, frame.height);
    const int bits = frame.components.size() == 1 ? 8 : 32;
    facts.decodedBits = bits;
    const qint64 picture = PixelBytes(frame.width, frame.height, bits);
    const bool allCoefficients =
        frame.progressive || scans > 1 || firstScanComponents < qsizetype(frame.components.size());
    const qint64 coefficients = allCoefficients ? CoefficientBytes(frame) : 0;
    facts.excessData = scans > MaxScans;
    // The stages hold at most: the coefficients with the picture, the picture and its turned
    // copy, the picture and its 32-bit form; the kept segments all the while.
    facts.decodeBytes = std::max({picture + coefficients, orientation > 1 ? 2 * picture : 0,
                                  picture + ConversionBytes(frame.width, frame.height, bits)}) +
                        KeptTextFactor * keptSegmentBytes;
    return facts;
}

} // namespace qev
