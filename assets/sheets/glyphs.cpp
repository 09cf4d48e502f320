/*
 * Draws text for the sheets in two ways: as filled outlines centred on their ink box, with
 * optional halo and emboldening, or as hinted, unsmoothed glyphs placed at whole pixels for small
 * sizes. drawText and drawTextFit both turn the text into a path, move or scale it from its
 * bounding box, and hand it to paintPath, which layers halo, thickening stroke and fill.
 * drawCrispText instead measures the tight ink box and draws with the painter's own text drawing.
 */
#include "glyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace sheets {

namespace {

QFont ipa(const char* family, double pixelSize)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(qRound(pixelSize));
    // Font merging is off, so glyphs missing from this family are not taken from other fonts.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void paintPath(QPainter& p, const QPainterPath& path, const TextStyle& style)
{
    p.save();
    // The halo is widened by `embolden` so it still shows around strokes the emboldening thickens;
    // each later layer covers the earlier one.
    if (style.halo.isValid() && style.haloWidth > 0) {
        p.strokePath(path, QPen(style.halo, style.haloWidth + style.embolden, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
    }
    if (style.embolden > 0) {
        p.strokePath(path,
                     QPen(style.fill, style.embolden, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.fillPath(path, style.fill);
    p.restore();
}

} // namespace

QFont gothic(double pixelSize)
{
    return ipa("IPAGothic", pixelSize);
}

void drawText(QPainter& p, const QString& text, const QFont& font, QPointF centre,
              const TextStyle& style)
{
    QPainterPath path;
    // addText puts the baseline at y = 0, so the ink box's centre, not the origin, is moved onto
    // `centre`.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    paintPath(p, path, style);
}

void drawTextFit(QPainter& p, const QString& text, const QFont& font, QPointF centre, double width,
                 const TextStyle& style, bool stretch)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // An ink box 40 px wide fitted to 30 gives sx = 0.75; fitted to 60 it stays 1.0 unless
    // `stretch` is set.
    double sx = width / box.width();
    if (!stretch && sx > 1.0) {
        sx = 1.0;
    }
    // Read right to left: the ink box centre goes to the origin, x is scaled, then the result is
    // moved to `centre`; only the width changes.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(sx, 1.0);
    t.translate(-box.center().x(), -box.center().y());
    paintPath(p, t.map(path), style);
}

void drawCrispText(QPainter& p, const QString& text, int pixelSize, QPointF centre,
                   const QColor& colour, bool bold, int stretch)
{
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(pixelSize);
    f.setStretch(stretch);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    const QRect ink = QFontMetrics(f).tightBoundingRect(text);
    // Bold text is one pixel wider, so that pixel is counted before centring.
    const int width = ink.width() + (bold ? 1 : 0);
    // drawText places the baseline origin, so the ink box's offset from that origin is subtracted
    // to land the ink box at whole pixels around `centre`.
    const int x = qRound(centre.x() - width / 2.0) - ink.left();
    const int y = qRound(centre.y() - ink.height() / 2.0) - ink.top();
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(x, y, text);
    if (bold) {
        p.drawText(x + 1, y, text);
    }
    p.restore();
}

} // namespace sheets
