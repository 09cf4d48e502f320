/*
 * Checks the key-frame wire codec. EncodeKeyFrame writes two four-byte little-endian words, dwData
 * and then the byte count, followed by the bytes. KeyFrameReader takes stream pieces through
 * Append and hands back whole frames from Next, answering Frame, NeedMore or Broken. The tests fix
 * the exact layout and show that any cutting of a stream yields the same frames. They also show
 * that a header announcing more than MaxFrameBytes is refused before its bytes arrive.
 */
#include "base/KeyFrameCodec.h"

#include <QList>
#include <QRandomGenerator>
#include <QTest>

using namespace qev;

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Every byte value, repeated to the given length.
QByteArray AllByteValues(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i & 0xFF);
    return bytes;
}

// Eight header bytes as the reader expects them: dwData, then the announced length cbData, so a
// header can announce any length, even one no real frame could have.
QByteArray Header(quint32 dwData, quint32 cbData)
{
    return EncodeAnswer(dwData) + EncodeAnswer(cbData);
}

bool SameFrame(const KeyFrame& a, const KeyFrame& b)
{
    return a.dwData == b.dwData && a.bytes == b.bytes;
}

// Feeds the stream to a reader in chunks of the given size (0: all at once) and takes out
// every frame; stops at a broken header.
QList<KeyFrame> ReadAll(const QByteArray& stream, int chunk, bool* broken = nullptr)
{
    KeyFrameReader reader;
    QList<KeyFrame> frames;
    // A chunk of 0 means one piece holding the whole stream; an empty stream runs no iteration and
    // reports not broken.
    const int step = chunk > 0 ? chunk : int(qMax<qsizetype>(1, stream.size()));
    for (qsizetype at = 0; at < stream.size(); at += step) {
        reader.Append(stream.mid(at, step));
        KeyFrame frame;
        KeyFrameReader::Status status;
        // One piece can complete several frames, so each one is taken out before the next append;
        // NeedMore ends the loop and waits for more bytes.
        while ((status = reader.Next(frame)) == KeyFrameReader::Status::Frame)
            frames.append(frame);
        // A broken header ends reading: the frames read before it are still returned, and nothing
        // after it is tried.
        if (status == KeyFrameReader::Status::Broken) {
            if (broken)
                *broken = true;
            return frames;
        }
    }
    if (broken)
        *broken = false;
    return frames;
}

} // namespace

class TestKeyFrameCodec : public QObject
{
    Q_OBJECT

private slots:
    void EncodesTheWireLayout_data()
    {
        QTest::addColumn<uint>("dwData");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("wire");
        // The announced length 5 counts the trailing NUL that QByteArray("38_0", 5) includes.
        QTest::newRow("key command") << 0u << QByteArray("38_0", 5)
                                     << Hex("00000000"
                                            "05000000"
                                            "33385f3000");
        QTest::newRow("shift command") << 0u << QByteArray("122_1", 6)
                                       << Hex("00000000"
                                              "06000000"
                                              "3132325f3100");
        // Shows the byte order: 0x01020304 goes out lowest byte first, and an empty frame is just
        // its eight header bytes.
        QTest::newRow("little-endian number, no bytes") << 0x01020304u << QByteArray()
                                                        << Hex("04030201"
                                                               "00000000");
        QTest::newRow("all ones") << 0xFFFFFFFFu << QByteArray("\xff", 1)
                                  << Hex("ffffffff"
                                         "01000000"
                                         "ff");
    }
    void EncodesTheWireLayout()
    {
        QFETCH(uint, dwData);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, wire);
        QCOMPARE(EncodeKeyFrame(KeyFrame{dwData, bytes}), wire);
        const QList<KeyFrame> back = ReadAll(wire, 0);
        QCOMPARE(back.size(), 1);
        QVERIFY(SameFrame(back[0], KeyFrame{dwData, bytes}));
    }

    void AnswerIsOneLittleEndianWord()
    {
        QCOMPARE(EncodeAnswer(0), Hex("00000000"));
        QCOMPARE(EncodeAnswer(0x11223344), Hex("44332211"));
        QCOMPARE(DecodeU32(Hex("44332211").constData()), 0x11223344u);
        // DecodeU32 reads the four bytes at the pointer with the first byte lowest, so fe ff ff ff
        // gives 0xFFFFFFFE.
        QCOMPARE(DecodeU32(Hex("feffffff").constData()), 0xFFFFFFFEu);
    }

    // However the bytes of a stream are cut up on their way, the same frames come out.
    void ReassemblesFramesFromPieces_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("one byte at a time") << 1;
        QTest::newRow("three bytes") << 3;
        QTest::newRow("a header and a bit") << 9;
        QTest::newRow("large pieces") << 40000;
        QTest::newRow("all at once") << 0;
    }
    void ReassemblesFramesFromPieces()
    {
        QFETCH(int, chunk);
        // The frames include an empty one, the largest allowed, and a single NUL byte, so neither
        // a zero length nor a NUL may stop the reader early.
        const QList<KeyFrame> sent{
            {0, QByteArray("38_0", 5)},
            {1, QByteArray()},
            {2, AllByteValues(int(MaxFrameBytes))}, // the largest frame allowed
            {3, QByteArray("122_1", 6)},
            {4, QByteArray(1, '\0')},
        };
        QByteArray stream;
        for (const KeyFrame& frame : sent)
            stream += EncodeKeyFrame(frame);

        const QList<KeyFrame> got = ReadAll(stream, chunk);
        QCOMPARE(got.size(), sent.size());
        for (qsizetype i = 0; i < sent.size(); ++i)
            QVERIFY2(SameFrame(got[i], sent[i]), qPrintable(QString::number(i)));
    }

    void WaitsForWholeFramesAndRefusesOversizedOnes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("partial");
        using S = KeyFrameReader::Status;
        QTest::newRow("nothing") << QByteArray() << int(S::NeedMore) << false;
        // One byte short of a header: the reader waits and keeps the seven bytes, so HasPartial is
        // true.
        QTest::newRow("seven header bytes") << Header(0, 0).left(7) << int(S::NeedMore) << true;
        // A header announcing 0 bytes is already a whole frame, and nothing is left over.
        QTest::newRow("header of an empty frame") << Header(9, 0) << int(S::Frame) << false;
        QTest::newRow("one byte missing") << Header(0, 5) + "38_0" << int(S::NeedMore) << true;
        // Exactly MaxFrameBytes announced is still allowed, so the reader waits for the bytes.
        QTest::newRow("64 KiB announced, header only")
            << Header(0, MaxFrameBytes) << int(S::NeedMore) << true;
        // One byte over the limit is refused from the header alone, before any of its bytes
        // arrive; the refused bytes stay held, so HasPartial is true.
        QTest::newRow("one byte over 64 KiB, header only")
            << Header(0, MaxFrameBytes + 1) << int(S::Broken) << true;
        QTest::newRow("4 GiB announced") << Header(0, 0xFFFFFFFF) << int(S::Broken) << true;
        // Next returns the first frame while the second header stays held.
        QTest::newRow("a whole frame and the start of the next")
            << Header(0, 1) + "x" + Header(0, 1) << int(S::Frame) << true;
    }
    void WaitsForWholeFramesAndRefusesOversizedOnes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(bool, partial);
        KeyFrameReader reader;
        reader.Append(bytes);
        KeyFrame frame;
        QCOMPARE(int(reader.Next(frame)), status);
        QCOMPARE(reader.HasPartial(), partial);
    }

    // Random frames cut at random places come out whole; random garbage never yields a frame
    // larger than allowed or one whose length differs from what its header announced.
    void RandomStreams()
    {
        // The seed is fixed, so every run cuts the same stream the same way and a failure repeats.
        QRandomGenerator random(20240611);
        QList<KeyFrame> sent;
        QByteArray stream;
        for (int i = 0; i < 500; ++i) {
            // Each frame has 0 to 299 bytes; fillRange fills only whole four-byte words, so the
            // last size % 4 bytes stay zero.
            QByteArray bytes(random.bounded(300), '\0');
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            sent.append({random.generate(), bytes});
            stream += EncodeKeyFrame(sent.last());
        }
        KeyFrameReader reader;
        QList<KeyFrame> got;
        for (qsizetype at = 0; at < stream.size();) {
            // Pieces are 1 to 699 bytes long, so some cut inside headers and some hold several
            // frames.
            const int piece = random.bounded(1, 700);
            reader.Append(stream.mid(at, piece));
            at += piece;
            KeyFrame frame;
            while (reader.Next(frame) == KeyFrameReader::Status::Frame)
                got.append(frame);
        }
        QCOMPARE(got.size(), sent.size());
        for (qsizetype i = 0; i < sent.size(); ++i)
            QVERIFY(SameFrame(got[i], sent[i]));
        QVERIFY(!reader.HasPartial());

        for (int round = 0; round < 200; ++round) {
            QByteArray garbage(random.bounded(1, 4000), '\0');
            for (char& c : garbage)
                c = char(random.bounded(256));
            // Small announced lengths now and then, so that some garbage does parse.
            if (round % 2 == 0)
                garbage.replace(4, 4, EncodeAnswer(quint32(random.bounded(64))));
            bool broken = false;
            qsizetype consumed = 0;
            // consumed follows each frame's start in the garbage: every frame must repeat the
            // header words found there, carry exactly the following bytes, and begin right where
            // the previous one ended.
            for (const KeyFrame& frame : ReadAll(garbage, random.bounded(1, 50), &broken)) {
                QVERIFY(frame.bytes.size() <= qsizetype(MaxFrameBytes));
                QCOMPARE(frame.dwData, DecodeU32(garbage.constData() + consumed));
                QCOMPARE(quint32(frame.bytes.size()),
                         DecodeU32(garbage.constData() + consumed + 4));
                QCOMPARE(frame.bytes, garbage.mid(consumed + FrameHeaderBytes, frame.bytes.size()));
                consumed += FrameHeaderBytes + frame.bytes.size();
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestKeyFrameCodec)
#include "tst_keyframecodec.moc"
