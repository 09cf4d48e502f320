#include "platform/FaceChoice.h"

#include <algorithm>
#include <optional>

namespace qev {

namespace {

// Japanese text falls back to these, whatever family was named.
QStringList JapaneseFallback()
{
    return {faces::BitmapGothic, faces::Gothic};
}

// The size of a bitmap family to draw `pixels` with, if it has one close enough: the size
// itself, else one pixel more, else one less.
std::optional<int> BitmapSizeFor(const QList<int>& sizes, int pixels)
{
    for (const int size : {pixels, pixels + 1, pixels - 1}) {
        if (sizes.contains(size))
            return size;
    }
    return std::nullopt;
}

} // namespace

QStringList SubstitutedNames()
{
    return {fonts::Gothic, fonts::PGothic, fonts::Mincho};
}

QStringList Substitutes(const QString& name)
{
    if (name == fonts::Gothic)
        return {faces::BitmapGothic, faces::Gothic};
    if (name == fonts::PGothic)
        return {faces::BitmapGothic, faces::PGothic, faces::Gothic};
    if (name == fonts::Mincho)
        return {faces::Mincho};
    return {name};
}

FaceChoice ChooseFace(const TextFont& font, TextPlace place, const FaceCatalogue& catalogue)
{
    FaceChoice choice;
    choice.pixelSize = std::max(1, PointsToPixels(font.points));
    QStringList wanted = Substitutes(font.family) + JapaneseFallback();
    wanted.removeDuplicates();
    for (const QString& family : std::as_const(wanted)) {
        if (!catalogue.Has(family) || catalogue.IsSymbol(family))
            continue;
        const QList<int> sizes = catalogue.BitmapSizes(family);
        if (!sizes.isEmpty()) {
            if (place == TextPlace::Window)
                continue;
            const std::optional<int> size = BitmapSizeFor(sizes, choice.pixelSize);
            if (!size)
                continue;
            if (choice.families.isEmpty())
                choice.pixelSize = *size;
        }
        choice.families.append(family);
    }
    if (choice.families.isEmpty())
        choice.families.append(font.family);

    switch (font.emboldening) {
    case Emboldening::BoldFace:
        // Windows draw anti-aliased, where a thickened face stays readable.
        choice.bold = font.bold && (place == TextPlace::Window ||
                                    catalogue.HasBoldFace(choice.families.constFirst()));
        break;
    case Emboldening::Synthesised:
        choice.bold = font.bold;
        break;
    case Emboldening::Overstrike:
        choice.bold = false;
        break;
    }
    return choice;
}

} // namespace qev
