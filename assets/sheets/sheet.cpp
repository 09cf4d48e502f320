/*
 * Builds 32-pixel cell images and collects them into one sheet bitmap with a name per cell.
 * makeTile paints on an opaque ground. makeOverlay paints on transparency, then sorts every pixel
 * into either its own opaque colour or the key colour. turned and mirrored make variants of either
 * kind. Sheet keeps the bitmap and the name list in step through put. put also moves the next-free
 * cursor that add, newRow and moveTo share. save writes both as a bitmap and a text file side by
 * side.
 */
#include "sheet.h"

#include "palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTransform>

#include <utility>

namespace sheets {

namespace {

// Alpha at or above which an overlay pixel is kept as solid colour.
constexpr int kSolidAlpha = 110;

// Switches on all three smoothing hints and hands back the same painter, so callers can pass it
// straight into the draw function.
QPainter* beginCell(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return &p;
}

} // namespace

QImage makeTile(const QColor& ground, const DrawFn& draw)
{
    QImage img(kCell, kCell, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    draw(*beginCell(p));
    p.end();
    return img;
}

QImage makeOverlay(const DrawFn& draw)
{
    // Non-premultiplied, so an antialiased edge pixel keeps the symbol's own RGB, and only its
    // alpha is partial; dropping the alpha below keeps the true colour.
    QImage canvas(kCell, kCell, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        // The painter is scoped so that it ends before the pixels are read back.
        QPainter p(&canvas);
        draw(*beginCell(p));
    }
    const QRgb key = pal::key.rgb();
    QImage out(kCell, kCell, QImage::Format_RGB32);
    for (int y = 0; y < kCell; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < kCell; ++x) {
            const QRgb c = src[x];
            QRgb solid = qRgb(qRed(c), qGreen(c), qBlue(c));
            // A drawn colour equal to the key would read as transparent, so it is swapped for a
            // fixed other colour.
            if (solid == key) {
                solid = qRgb(254, 0, 254); // never let the symbol vanish
            }
            // Example: an edge pixel with alpha 200 keeps its colour, one with alpha 60 or
            // untouched (alpha 0) becomes the key.
            dst[x] = qAlpha(c) >= kSolidAlpha ? solid : key;
        }
    }
    // The key must sit at the top-left pixel for the cell to be an overlay.
    out.setPixel(0, 0, key);
    return out;
}

QImage turned(const QImage& cell, int quarterTurns)
{
    // Normalises any count, negative included: -1 gives 3, 5 gives 1.
    const int q = ((quarterTurns % 4) + 4) % 4;
    if (q == 0) {
        return cell;
    }
    return cell.transformed(QTransform().rotate(90.0 * q));
}

QImage mirrored(const QImage& cell)
{
    return cell.mirrored(true, false);
}

Sheet::Sheet(QString fileName, QString title, int rows, QColor blank)
    : fileName_(std::move(fileName)), title_(std::move(title)), rows_(rows),
      image_(kColumns * kCell, rows * kCell, QImage::Format_RGB32),
      names_(static_cast<size_t>(rows * kColumns))
{
    image_.fill(blank);
}

void Sheet::put(int index, const QImage& cell, const QString& name)
{
    Q_ASSERT(index >= 0 && index < rows_ * kColumns);
    Q_ASSERT(cell.width() == kCell && cell.height() == kCell);
    const int col = index % kColumns;
    const int row = index / kColumns;
    QPainter p(&image_);
    // Source mode replaces pixels instead of blending, so putting a cell at a used index fully
    // overwrites the old one.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(col * kCell, row * kCell, cell.convertToFormat(QImage::Format_RGB32));
    Q_ASSERT(!name.contains(QLatin1Char('\n')));
    names_[static_cast<size_t>(index)] = name;
    // The cursor follows the last put, not the highest index, so a put at a lower index moves add
    // back there.
    next_ = index + 1;
}

void Sheet::add(const QImage& cell, const QString& name)
{
    put(next_, cell, name);
}

void Sheet::newRow()
{
    // Example: next_ 9 gives 9 % 6 = 3 and moves to 12; next_ 12 stays.
    if (next_ % kColumns != 0) {
        next_ += kColumns - next_ % kColumns;
    }
}

QString Sheet::namesFileName() const
{
    return QFileInfo(fileName_).completeBaseName() + QStringLiteral(".txt");
}

bool Sheet::save(const QString& folder) const
{
    const QDir dir(folder);
    // The names file is only attempted once the bitmap has been written.
    if (!image_.convertToFormat(QImage::Format_RGB32).save(dir.filePath(fileName_), "BMP")) {
        return false;
    }
    QString text;
    // Every cell gets a line, empty names included, so line n always belongs to cell n.
    for (const QString& name : names_) {
        text += name + QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();
    QFile names(dir.filePath(namesFileName()));
    return names.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           names.write(bytes) == bytes.size() && names.flush();
}

QString Sheet::layoutMarkdown() const
{
    // The header names six columns, which matches kColumns only while it is 6.
    QString out = QStringLiteral("### %1 (%2 rows)\n\n| row | c0 | c1 | c2 | c3 | c4 | c5 |\n")
                      .arg(fileName_ + QStringLiteral(" - ") + title_)
                      .arg(rows_);
    out += QStringLiteral("|---|---|---|---|---|---|---|\n");
    for (int r = 0; r < rows_; ++r) {
        out += QStringLiteral("| %1 |").arg(r);
        for (int c = 0; c < kColumns; ++c) {
            const int index = r * kColumns + c;
            const QString& l = names_[static_cast<size_t>(index)];
            // With numbering on, cell 7 reads "7: name"; an empty name shows as "-".
            const QString number = numbered_ ? QStringLiteral("%1: ").arg(index) : QString();
            out += QLatin1Char(' ') + number + (l.isEmpty() ? QStringLiteral("-") : l) +
                   QStringLiteral(" |");
        }
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace sheets
