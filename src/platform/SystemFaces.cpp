#include "platform/SystemFaces.h"

#include "platform/BitmapFonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace qev {

bool SystemFaces::Has(const QString& family) const
{
    return QFontDatabase::hasFamily(family);
}

QList<int> SystemFaces::BitmapSizes(const QString& family) const
{
    const auto known = m_bitmapSizes.constFind(family);
    if (known != m_bitmapSizes.cend())
        return *known;
    const QList<int> sizes =
        QFontDatabase::isSmoothlyScalable(family) ? QList<int>() : BitmapPixelSizes(family);
    m_bitmapSizes.insert(family, sizes);
    return sizes;
}

bool SystemFaces::HasBoldFace(const QString& family) const
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.cbegin(), styles.cend(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::Bold &&
               !QFontDatabase::italic(family, style);
    });
}

bool SystemFaces::IsSymbol(const QString& family) const
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
}

const SystemFaces& SystemFaces::Installed()
{
    static const SystemFaces installed;
    return installed;
}

} // namespace qev
