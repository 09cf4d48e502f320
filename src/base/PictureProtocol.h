#pragma once

#include "base/AddressSanitizer.h"
#include "base/PictureFacts.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include <array>
#include <optional>
#include <span>

namespace qev {

// The conversation with the decoding helper (qevdecode), a separate process that decodes one
// picture under kernel limits. The editor starts it with the facts its header check found as
// arguments, the picture file as standard input and, as descriptor PixelDescriptor, memory for the
// pixels: exactly width x height pixels of 4 bytes (0xAARRGGBB in the machine's byte order, rows
// without padding), sealed at that size. The helper writes the pixels there and answers on
// standard output with a reply: a 20-byte head (the bytes "QEVD", then status, width, height and
// the helper's resident peak in KiB as 32-bit little-endian numbers) and nothing more.

// Where a helper started for one picture finds the pixel memory.
inline constexpr int PixelDescriptor = 3;

// The processor time the helper may take (the kernel ends it after that) and the time the editor
// waits for its whole reply before it ends the helper; both in seconds. A build with
// AddressSanitizer decodes about three times slower: its helper has three times as long.
#ifdef QEV_ADDRESS_SANITIZER
inline constexpr int SlowBuildFactor = 3;
#else
inline constexpr int SlowBuildFactor = 1;
#endif
inline constexpr int HelperProcessorSeconds = 6 * SlowBuildFactor;
inline constexpr int HelperWallSeconds = 8 * SlowBuildFactor;

// What the helper says of the picture.
enum class ReplyStatus : quint32
{
    Decoded = 0,
    CutShort = 1,
    Damaged = 2
};

inline constexpr qsizetype ReplyHeadBytes = 20;

// The arguments that hand `facts` to the helper, and the facts read back from them; nullopt
// for arguments that do not describe a picture within the bounds.
QList<QByteArray> RequestArguments(const PictureFacts& facts);
std::optional<PictureFacts> ParseRequest(const QList<QByteArray>& arguments);

// The head of a reply with that status for a picture of that size.
std::array<char, ReplyHeadBytes> ReplyHead(ReplyStatus status, QSize size, qint64 peakBytes = 0);

// Reads a reply as it comes and trusts none of it: the head must name a known status and, for
// a decoded picture, exactly the size the editor asked for, and nothing may follow it. The
// pixels are looked at only then, in memory the editor made of exactly that size (which the
// bounds allowed before the helper was started), and every one is made opaque.
class ReplyReader
{
public:
    explicit ReplyReader(QSize expected);

    // Where the next bytes go (never empty): read at most that many, then call Took.
    std::span<char> Room();
    // Takes the `count` bytes just read into Room(). Returns false once the reply is broken
    // (an unknown head, a size not asked for, bytes after the head).
    bool Took(qsizetype count);
    // Whether a whole head has come (and nothing wrong).
    bool Whole() const;
    // Whether a whole head has come that says the picture was decoded: its pixels are then to
    // be handed to Finish.
    bool SaysDecoded() const;
    // The reply once the helper's output has ended: a status and, for Decoded, `pixels` (the
    // helper's pixel memory as a picture) made opaque; nullopt when the reply was broken or
    // ended early, or the pixels are not a Format_RGB32 picture of the size asked for without
    // row padding.
    struct Reply
    {
        ReplyStatus status = ReplyStatus::Damaged;
        QImage picture;
        // What the helper says its resident peak was: for the record only.
        qint64 peakBytes = 0;
    };
    std::optional<Reply> Finish(QImage pixels = {});

private:
    QSize m_expected;
    std::array<char, ReplyHeadBytes> m_head{};
    qsizetype m_headRead = 0;
    std::optional<ReplyStatus> m_status;
    std::array<char, 64> m_surplus{};
    bool m_broken = false;
};

} // namespace qev
