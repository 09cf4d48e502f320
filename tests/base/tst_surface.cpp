/*
 * Exercises Surface, the pixel picture the editor draws on. It covers Colour's BGR packing and the
 * buffer sharing behind TakeImage. It covers pixel, box, picture and text drawing with clipping
 * and nearest-pixel scaling, and the two sizing modes. It also covers resizes that keep cut-off
 * pixels and the change and resize listeners with batching. MakeSurface builds a picture-following
 * surface of a given size, and CountPixels tallies exact colour matches.
 */
#include "base/Surface.h"
#include "platform/TextFont.h"
#include "support/TestFiles.h"

#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

Surface MakeSurface(QSize size, Colour background = colours::White)
{
    // The white default background is why untouched pixels read qRgb(255, 255, 255) in later
    // checks.
    return Surface(background, 0, Surface::Sizing::FollowsPicture, size);
}

// Compares whole QRgb values, alpha included. qRgb always has alpha 255, so only opaque pixels of
// exactly that colour count.
int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

} // namespace

class TestSurface : public QObject
{
    Q_OBJECT

private slots:
    // A Colour value is packed as 0x00BBGGRR. So 0x0000FF is red, and 0x808000 gives red 0, green
    // 0x80, blue 0x80. FromRgb drops alpha, as the last check shows.
    void ColourIsBgrWithOneConversion()
    {
        QCOMPARE(Colour(0x0000FF).ToRgb(), qRgb(255, 0, 0));
        QCOMPARE(Colour(0xC0FFC0).ToRgb(), qRgb(192, 255, 192));
        QCOMPARE(Colour(0x808000).ToRgb(), qRgb(0, 128, 128));
        QCOMPARE(Colour(0x80FFFF).ToRgb(), qRgb(255, 255, 128));
        QCOMPARE(Colour::FromRgb(qRgb(1, 2, 3)).Value(), 0x030201u);
        QCOMPARE(Colour::FromRgb(qRgba(1, 2, 3, 0)).Value(), 0x030201u);
    }

    // Independent, yet no copy until one side is drawn on: taking a large map costs nothing.
    void TakeImageIsAnIndependentCopy()
    {
        Surface surface = MakeSurface({8, 6});
        const QImage before = surface.TakeImage();
        // Equal constBits show the taken image still shares the surface's buffer.
        QCOMPARE(before.constBits(), surface.Pixels().constBits());
        // The text first: its glyph may cover any of the few pixels.
        surface.WriteText({0, 0}, QStringLiteral("駅"), MakePictureFont({}), colours::Black);
        surface.WritePixel(2, 3, colours::Red);
        // Both corners are inclusive, so a box from (0, 0) to (0, 0) fills that single pixel.
        surface.FillBox(0, 0, 0, 0, colours::Blue);
        // Drawing gave the surface its own buffer, while the earlier image stays equal to a fresh
        // white surface.
        QVERIFY(before.constBits() != surface.Pixels().constBits());
        QCOMPARE(before, MakeSurface({8, 6}).TakeImage());
        QCOMPARE(surface.TakeImage().pixel(2, 3), qRgb(255, 0, 0));
        QCOMPARE(surface.TakeImage().size(), QSize(8, 6));
        // Drawing on the taken picture leaves the surface alone too.
        QImage taken = surface.TakeImage();
        // Filling the taken image makes it detach, so the surface keeps its red pixel.
        taken.fill(Qt::green);
        QCOMPARE(surface.TakeImage().pixel(2, 3), qRgb(255, 0, 0));
    }

    void ReleaseDropsThePicture()
    {
        Surface surface(colours::White, 1, Surface::Sizing::FollowsPicture);
        surface.SetPicture(Patterned({50, 20}));
        // After Release the surface is empty with a null picture, yet SetPicture works again and
        // takes the new picture's size.
        surface.Release();
        QVERIFY(surface.IsEmpty());
        QVERIFY(surface.Pixels().isNull());
        surface.SetPicture(Patterned({5, 4}));
        QCOMPARE(surface.TakeImage(), Patterned({5, 4}));
    }

    void ReadAndWritePixelsExactly()
    {
        Surface surface = MakeSurface({4, 4});
        surface.WritePixel(1, 2, Colour(0x123456));
        QCOMPARE(surface.ReadPixel(1, 2)->Value(), 0x123456u);
        QCOMPARE(surface.ReadPixel(0, 0)->Value(), 0xFFFFFFu);
        // Coordinates past either edge give an empty result rather than a colour.
        QVERIFY(!surface.ReadPixel(4, 0));
        QVERIFY(!surface.ReadPixel(-1, 0));
        surface.WritePixel(-1, 9, colours::Black); // outside: no effect, no crash
        // No black pixel anywhere shows the outside write did not wrap onto another pixel.
        QCOMPARE(CountPixels(surface.TakeImage(), qRgb(0, 0, 0)), 0);
    }

    void FillBoxIncludesBothCornersAndClips_data()
    {
        QTest::addColumn<QRect>("corners"); // x1, y1 as top-left, x2, y2 as the QRect's size
        QTest::addColumn<int>("filled");
        // Corners (3, 3) to (3, 3) give one pixel, and 0 to 31 gives 32 per side.
        QTest::newRow("one pixel") << QRect(3, 3, 3, 3) << 1;
        QTest::newRow("cell") << QRect(0, 0, 31, 31) << 32 * 32;
        QTest::newRow("corners reversed") << QRect(31, 31, 0, 0) << 32 * 32;
        // On the 40 x 40 surface, 30..99 clips to 30..39, which is 10 per side. Likewise -5..1
        // clips to 0..1, which is 2 per side.
        QTest::newRow("clipped right and below") << QRect(30, 30, 99, 99) << 10 * 10;
        QTest::newRow("clipped left and above") << QRect(-5, -5, 1, 1) << 2 * 2;
        QTest::newRow("wholly outside") << QRect(50, 50, 60, 60) << 0;
    }
    void FillBoxIncludesBothCornersAndClips()
    {
        QFETCH(QRect, corners);
        QFETCH(int, filled);
        Surface surface = MakeSurface({40, 40});
        surface.FillBox(corners.x(), corners.y(), corners.width(), corners.height(), colours::Blue);
        QCOMPARE(CountPixels(surface.TakeImage(), qRgb(0, 0, 255)), filled);
    }

    void PaintAtCopiesEveryPixelAndClips()
    {
        Surface surface = MakeSurface({64, 64});
        const QImage tile = Patterned({32, 32}, 5);
        // A 32 x 32 tile at (48, 40) on 64 x 64 keeps 16 columns and 24 rows visible, which is
        // exactly what the loops check.
        surface.PaintAt(tile, QPoint(48, 40)); // runs over the right and bottom edges
        const QImage result = surface.TakeImage();
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 16; ++x)
                QCOMPARE(result.pixel(48 + x, 40 + y), tile.pixel(x, y));
        }
        QCOMPARE(result.pixel(47, 40), qRgb(255, 255, 255));
    }

    void PaintAtWithSourceRectangleAndScaling()
    {
        Surface surface = MakeSurface({32, 32});
        const QImage sheet = Patterned({192, 96}, 1);
        // Target and source rectangles are both 32 x 32, so the source piece is copied one to one.
        surface.PaintAt(sheet, QRect(0, 0, 32, 32), QRect(64, 32, 32, 32));
        QCOMPARE(surface.TakeImage(), sheet.copy(64, 32, 32, 32));

        // Halving picks every other pixel, starting with the first.
        Surface half = MakeSurface({32, 32});
        const QImage big = Patterned({64, 64}, 2);
        // Halving maps target (5, 7) to source (10, 14).
        half.PaintAt(big, QRect(0, 0, 32, 32));
        QCOMPARE(half.TakeImage().pixel(5, 7), big.pixel(10, 14));

        // Doubling repeats each pixel twice.
        Surface twice = MakeSurface({64, 64});
        // Doubling maps target (11, 9) to source (5, 4), because 11 / 2 = 5 and 9 / 2 = 4 when
        // rounded down.
        twice.PaintAt(big.copy(0, 0, 32, 32), QRect(0, 0, 64, 64));
        QCOMPARE(twice.TakeImage().pixel(11, 9), big.pixel(5, 4));
    }

    void ScalingReachesTheLastRowAndColumn_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("target");
        // These ratios include a non-integer shrink (49 to 32) and a large stretch (3 to 32). In
        // each, the last target row and column must still be drawn.
        QTest::newRow("49 to 32") << QSize(49, 49) << QSize(32, 32);
        QTest::newRow("33 x 10 to 32") << QSize(33, 10) << QSize(32, 32);
        QTest::newRow("64 x 16 to 32") << QSize(64, 16) << QSize(32, 32);
        QTest::newRow("3 to 32") << QSize(3, 3) << QSize(32, 32);
    }
    void ScalingReachesTheLastRowAndColumn()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, target);
        Surface surface = MakeSurface({40, 40});
        QVERIFY(surface.PaintAt(Filled(picture, Qt::blue), QRect(QPoint(0, 0), target)));
        QCOMPARE(CountPixels(surface.TakeImage(), qRgb(0, 0, 255)),
                 target.width() * target.height());
        // The pixel just right of the target stays white, so scaling spills nothing past the edge.
        QCOMPARE(surface.TakeImage().pixel(target.width(), 0), qRgb(255, 255, 255));
    }

    void TransparencyIsNotBlendedWithTheSurface()
    {
        Surface surface = MakeSurface({4, 1});
        // Corners (0, 0) to (3, 0) paint the whole 4 x 1 strip red first, so any trace of red
        // would show blending with the surface.
        surface.FillBox(0, 0, 3, 0, colours::Red);
        QImage picture(4, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(0, 0, 0, 0));     // clear: white, not the red beneath
        picture.setPixel(1, 0, qRgba(0, 0, 255, 255)); // opaque blue stays blue
        picture.setPixel(2, 0, qRgba(0, 0, 0, 128));   // half black over white: grey
        picture.setPixel(3, 0, qRgba(255, 255, 255, 0));
        QVERIFY(surface.PaintAt(picture, QPoint(0, 0)));
        const QImage result = surface.TakeImage();
        QCOMPARE(result.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(result.pixel(1, 0), qRgb(0, 0, 255));
        // Black at alpha 128 over white gives 255 x (255 − 128) / 255 = 127 in each channel.
        QCOMPARE(result.pixel(2, 0), qRgb(127, 127, 127));
        QCOMPARE(result.pixel(3, 0), qRgb(255, 255, 255));
    }

    void HugeTargetDrawsOnlyWhatTheSurfaceShows()
    {
        Surface surface = MakeSurface({32, 32});
        // The target reaches from -1000000 to 1000032, covering the 32 x 32 surface, so every
        // pixel turns blue and PaintAt still reports true.
        QVERIFY(
            surface.PaintAt(Filled({2, 2}, Qt::blue), QRect(-1000000, -1000000, 2000032, 2000032)));
        QCOMPARE(CountPixels(surface.TakeImage(), qRgb(0, 0, 255)), 32 * 32);
    }

    void SourceOutsideThePictureIsNotDrawn()
    {
        Surface holder(colours::Black, 0, Surface::Sizing::Fixed, {32, 32});
        holder.FillBox(0, 0, 31, 31, colours::Red);
        // The sheet has rows 0..47 only, so the source rows 32..63 yield 16 rows. Target rows
        // 0..15 turn blue and row 16 keeps its red.
        const QImage sheet = Filled({192, 48}, Qt::blue); // one and a half rows
        holder.PaintAt(sheet, QRect(0, 0, 32, 32), QRect(0, 32, 32, 32));
        const QImage result = holder.TakeImage();
        QCOMPARE(result.pixel(0, 15), qRgb(0, 0, 255));
        QCOMPARE(result.pixel(0, 16), qRgb(255, 0, 0));
    }

    void SetPictureFollowsOrKeepsSize()
    {
        Surface follows = MakeSurface({10, 10});
        // A picture-following surface takes the picture's 50 x 20 size in place of its own 10 x
        // 10.
        follows.SetPicture(Patterned({50, 20}));
        QCOMPARE(follows.Size(), QSize(50, 20));
        QCOMPARE(follows.TakeImage(), Patterned({50, 20}));

        Surface fixed(colours::Black, 0, Surface::Sizing::Fixed, {32, 32});
        // A fixed surface keeps 32 x 32. The 16 x 40 picture is cut off below row 31, and column
        // 16 onward shows the black background.
        fixed.SetPicture(Filled({16, 40}, Qt::red));
        QCOMPARE(fixed.Size(), QSize(32, 32));
        QCOMPARE(fixed.TakeImage().pixel(15, 31), qRgb(255, 0, 0));
        QCOMPARE(fixed.TakeImage().pixel(16, 0), qRgb(0, 0, 0));
    }

    void TransparentPartsShowTheBackground()
    {
        QImage icon(4, 4, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        icon.setPixel(1, 1, qRgba(255, 0, 0, 255));
        Surface surface = MakeSurface({1, 1});
        // The 1 x 1 surface grows to the 4 x 4 icon, and fully transparent pixels come out as the
        // white background.
        surface.SetPicture(icon);
        QCOMPARE(surface.TakeImage().pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(surface.TakeImage().pixel(1, 1), qRgb(255, 0, 0));
    }

    void ShrinkingKeepsWhatComesBackOnGrowth()
    {
        // With 1 as the second argument, the outer size of 34 leaves 32 inside, as the size checks
        // show.
        Surface surface(colours::White, 1, Surface::Sizing::FollowsPicture, {64, 64});
        surface.FillBox(40, 40, 63, 63, colours::Red);
        surface.SetOuterSize({34, 34});
        QCOMPARE(surface.Size(), QSize(32, 32));
        QCOMPARE(surface.TakeImage().size(), QSize(32, 32));
        surface.FillBox(0, 0, 100, 100, colours::Blue); // draws only what is visible
        surface.SetSize({96, 96});
        const QImage grown = surface.TakeImage();
        QCOMPARE(grown.pixel(31, 31), qRgb(0, 0, 255));
        // The red box began at 40, so (32, 32) was white before the shrink and stays white.
        QCOMPARE(grown.pixel(32, 32), qRgb(255, 255, 255));
        // The red at (50, 50) was cut off by the shrink, yet it comes back when the surface grows.
        QCOMPARE(grown.pixel(50, 50), qRgb(255, 0, 0));
        QCOMPARE(grown.pixel(80, 80), qRgb(255, 255, 255)); // new area shows the background
    }

    void ClearSurfaceForgetsEverything()
    {
        Surface surface = MakeSurface({64, 64});
        surface.FillBox(0, 0, 63, 63, colours::Red);
        surface.SetSize({32, 32});
        // ClearSurface also discards pixels cut off by the earlier shrink, so growing back to 64 x
        // 64 shows only background.
        surface.ClearSurface();
        surface.SetSize({64, 64});
        QCOMPARE(CountPixels(surface.TakeImage(), qRgb(255, 255, 255)), 64 * 64);
    }

    void WriteTextDrawsGlyphsOnlyInItsColour()
    {
        // 0x00FF00 is green in BGR packing as well, so the background reads qRgb(0, 255, 0).
        Surface surface = MakeSurface({80, 40}, Colour(0x00FF00));
        surface.FillBox(0, 0, 39, 39, colours::Blue);
        const PictureFont font = MakePictureFont({fonts::Mincho, 10, true});
        surface.WriteText({2, 2}, QStringLiteral("地図12"), font, colours::Red);
        const QImage image = surface.TakeImage();
        const int red = CountPixels(image, qRgb(255, 0, 0));
        QVERIFY(red > 20);
        // No other colours appear: glyphs are not smoothed and nothing behind them is filled.
        QCOMPARE(red + CountPixels(image, qRgb(0, 0, 255)) + CountPixels(image, qRgb(0, 255, 0)),
                 80 * 40);
        const QSize measured = Surface::MeasureText(QStringLiteral("地図12"), font);
        QVERIFY(measured.width() > 30 && measured.height() >= 13);
    }

    void ChangesAreReportedAndBatched()
    {
        Surface surface = MakeSurface({100, 100});
        QList<QRect> changes;
        int resizes = 0;
        surface.SetListeners([&](const QRect& r) { changes.append(r); }, [&] { ++resizes; });
        // The box runs past the 100 x 100 surface, so only the clipped 10 x 10 part is reported.
        surface.FillBox(90, 90, 120, 120, colours::Red);
        QCOMPARE(changes, QList<QRect>{QRect(90, 90, 10, 10)});
        changes.clear();
        {
            // While the Batch lives, changes are held. Its destruction reports one rectangle
            // covering (1, 1) and (5, 7), which is QRect(1, 1, 5, 7).
            const Surface::Batch batch(surface);
            surface.WritePixel(1, 1, colours::Red);
            surface.WritePixel(5, 7, colours::Red);
            QVERIFY(changes.isEmpty());
        }
        QCOMPARE(changes, QList<QRect>{QRect(1, 1, 5, 7)});
        // A size change calls the resize listener once.
        surface.SetSize({50, 50});
        QCOMPARE(resizes, 1);
    }
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
