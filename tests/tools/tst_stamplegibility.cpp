// Stamped words stay readable: bold and outline must not fill in the gaps between strokes.
// Each row and each column of pixels crosses the strokes of a word a number of times; a gap
// that fills in merges two crossings into one. The white strokes of a stamp must cross about
// as often as the word drawn once, plainly, in the regular face.

#include "base/Surface.h"
#include "platform/FaceChoice.h"
#include "tools/OutlinedText.h"
#include "tools/StampLayout.h"

#include <QTest>

#include <functional>

using namespace qev;

namespace {

using IsInk = std::function<bool(QRgb)>;

// How often the rows and the columns of the picture enter a run of ink.
int StrokeCrossings(const QImage& image, const IsInk& isInk)
{
    int crossings = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = isInk(image.pixel(x, y));
            crossings += ink && (x == 0 || !isInk(image.pixel(x - 1, y))) ? 1 : 0;
            crossings += ink && (y == 0 || !isInk(image.pixel(x, y - 1))) ? 1 : 0;
        }
    }
    return crossings;
}

constexpr QSize Strip(96, 32);

// The word drawn once in the regular face, black on white.
int PlainCrossings(const QString& word, const TextFont& font)
{
    Surface surface(colours::White, 0, Surface::Sizing::Fixed, Strip);
    surface.WriteText({8, 8}, word, MakePictureFont({font.family, font.points, false}),
                      colours::Black);
    return StrokeCrossings(surface.TakeImage(), [](QRgb c) { return qGray(c) < 128; });
}

// The word as a stamp draws it (bold, outlined, placed in the middle cell), on grey so that
// the white strokes stand apart from the background.
int StampedCrossings(const QString& word, const TextFont& font)
{
    Surface surface(Colour(0x808080), 0, Surface::Sizing::Fixed, Strip);
    const QPoint at = StampOrigin({32, 0}, MeasurePictureText(word, font), TextStampShift);
    DrawOutlinedText(surface, word, at, font);
    return StrokeCrossings(surface.TakeImage(), [](QRgb c) { return qRgb(255, 255, 255) == c; });
}

// A stamp keeps at least this share of the plain word's crossings.
constexpr double KeptShare = 0.9;

} // namespace

class TestStampLegibility : public QObject
{
    Q_OBJECT

private slots:
    void StampedStrokesStayApart_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        const QStringList words = QStringLiteral("駅 駅前 公園 病院 郵便局 交番 花屋さん 市役所 "
                                                 "出口 1番線 R246 123")
                                      .split(u' ');
        // The font the list selects at start, and a font without Japanese glyphs, whose
        // Japanese text falls back to the Gothic.
        for (const QString& family : {fonts::Gothic, QStringLiteral("DejaVu Sans")}) {
            for (const double points : {TextStampPoints, LongRoadNumberPoints}) {
                for (const QString& word : words) {
                    QTest::addRow("%s %s %g pt", qPrintable(family), qPrintable(word), points)
                        << word << family << points;
                }
            }
        }
    }
    void StampedStrokesStayApart()
    {
        QFETCH(QString, word);
        QFETCH(QString, family);
        QFETCH(double, points);
        const TextFont font{family, points, true};
        const int plain = PlainCrossings(word, font);
        const int stamped = StampedCrossings(word, font);
        QVERIFY2(stamped >= KeptShare * plain,
                 qPrintable(QStringLiteral("the stamp crosses its strokes %1 times, the plain "
                                           "word %2 times")
                                .arg(stamped)
                                .arg(plain)));
    }

    // The measure sees the strokes fill in where a face is thickened or overstruck.
    void FilledInStrokesAreSeen_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("points");
        QTest::addColumn<Emboldening>("emboldening");
        QTest::newRow("駅前 synthesised")
            << QStringLiteral("駅前") << 10.0 << Emboldening::Synthesised;
        QTest::newRow("郵便局 synthesised")
            << QStringLiteral("郵便局") << 10.0 << Emboldening::Synthesised;
        QTest::newRow("駅 overstruck") << QStringLiteral("駅") << 8.0 << Emboldening::Overstrike;
    }
    void FilledInStrokesAreSeen()
    {
        QFETCH(QString, word);
        QFETCH(double, points);
        QFETCH(Emboldening, emboldening);
        const TextFont font{faces::Gothic, points, true, emboldening};
        QVERIFY(StampedCrossings(word, font) < KeptShare * PlainCrossings(word, font));
    }
};

QTEST_MAIN(TestStampLegibility)
#include "tst_stamplegibility.moc"
