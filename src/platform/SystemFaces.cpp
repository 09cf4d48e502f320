#include "platform/SystemFaces.h"

#include "platform/BitmapFonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace qev {

namespace {

bool HasUprightBold(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.cbegin(), styles.cend(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::Bold &&
               !QFontDatabase::italic(family, style);
    });
}

} // namespace

const SystemFaces::Family& SystemFaces::Facts(const QString& family) const
{
    const auto known = m_families.constFind(family);
    if (known != m_families.cend())
        return *known;
    Family facts;
    // An installed family's own name is in the list; asking the database for the name turns
    // it through the system's aliases first, which costs more than the whole list. Only a name
    // not listed (an alias, "Family [maker]") is left to that.
    facts.installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive) ||
                      QFontDatabase::hasFamily(family);
    if (facts.installed) {
        facts.boldFace = HasUprightBold(family);
        facts.symbol = QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
        if (!QFontDatabase::isSmoothlyScalable(family))
            facts.bitmapSizes = BitmapPixelSizes(family);
    }
    return *m_families.insert(family, facts);
}

bool SystemFaces::Has(const QString& family) const
{
    return Facts(family).installed;
}

QList<int> SystemFaces::BitmapSizes(const QString& family) const
{
    return Facts(family).bitmapSizes;
}

bool SystemFaces::HasBoldFace(const QString& family) const
{
    return Facts(family).boldFace;
}

bool SystemFaces::IsSymbol(const QString& family) const
{
    return Facts(family).symbol;
}

const SystemFaces& SystemFaces::Installed()
{
    static const SystemFaces installed;
    return installed;
}

} // namespace qev
