#pragma once

#include "base/PictureFont.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace qev {

// How a bold text is drawn.
enum class Emboldening
{
    // With the family's own bold face; in a picture a family without one is drawn in its
    // regular face, because thickening every stroke fills in the gaps inside kanji at the
    // stamps' sizes without anti-aliasing.
    BoldFace,
    // With the bold that the font engine makes by thickening a regular face.
    Synthesised,
    // With the regular face drawn twice, the second time one pixel to the right.
    Overstrike,
};

// A font as the program names it: a family (possibly one of the substituted names below),
// a size in points and a weight.
struct TextFont
{
    QString family;
    double points = 9.0;
    bool bold = false;
    Emboldening emboldening = Emboldening::BoldFace;
};

// Pixel height of a point size on a 96-dots-per-inch screen (9 pt -> 12 px,
// 10 pt -> 13 px, 12 pt -> 16 px). Fonts are sized in pixels so that the layout and every
// stamp are the same on any screen.
int PointsToPixels(double points);

// The QFont for text in the windows (see ChooseFace).
QFont MakeFont(const TextFont& font);

// The font for text drawn into a picture (one device pixel to the pixel), without
// anti-aliasing; an overstruck bold is drawn by the surface, twice.
PictureFont MakePictureFont(const TextFont& font);

// The size of a text drawn into a picture in `font`: its advance and the font's height.
QSize MeasurePictureText(const QString& text, const TextFont& font);

namespace fonts {
inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString Mincho = QStringLiteral("ＭＳ 明朝");
} // namespace fonts

} // namespace qev
