/*
 * Checks ChooseFace against a fixed catalogue. For each request (family, points, a bold wish and
 * an emboldening mode), drawn in a picture or in a window, the test expects three results: the
 * families to try in order, the pixel size and whether bold is drawn. The rows show how the choice
 * depends on the request. In pictures, the default Gothic leads with the bitmap Gothic, at one of
 * its sizes. Other families keep the Japanese Gothics behind them. Families that are missing or
 * are symbol fonts fall back to the default.
 */
#include "platform/FaceChoice.h"

#include <QTest>

using namespace qev;

namespace {

// The fonts of a typical installation: the bitmap Gothic with its sizes, the scalable IPA
// faces (no bold), and a Latin family with a bold face.
class Catalogue : public FaceCatalogue
{
public:
    // withBitmaps only decides whether the bitmap Gothic counts as installed; its sizes and bold
    // face are answered either way.
    explicit Catalogue(bool withBitmaps) : m_withBitmaps(withBitmaps) {}
    bool Has(const QString& family) const override
    {
        // Six families are present with bitmaps and five without; any other name, such as the
        // "Gone" row's, is absent.
        return (m_withBitmaps && family == faces::BitmapGothic) || family == faces::Gothic ||
               family == faces::PGothic || family == faces::Mincho ||
               family == QStringLiteral("DejaVu Sans") || family == QStringLiteral("Symbols");
    }
    QList<int> BitmapSizes(const QString& family) const override
    {
        // Only the bitmap Gothic reports fixed sizes; the scalable families answer an empty list.
        return family == faces::BitmapGothic ? QList<int>{10, 12, 14, 16, 24} : QList<int>{};
    }
    bool HasBoldFace(const QString& family) const override
    {
        // The IPA faces have no bold here, so their rows draw regular under BoldFace.
        return family == faces::BitmapGothic || family == QStringLiteral("DejaVu Sans");
    }
    bool IsSymbol(const QString& family) const override
    {
        // A symbol family is set aside: its row gets the same families and 14-pixel size as a
        // family that is not installed.
        return family == QStringLiteral("Symbols");
    }

private:
    bool m_withBitmaps;
};

} // namespace

class TestFaceChoice : public QObject
{
    Q_OBJECT

private slots:
    void ChoosesFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<Emboldening>("emboldening");
        QTest::addColumn<TextPlace>("place");
        QTest::addColumn<bool>("withBitmaps");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("drawnBold");
        // Rows ask with the fonts:: names but expect face names. In pictures, fonts::Gothic yields
        // the bitmap Gothic then IPA Gothic; in windows it yields IPA Gothic alone.
        const QString bitmap = faces::BitmapGothic;
        const QString gothic = faces::Gothic;
        const QString pGothic = faces::PGothic;
        const QString mincho = faces::Mincho;
        const QString dejaVu = QStringLiteral("DejaVu Sans");
        const auto face = Emboldening::BoldFace;
        const auto picture = TextPlace::Picture;
        const auto window = TextPlace::Window;
        // Stamps: 10 points is 13 pixels, drawn with the 14-pixel bitmaps; 8 points, 11 pixels,
        // with the 12-pixel ones.
        QTest::newRow("text stamp") << fonts::Gothic << 10.0 << true << face << picture << true
                                    << QStringList{bitmap, gothic} << 14 << true;
        QTest::newRow("long road number") << fonts::Gothic << 8.0 << true << face << picture << true
                                          << QStringList{bitmap, gothic} << 12 << true;
        // Windows draw with the scalable faces, bold as asked (they are anti-aliased).
        QTest::newRow("window 9 pt") << fonts::Gothic << 9.0 << false << face << window << true
                                     << QStringList{gothic} << 12 << false;
        QTest::newRow("label 9.75 pt") << fonts::PGothic << 9.75 << false << face << window << true
                                       << QStringList{pGothic, gothic} << 13 << false;
        QTest::newRow("bold button") << fonts::Gothic << 9.0 << true << face << window << true
                                     << QStringList{gothic} << 12 << true;
        // A face without bold is drawn regular rather than thickened, unless asked for.
        QTest::newRow("Mincho") << fonts::Mincho << 10.0 << true << face << picture << true
                                << QStringList{mincho, bitmap, gothic} << 13 << false;
        // Asked for IPA Gothic by its face name, a picture keeps it first with the bitmap Gothic
        // behind, at the scalable 13 pixels rather than a bitmap size.
        QTest::newRow("IPAGothic chosen") << gothic << 10.0 << true << face << picture << true
                                          << QStringList{gothic, bitmap} << 13 << false;
        // Synthesised bold draws bold even where the face has no bold, while Overstrike reports
        // regular.
        QTest::newRow("synthesised")
            << gothic << 10.0 << true << Emboldening::Synthesised << picture << true
            << QStringList{gothic, bitmap} << 13 << true;
        QTest::newRow("overstruck") << gothic << 10.0 << true << Emboldening::Overstrike << picture
                                    << true << QStringList{gothic, bitmap} << 13 << false;
        // Any family keeps the Japanese Gothics behind it; its own bold face is used.
        QTest::newRow("Latin family") << dejaVu << 10.0 << true << face << picture << true
                                      << QStringList{dejaVu, bitmap, gothic} << 13 << true;
        QTest::newRow("family not installed")
            << QStringLiteral("Gone") << 10.0 << true << face << picture << true
            << QStringList{bitmap, gothic} << 14 << true;
        QTest::newRow("symbol font") << QStringLiteral("Symbols") << 10.0 << true << face << picture
                                     << true << QStringList{bitmap, gothic} << 14 << true;
        // Without the bitmap Gothic the stamp falls back to IPA Gothic alone at 13 pixels, regular
        // since that face has no bold.
        QTest::newRow("no bitmap Gothic") << fonts::Gothic << 10.0 << true << face << picture
                                          << false << QStringList{gothic} << 13 << false;
    }
    void ChoosesFaces()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(Emboldening, emboldening);
        QFETCH(TextPlace, place);
        QFETCH(bool, withBitmaps);
        // The request goes in as one braced value: family, points, bold wish, emboldening.
        const FaceChoice choice =
            ChooseFace({family, points, bold, emboldening}, place, Catalogue(withBitmaps));
        QTEST(choice.families, "families");
        QTEST(choice.pixelSize, "pixelSize");
        QTEST(choice.bold, "drawnBold");
    }
};

QTEST_MAIN(TestFaceChoice)
#include "tst_facechoice.moc"
