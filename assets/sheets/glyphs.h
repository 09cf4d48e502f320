// Text drawn as outlines so it can be centred on its visible shape, filled,
// haloed and emboldened the same way on tiles and on overlays.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace sheets {

// IPA Gothic at a pixel size, without falling back to other fonts.
QFont gothic(double pixelSize);

struct TextStyle
{
    QColor fill;
    QColor halo;          // invalid: no halo
    double haloWidth = 0; // halo stroke width around the glyphs
    double embolden = 0;  // extra stroke in the fill colour to thicken strokes
};

// Draws `text` so the centre of its ink box lies at `centre`.
void drawText(QPainter& p, const QString& text, const QFont& font, QPointF centre,
              const TextStyle& style);

// Draws `text` squeezed or stretched so its ink box has width `width` (or
// less, if the natural width is smaller and `stretch` is false).
void drawTextFit(QPainter& p, const QString& text, const QFont& font, QPointF centre, double width,
                 const TextStyle& style, bool stretch = false);

// Draws small text (up to about 13 px) from the font's hinted, unsmoothed
// glyphs, which stay crisp where outlines would blur. The ink box is centred
// on `centre` at whole pixels; `bold` doubles each stroke one pixel right; `stretch` narrows
// (below 100) the letters in percent of their width, still without smoothing.
// Use it with a painter that is only translated by whole pixels.
void drawCrispText(QPainter& p, const QString& text, int pixelSize, QPointF centre,
                   const QColor& colour, bool bold = false, int stretch = 100);

} // namespace sheets
