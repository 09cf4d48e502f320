#pragma once

#include <QFont>
#include <QString>

namespace qev {

// A font as the program names it: a family (possibly one of the substituted names below),
// a size in points and a weight.
struct TextFont
{
    QString family;
    double points = 9.0;
    bool bold = false;
};

// Pixel height of a point size on a 96-dots-per-inch screen (9 pt -> 12 px,
// 10 pt -> 13 px, 12 pt -> 16 px). Fonts are sized in pixels so that the layout and every
// stamp are the same on any screen.
int PointsToPixels(double points);

// The installed family that stands for one of the substituted names, or the name itself.
QString InstalledFamily(const QString& family);

// The QFont for a TextFont, sized in pixels.
QFont MakeFont(const TextFont& font);

// Registers the font names the windows use ("ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝") as
// substitutes for the installed IPA fonts, so that those names keep working.
void InstallFontSubstitutions();

namespace fonts {
inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString Mincho = QStringLiteral("ＭＳ 明朝");
} // namespace fonts

} // namespace qev
