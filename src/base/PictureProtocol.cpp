/*
 * Writes a decode request and its reply as bytes: RequestArguments turns PictureFacts into eleven
 * decimal arguments and ParseRequest reads them back within fixed ranges. ReplyHead builds a fixed
 * header of magic, status, size and peak memory in KiB. ReplyReader takes that header in pieces:
 * the caller writes into Room, reports the count with Took, and repeats until Whole; it then hands
 * the pixels to Finish, which checks them against the size asked for.
 */
#include "base/PictureProtocol.h"

#include "base/PictureBounds.h"

#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>

namespace qev {

namespace {

constexpr char Magic[4] = {'Q', 'E', 'V', 'D'};
constexpr int RequestFields = 11;

// A whole decimal number within [low, high]; nullopt for anything else.
std::optional<qint64> Number(const QByteArray& text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Comparing with the number printed back refuses forms that toLongLong accepts but
    // RequestArguments never writes, such as "007" or "+7".
    if (!ok || value < low || value > high || text != QByteArray::number(value))
        return std::nullopt;
    return value;
}

quint32 Le32(const char* bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

} // namespace

QList<QByteArray> RequestArguments(const PictureFacts& facts)
{
    // The order here matches the ranges table and the assignments in ParseRequest index for index;
    // a change to one needs the same change to the others.
    return {QByteArray::number(int(facts.format)),    QByteArray::number(facts.image),
            QByteArray::number(int(facts.wholeness)), QByteArray::number(facts.padding),
            QByteArray::number(facts.decodedBits),    QByteArray::number(facts.channelBits[0]),
            QByteArray::number(facts.channelBits[1]), QByteArray::number(facts.channelBits[2]),
            QByteArray::number(facts.size.width()),   QByteArray::number(facts.size.height()),
            QByteArray::number(facts.orientation)};
}

std::optional<PictureFacts> ParseRequest(const QList<QByteArray>& arguments)
{
    if (arguments.size() != RequestFields)
        return std::nullopt;
    // Each value must lie within its inclusive range below; the first range runs from Bmp to Png
    // and so leaves out Unknown.
    std::array<qint64, RequestFields> n{};
    // Format, image, wholeness, padding, decoded bits, three channel widths, width, height,
    // orientation.
    constexpr std::array<std::pair<qint64, qint64>, RequestFields> ranges{
        {{int(PictureFormat::Bmp), int(PictureFormat::Png)},
         {0, 65535},
         {0, 2},
         {0, 3},
         {1, 64},
         {1, 8},
         {1, 8},
         {1, 8},
         {1, MaxPictureSide},
         {1, MaxPictureSide},
         {1, 8}}};
    for (std::size_t i = 0; i < n.size(); ++i) {
        const auto value = Number(arguments[qsizetype(i)], ranges[i].first, ranges[i].second);
        if (!value)
            return std::nullopt;
        n[i] = *value;
    }
    PictureFacts facts;
    facts.format = PictureFormat(n[0]);
    // Every field passed its range, so the facts describe a picture to decode.
    facts.sized = true;
    facts.image = int(n[1]);
    facts.wholeness = Wholeness(n[2]);
    facts.padding = n[3];
    facts.decodedBits = int(n[4]);
    facts.channelBits = {int(n[5]), int(n[6]), int(n[7])};
    facts.size = QSize(int(n[8]), int(n[9]));
    facts.orientation = int(n[10]);
    // Each side is already within MaxPictureSide; this adds the total pixel bound, which 16384 ×
    // 16384 passes side by side but exceeds in all.
    if (!WithinPictureBounds(facts.size))
        return std::nullopt;
    return facts;
}

std::array<char, ReplyHeadBytes> ReplyHead(ReplyStatus status, QSize size, qint64 peakBytes)
{
    // The array is value-initialised, so any bytes past the five fields stay zero.
    std::array<char, ReplyHeadBytes> head{};
    std::memcpy(head.data(), Magic, sizeof Magic);
    qToLittleEndian<quint32>(quint32(status), head.data() + 4);
    // A negative side is written as 0.
    qToLittleEndian<quint32>(quint32(std::max(size.width(), 0)), head.data() + 8);
    qToLittleEndian<quint32>(quint32(std::max(size.height(), 0)), head.data() + 12);
    // The peak is sent in whole KiB, rounded down and clamped to a u32: 5000 bytes becomes 4.
    qToLittleEndian<quint32>(quint32(std::clamp<qint64>(peakBytes / 1024, 0, UINT_MAX)),
                             head.data() + 16);
    return head;
}

ReplyReader::ReplyReader(QSize expected) : m_expected(expected) {}

std::span<char> ReplyReader::Room()
{
    // While the head is incomplete, Room offers exactly the rest of it, so a read cannot run past
    // the head.
    if (m_headRead < ReplyHeadBytes)
        return std::span(m_head).subspan(std::size_t(m_headRead));
    // Anything past the head lands here and breaks the reply.
    return m_surplus;
}

bool ReplyReader::Took(qsizetype count)
{
    // A broken reader stays broken, and a count of zero or less changes nothing.
    if (m_broken || count <= 0)
        return !m_broken;
    // count is the number of bytes just written into Room(); once the head is full, any further
    // byte lands in the surplus and breaks the reply.
    if (m_headRead >= ReplyHeadBytes) {
        m_broken = true;
        return false;
    }
    m_headRead += count;
    if (m_headRead < ReplyHeadBytes)
        return true;
    const quint32 status = Le32(m_head.data() + 4);
    // Sides are clamped to 2^30 before the int cast, so a large u32 cannot become a negative side.
    const QSize size(int(std::min<quint32>(Le32(m_head.data() + 8), 1u << 30)),
                     int(std::min<quint32>(Le32(m_head.data() + 12), 1u << 30)));
    if (std::memcmp(m_head.data(), Magic, sizeof Magic) != 0 ||
        status > quint32(ReplyStatus::Damaged)) {
        m_broken = true;
        return false;
    }
    // The status is kept only after the magic and its range have passed, and Whole also needs the
    // reader to be unbroken.
    m_status = ReplyStatus(status);
    // Only the size asked for, which the bounds allowed, is ever looked at.
    if (*m_status == ReplyStatus::Decoded &&
        (size != m_expected || !WithinPictureBounds(size) || size.isEmpty())) {
        m_broken = true;
        return false;
    }
    return true;
}

bool ReplyReader::Whole() const
{
    return !m_broken && m_status.has_value();
}

bool ReplyReader::SaysDecoded() const
{
    return !m_broken && m_status == ReplyStatus::Decoded;
}

std::optional<ReplyReader::Reply> ReplyReader::Finish(QImage pixels)
{
    if (m_broken || !m_status)
        return std::nullopt;
    // KiB is turned back into bytes, so the peak is only exact to 1024: 4 becomes 4096.
    const qint64 peak = qint64(Le32(m_head.data() + 16)) * 1024;
    // A reply that is not Decoded carries no pixels, and it comes back with an empty image.
    if (*m_status != ReplyStatus::Decoded)
        return Reply{*m_status, {}, peak};
    // The pixels are read as one run of bytes: that needs rows without padding.
    if (pixels.size() != m_expected || pixels.format() != QImage::Format_RGB32 ||
        pixels.bytesPerLine() != qsizetype(m_expected.width()) * 4)
        return std::nullopt;
    // A 32-bit picture without alpha is opaque by definition: make sure of it.
    const qsizetype count = pixels.sizeInBytes() / 4;
    // The loop sets the alpha byte of every pixel, so 0x00123456 becomes 0xFF123456; sizeInBytes /
    // 4 is width × height because the rows were checked to have no padding.
    auto* pixel = reinterpret_cast<QRgb*>(pixels.bits());
    for (qsizetype i = 0; i < count; ++i)
        pixel[i] |= 0xFF000000u;
    return Reply{ReplyStatus::Decoded, std::move(pixels), peak};
}

} // namespace qev
