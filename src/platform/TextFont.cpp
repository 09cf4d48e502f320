#include "platform/TextFont.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qev {

int PointsToPixels(double points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

QString InstalledFamily(const QString& family)
{
    // Naming the installed font directly spares the font lookup a failed search.
    if (family == fonts::Gothic)
        return QStringLiteral("IPAGothic");
    if (family == fonts::PGothic)
        return QStringLiteral("IPAPGothic");
    if (family == fonts::Mincho)
        return QStringLiteral("IPAMincho");
    return family;
}

QFont MakeFont(const TextFont& font)
{
    QFont f(InstalledFamily(font.family));
    f.setPixelSize(std::max(1, PointsToPixels(font.points)));
    f.setBold(font.bold);
    return f;
}

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(
        fonts::Gothic, QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")});
    QFont::insertSubstitutions(
        fonts::PGothic, QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(
        fonts::Mincho, QStringList{QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho")});
}

} // namespace qev
