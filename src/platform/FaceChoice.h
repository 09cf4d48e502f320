#pragma once

#include "platform/TextFont.h"

#include <QList>
#include <QStringList>

namespace qev {

// Families of the installed faces that the program chooses from (constant expressions, so
// that code which runs before main() can use them).
namespace faces {
// A Gothic with hand-made bitmaps at 10, 12, 14, 16 and 24 pixels and a bold face for each
// (Debian's xfonts-efont-unicode and xfonts-efont-unicode-ib), so that kanji keep the gaps
// between their strokes at small sizes, also in bold.
inline constexpr QLatin1String BitmapGothic("Biwidth");
// Scalable faces for the sizes the bitmaps lack (fonts-ipafont-gothic, fonts-ipafont-mincho).
inline constexpr QLatin1String Gothic("IPAGothic");
inline constexpr QLatin1String PGothic("IPAPGothic");
inline constexpr QLatin1String Mincho("IPAMincho");
} // namespace faces

// What the installed fonts offer, as far as the choice of a face needs it.
class FaceCatalogue
{
public:
    virtual ~FaceCatalogue() = default;
    virtual bool Has(const QString& family) const = 0;
    // The pixel sizes of a bitmap family; empty for a scalable one.
    virtual QList<int> BitmapSizes(const QString& family) const = 0;
    // Whether the family has a bold face of its own (upright, weight bold or heavier).
    virtual bool HasBoldFace(const QString& family) const = 0;
    // Whether the family is a symbol font, which is drawn without other families behind it.
    virtual bool IsSymbol(const QString& family) const = 0;
};

// The substituted names ("ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝"), which the windows use
// and the font list offers beside the installed families.
QStringList SubstitutedNames();

// The families a name stands for, in order of preference: a substituted name gives its
// substitutes, any other name itself.
QStringList Substitutes(const QString& name);

// The faces a text is drawn with.
struct FaceChoice
{
    // In order: the first draws every character it has, the next the rest, and so on.
    QStringList families;
    int pixelSize = 0;
    bool bold = false;
};

// Where a text is drawn. Windows draw with scalable faces only: loading a bitmap face costs
// tens of milliseconds at start, and on a scaled screen Qt spaces bitmap glyphs for the scaled
// size but draws them at their own. Pictures (one device pixel to the pixel) draw small text
// with the bitmaps.
enum class TextPlace
{
    Window,
    Picture,
};

// Chooses the faces for a font:
// - the family's substitutes, then the Japanese Gothics, so that Japanese text is drawn in a
//   face that has its glyphs whatever family was named; families that are not installed are
//   left out, and so are symbol fonts, behind which no other family could draw;
// - a bitmap family only in a picture, and where it has the size, else one pixel more, else
//   one less; a bitmap family that comes first sets the pixel size to its own;
// - bold in a picture in the first family's own bold face; a family without one is drawn
//   regular, unless the font asks for synthesised bold. Windows draw bold as asked.
FaceChoice ChooseFace(const TextFont& font, TextPlace place, const FaceCatalogue& catalogue);

} // namespace qev
