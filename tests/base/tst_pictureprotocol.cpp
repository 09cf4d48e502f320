/*
 * Checks both halves of the helper protocol. ReplyReader takes a reply head in whatever pieces a
 * pipe delivers and then the helper's pixels. ParseRequest rebuilds PictureFacts from the argument
 * list that RequestArguments writes. Each reply row is fed at three piece sizes, so the outcome
 * cannot depend on how reads split the bytes. Request checks do a full round trip and then spoil
 * one argument at a time.
 */
#include "base/PictureBounds.h"
#include "base/PictureProtocol.h"

#include <QTest>

#include <cstring>

using namespace qev;

namespace {

// Copies the fixed-size head that ReplyHead builds into a QByteArray, so rows can append stray
// bytes to it or chop it short.
QByteArray Head(ReplyStatus status, QSize size)
{
    const auto head = ReplyHead(status, size);
    return QByteArray(head.data(), qsizetype(head.size()));
}

// Feeds `bytes` to a reader in pieces of `piece` bytes, as reads from a pipe come, and then the
// pixels the helper left, when the head says it decoded the picture.
std::optional<ReplyReader::Reply> Feed(QSize expected, const QByteArray& bytes, qsizetype piece,
                                       const QImage& pixels)
{
    ReplyReader reader(expected);
    // Each pass copies the smallest of three amounts: the piece size, the room the reader offers,
    // and the bytes still left. A false return from Took ends the feed with no reply, before
    // Finish is reached.
    for (qsizetype at = 0; at < bytes.size();) {
        const std::span<char> room = reader.Room();
        const qsizetype count = std::min({piece, qsizetype(room.size()), bytes.size() - at});
        std::memcpy(room.data(), bytes.constData() + at, std::size_t(count));
        at += count;
        if (!reader.Took(count))
            return std::nullopt;
    }
    // Only a head that reports a decoded picture is handed pixels. copy() gives each of the three
    // runs of a row its own deep copy of the row's image.
    return reader.Finish(reader.SaysDecoded() ? pixels.copy() : QImage());
}

// Pixels of that size and form, every byte 0x11 (alpha too, which fill() would make opaque).
QImage Filled(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage pixels(size, format);
    // The memset writes 0x11 into every byte, padding and alpha included. For Format_RGB32 that
    // leaves a top byte that QImage::pixel would normally report as 0xFF, which the alpha check
    // below relies on.
    std::memset(pixels.bits(), 0x11, std::size_t(pixels.sizeInBytes()));
    return pixels;
}

} // namespace

class PictureProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    // What the editor reads back from the helper: only the reply it asked for, the head whole
    // and alone, and pixels of exactly the size asked for.
    void repliesAreTrustedOnlyWhenExact_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("pixels");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("status");
        // Matches the {3, 2} that Feed is given as the expected size, so only rows that stray from
        // it are refused.
        const QSize size(3, 2);
        const QImage pixels = Filled(size);
        const QByteArray decoded = Head(ReplyStatus::Decoded, size);
        QTest::newRow("whole") << decoded << pixels << true << int(ReplyStatus::Decoded);
        // Refusals carry an empty size and no pixels, yet they still yield a reply carrying their
        // own status.
        QTest::newRow("damaged") << Head(ReplyStatus::Damaged, {}) << QImage() << true
                                 << int(ReplyStatus::Damaged);
        QTest::newRow("cut short")
            << Head(ReplyStatus::CutShort, {}) << QImage() << true << int(ReplyStatus::CutShort);
        QTest::newRow("no pixels") << decoded << QImage() << false << 0;
        // A 2 x 3 image has the same pixel count as 3 x 2, so its refusal shows the reader
        // compares the size, not the byte count.
        QTest::newRow("pixels of another size") << decoded << Filled({2, 3}) << false << 0;
        // Same size but a different pixel format is refused too.
        QTest::newRow("pixels of another form")
            << decoded << Filled(size, QImage::Format_ARGB32) << false << 0;
        // A single byte past the head spoils the reply, whether the head reports a decoded picture
        // or a refusal.
        QTest::newRow("bytes after the head") << decoded + "x" << pixels << false << 0;
        QTest::newRow("bytes after a refusal")
            << Head(ReplyStatus::Damaged, {}) + "x" << QImage() << false << 0;
        // The head itself names a size other than the one that was asked for.
        QTest::newRow("other size") << Head(ReplyStatus::Decoded, {2, 3}) << pixels << false << 0;
        // One past MaxPictureSide on a single side is enough for refusal, even with a height of 1.
        QTest::newRow("beyond the bounds")
            << Head(ReplyStatus::Decoded, {MaxPictureSide + 1, 1}) << pixels << false << 0;
        QTest::newRow("unknown status") << Head(ReplyStatus(7), size) << pixels << false << 0;
        QTest::newRow("no magic") << QByteArray(ReplyHeadBytes, '\0') << pixels << false << 0;
        // One byte short of a whole head.
        QTest::newRow("head short") << decoded.chopped(1) << pixels << false << 0;
        QTest::newRow("nothing") << QByteArray() << pixels << false << 0;
    }
    void repliesAreTrustedOnlyWhenExact()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, pixels);
        QFETCH(bool, accepted);
        QFETCH(int, status);
        // Piece sizes of 1, 5 and 4096 cover byte-at-a-time reads, pieces that straddle fields,
        // and the whole reply in one read.
        for (const qsizetype piece : {qsizetype(1), qsizetype(5), qsizetype(4096)}) {
            const auto reply = Feed({3, 2}, bytes, piece, pixels);
            QCOMPARE(reply.has_value(), accepted);
            if (!reply)
                continue;
            QCOMPARE(int(reply->status), status);
            if (reply->status == ReplyStatus::Decoded) {
                QCOMPARE(reply->picture.size(), QSize(3, 2));
                QCOMPARE(reply->picture.format(), QImage::Format_RGB32);
                // Alpha the helper left out is made opaque.
                QCOMPARE(reply->picture.pixel(2, 1), 0xFF111111u);
            } else {
                // Any status other than Decoded comes back with a null picture.
                QVERIFY(reply->picture.isNull());
            }
        }
    }

    void requestsCarryTheFacts()
    {
        // The facts are set to values other than defaults, so a field lost in the round trip would
        // show as a mismatch.
        PictureFacts facts;
        facts.format = PictureFormat::Icon;
        facts.sized = true;
        facts.image = 3;
        facts.wholeness = Wholeness::LacksPadding;
        facts.padding = 2;
        facts.decodedBits = 16;
        facts.channelBits = {5, 6, 5};
        facts.size = QSize(640, 480);
        const auto back = ParseRequest(RequestArguments(facts));
        QVERIFY(back);
        QCOMPARE(int(back->format), int(facts.format));
        QCOMPARE(back->image, facts.image);
        QCOMPARE(int(back->wholeness), int(facts.wholeness));
        QCOMPARE(back->padding, facts.padding);
        QCOMPARE(back->decodedBits, facts.decodedBits);
        QCOMPARE(back->channelBits, facts.channelBits);
        QCOMPARE(back->size, facts.size);

        QList<QByteArray> arguments = RequestArguments(facts);
        // Replacing the first argument with zero, a plus-signed number, a non-number or an
        // eleven-digit number must each make parsing fail.
        for (const QByteArray& wrong :
             {QByteArray("0"), QByteArray("+3"), QByteArray("x"), QByteArray("99999999999")}) {
            QList<QByteArray> changed = arguments;
            changed[0] = wrong;
            QVERIFY2(!ParseRequest(changed), wrong.constData());
        }
        // Setting arguments 8 and 9 both to MaxPictureSide makes the request refused.
        QList<QByteArray> huge = arguments;
        huge[8] = QByteArray::number(MaxPictureSide);
        huge[9] = QByteArray::number(MaxPictureSide);
        QVERIFY(!ParseRequest(huge));
        // Dropping the first argument shifts every later one into the wrong place, and the whole
        // list is refused.
        QVERIFY(!ParseRequest(arguments.mid(1)));
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(PictureProtocolTest)
#include "tst_pictureprotocol.moc"
