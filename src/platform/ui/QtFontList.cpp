#include "platform/ui/QtFontList.h"

#include "platform/FaceChoice.h"
#include "platform/TextFont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace qev {

QStringList QtFontList::ScreenFontNames() const
{
    // The substituted names are fonts of this program as much as the installed families.
    return SubstitutedNames() + QFontDatabase::families();
}

QString QtFontList::FamilyFor(const QString& name) const
{
    // The name as written, so that the system's aliases such as "sans-serif" decide which
    // installed font draws it.
    QFont font(name);
    font.setPixelSize(PointsToPixels(9));
    return QFontInfo(font).family();
}

} // namespace qev
