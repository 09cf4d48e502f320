// What text drawn into a picture is drawn with: the installed faces the program chooses.

#include "base/Surface.h"
#include "platform/FaceChoice.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>
#include <QTest>

using namespace qev;

namespace {

// Shared by Written and Drawn, so both draw on a surface of the same size.
constexpr QSize Size(120, 40);

QImage Written(const QString& text, const TextFont& font)
{
    Surface surface(colours::White, 0, Surface::Sizing::Fixed, Size);
    // Both pictures are later cut to their ink, so only the shape of the text has to match, not
    // where it lands.
    surface.WriteText({4, 4}, text, MakePictureFont(font), colours::Black);
    return surface.TakeImage();
}

// The text drawn straight with one face, without anti-aliasing, cut to its ink.
QImage Drawn(const QString& text, const QString& family, int pixelSize, bool bold,
             bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Without anti-aliasing each pixel is either black or white, so the ink of the two pictures
    // can match exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so adding the ascent puts the top of the text at y = 4.
    painter.drawText(QPoint(4, 4 + QFontMetrics(font).ascent()), text);
    return image;
}

// The picture cut to the box around its dark pixels.
QImage Ink(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels darker than mid-grey count as ink, and the box grows to take in each one.
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    // With no dark pixel the box stays null, and copying a null rectangle returns the whole image.
    return image.copy(box);
}

} // namespace

class TestPictureFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips every test in this class.
        if (!QFontDatabase::hasFamily(faces::BitmapGothic))
            QSKIP("the bitmap Gothic is not installed (scripts/install-deps)");
    }

    void DrawsWithTheChosenFace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // The Gothic family draws with the bitmap face at 14 pixels, and that face draws its own
        // bold.
        QTest::newRow("Gothic: bitmaps, own bold") << fonts::Gothic << QStringLiteral("駅前 R246")
                                                   << QString(faces::BitmapGothic) << 14 << true;
        QTest::newRow("Mincho: regular, not thickened")
            << fonts::Mincho << QStringLiteral("駅前") << QString(faces::Mincho) << 13 << false;
        QTest::newRow("IPAGothic: regular, not thickened")
            << QString(faces::Gothic) << QStringLiteral("郵便局") << QString(faces::Gothic) << 13
            << false;
        QTest::newRow("Latin family: its own bold")
            << QStringLiteral("DejaVu Sans") << QStringLiteral("R246")
            << QStringLiteral("DejaVu Sans") << 13 << true;
        QTest::newRow("Japanese in a Latin family: the Gothic's bold")
            << QStringLiteral("DejaVu Sans") << QStringLiteral("公園")
            << QString(faces::BitmapGothic) << 14 << true;
    }
    void DrawsWithTheChosenFace()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(QString, face);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        // Every row asks for size 10 with the third field true; the expected pixel size is 14 for
        // the bitmap Gothic and 13 for the other faces.
        QCOMPARE(Ink(Written(text, {family, 10, true})), Ink(Drawn(text, face, pixelSize, bold)));
    }

    // Whatever family is named, Japanese text is drawn in a face that has its glyphs: the
    // family's own, else the Gothic's (italic where the family has only italic faces).
    void EveryFamilyDrawsJapanese()
    {
        const QString word = QStringLiteral("駅前");
        // Four reference inks: the bitmap Gothic in each mix of bold and italic.
        QList<QImage> gothic;
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true})
                gothic.append(Ink(Drawn(word, faces::BitmapGothic, 14, bold, italic)));
        }
        for (const QString& family : QFontDatabase::families()) {
            QFont own(family);
            own.setPixelSize(13);
            // Families that have a glyph for the first character draw the word themselves and are
            // skipped.
            if (QRawFont::fromFont(own).supportsCharacter(word.at(0)))
                continue;
            // The word must match one of the four references, whatever bold or italic the family
            // falls back to.
            QVERIFY2(gothic.contains(Ink(Written(word, {family, 10, true}))), qPrintable(family));
        }
    }
};

QTEST_MAIN(TestPictureFont)
#include "tst_picturefont.moc"
