// Draws the comparison sheet of the fonts that text and road-number stamps could be drawn
// with: common map words stamped through the stamps' own drawing (measure, place in the cell,
// outline) at 10 and 8 points, on white and on a road tile, one column pair per font.
//
//   stampsheet OUTPUT.png ROAD_SHEET.bmp [--font-dir FOLDER]...
//
// ROAD_SHEET is the road page of the tile sheets (amapiconA0.bmp); its main road running
// across (the first cell of the fourth row) is the background. Fonts in the given folders are used
// as if installed.

#include "base/Surface.h"
#include "platform/BitmapFonts.h"
#include "platform/FaceChoice.h"
#include "tools/OutlinedText.h"
#include "tools/StampLayout.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace qev;

namespace {

struct Candidate
{
    QString title;
    QString family; // must be installed, else the column says so
    Emboldening emboldening;
};

const QList<Candidate>& Candidates()
{
    static const QList<Candidate> candidates = {
        {QStringLiteral("IPAGothic\nsynthesised bold"), faces::Gothic, Emboldening::Synthesised},
        {QStringLiteral("IPAGothic\n1-px overstrike"), faces::Gothic, Emboldening::Overstrike},
        {QStringLiteral("IPAGothic\nregular"), faces::Gothic, Emboldening::BoldFace},
        {QStringLiteral("IPAMincho\nregular"), faces::Mincho, Emboldening::BoldFace},
        {QStringLiteral("Noto Sans CJK JP\nBold"), QStringLiteral("Noto Sans CJK JP"),
         Emboldening::BoldFace},
        {QStringLiteral("bitmap Gothic\n(efont) Bold"), faces::BitmapGothic, Emboldening::BoldFace},
    };
    return candidates;
}

const QStringList Words = QStringLiteral("駅 駅前 公園 病院 郵便局 交番 花屋さん 市役所 出口 "
                                         "1番線 R246 123")
                              .split(u' ');

constexpr int Cell = 32;
constexpr int StripCells = 3;    // a word is stamped on the middle cell of three
constexpr int Gap = 6;           // between strips
constexpr int LabelWidth = 64;   // the size column on the left
constexpr int HeaderHeight = 44; // candidate titles
constexpr double Sizes[] = {TextStampPoints, LongRoadNumberPoints};

// One strip: three cells of the background with the word stamped on the middle one, as the
// text stamp places it at 10 points and the road-number stamp at 8.
QImage StampedStrip(const QString& word, const TextFont& font, const QImage& tile)
{
    Surface strip(colours::White, 0, Surface::Sizing::Fixed, QSize(StripCells * Cell, Cell));
    if (!tile.isNull()) {
        for (int c = 0; c < StripCells; ++c)
            strip.PaintAt(tile, QPoint(c * Cell, 0));
    }
    const int shift = font.points == TextStampPoints ? TextStampShift : 0;
    const QPoint at = StampOrigin(QPoint(Cell, 0), MeasurePictureText(word, font), shift);
    DrawOutlinedText(strip, word, at, font);
    return strip.TakeImage();
}

void Label(QPainter& p, const QRect& box, const QString& text, Qt::Alignment align)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(box, int(align), text);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QStringList fontDirs;
    for (qsizetype i = args.indexOf(QStringLiteral("--font-dir")); i >= 0 && i + 1 < args.size();
         i = args.indexOf(QStringLiteral("--font-dir"))) {
        fontDirs << args[i + 1];
        args.remove(i, 2);
    }
    if (args.size() != 2) {
        std::fputs("usage: stampsheet OUTPUT.png ROAD_SHEET.bmp [--font-dir FOLDER]...\n", stderr);
        return 2;
    }
    if (!EnableBitmapFonts(fontDirs))
        std::fputs("stampsheet: the bitmap Gothic is not installed\n", stderr);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QImage roadSheet(args[1]);
    if (roadSheet.isNull()) {
        std::fprintf(stderr, "stampsheet: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QImage road =
        roadSheet.copy(0, 3 * Cell, Cell, Cell).convertToFormat(QImage::Format_RGB32);

    const int stripWidth = StripCells * Cell;
    const int columnWidth = 2 * stripWidth + 2 * Gap;
    const int rows = int(Words.size()) * 2;
    QImage sheet(LabelWidth + int(Candidates().size()) * columnWidth,
                 HeaderHeight + rows * (Cell + Gap), QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    for (int c = 0; c < Candidates().size(); ++c) {
        const Candidate& candidate = Candidates()[c];
        const int x = LabelWidth + c * columnWidth;
        const bool installed = QFontDatabase::hasFamily(candidate.family);
        Label(p, QRect(x, 0, columnWidth, HeaderHeight),
              candidate.title + (installed ? QString() : QStringLiteral(" (not installed)")),
              Qt::AlignCenter);
        if (!installed)
            continue;
        int row = 0;
        for (const double points : Sizes) {
            for (const QString& word : Words) {
                const TextFont font{candidate.family, points, true, candidate.emboldening};
                const int y = HeaderHeight + row * (Cell + Gap);
                p.drawImage(x, y, StampedStrip(word, font, QImage()));
                p.drawImage(x + stripWidth + Gap, y, StampedStrip(word, font, road));
                ++row;
            }
        }
    }
    int row = 0;
    for (const double points : Sizes) {
        for (int w = 0; w < Words.size(); ++w, ++row)
            Label(p, QRect(4, HeaderHeight + row * (Cell + Gap), LabelWidth - 8, Cell),
                  QStringLiteral("%1 pt").arg(points), Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.end();
    if (!sheet.save(args[0])) {
        std::fprintf(stderr, "stampsheet: cannot write %s\n", qPrintable(args[0]));
        return 1;
    }
    return 0;
}
