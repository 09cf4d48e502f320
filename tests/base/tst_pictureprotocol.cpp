#include "base/PictureBounds.h"
#include "base/PictureProtocol.h"

#include <QTest>

#include <cstring>

using namespace qev;

namespace {

QByteArray Head(ReplyStatus status, QSize size)
{
    const auto head = ReplyHead(status, size);
    return QByteArray(head.data(), qsizetype(head.size()));
}

// Feeds `bytes` to a reader in pieces of `piece` bytes, as reads from a pipe come.
std::optional<ReplyReader::Reply> Feed(QSize expected, const QByteArray& bytes, qsizetype piece)
{
    ReplyReader reader(expected);
    for (qsizetype at = 0; at < bytes.size();) {
        const std::span<char> room = reader.Room();
        const qsizetype count = std::min({piece, qsizetype(room.size()), bytes.size() - at});
        std::memcpy(room.data(), bytes.constData() + at, std::size_t(count));
        at += count;
        if (!reader.Took(count))
            return std::nullopt;
    }
    return reader.Finish();
}

} // namespace

class PictureProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    // What the editor reads back from the helper: only the reply it asked for, whole and exact.
    void repliesAreTrustedOnlyWhenExact_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("status");
        const QSize size(3, 2);
        const QByteArray pixels(3 * 2 * 4, '\x11');
        const QByteArray decoded = Head(ReplyStatus::Decoded, size);
        QTest::newRow("whole") << decoded + pixels << true << int(ReplyStatus::Decoded);
        QTest::newRow("damaged") << Head(ReplyStatus::Damaged, {}) << true
                                 << int(ReplyStatus::Damaged);
        QTest::newRow("cut short")
            << Head(ReplyStatus::CutShort, {}) << true << int(ReplyStatus::CutShort);
        QTest::newRow("pixel short") << decoded + pixels.chopped(1) << false << 0;
        QTest::newRow("pixel over") << decoded + pixels + "x" << false << 0;
        QTest::newRow("bytes after a refusal")
            << Head(ReplyStatus::Damaged, {}) + "x" << false << 0;
        QTest::newRow("other size") << Head(ReplyStatus::Decoded, {2, 3}) + pixels << false << 0;
        QTest::newRow("beyond the bounds")
            << Head(ReplyStatus::Decoded, {MaxPictureSide + 1, 1}) << false << 0;
        QTest::newRow("unknown status") << Head(ReplyStatus(7), size) + pixels << false << 0;
        QTest::newRow("no magic") << QByteArray(ReplyHeadBytes, '\0') << false << 0;
        QTest::newRow("head short") << decoded.chopped(1) << false << 0;
        QTest::newRow("nothing") << QByteArray() << false << 0;
    }
    void repliesAreTrustedOnlyWhenExact()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(int, status);
        for (const qsizetype piece : {qsizetype(1), qsizetype(5), qsizetype(4096)}) {
            const auto reply = Feed({3, 2}, bytes, piece);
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
                QVERIFY(reply->picture.isNull());
            }
        }
    }

    void requestsCarryTheFacts()
    {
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
        for (const QByteArray& wrong :
             {QByteArray("0"), QByteArray("+3"), QByteArray("x"), QByteArray("99999999999")}) {
            QList<QByteArray> changed = arguments;
            changed[0] = wrong;
            QVERIFY2(!ParseRequest(changed), wrong.constData());
        }
        QList<QByteArray> huge = arguments;
        huge[8] = QByteArray::number(MaxPictureSide);
        huge[9] = QByteArray::number(MaxPictureSide);
        QVERIFY(!ParseRequest(huge));
        QVERIFY(!ParseRequest(arguments.mid(1)));
    }
};

QTEST_GUILESS_MAIN(PictureProtocolTest)
#include "tst_pictureprotocol.moc"
