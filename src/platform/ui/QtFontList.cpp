#include "platform/ui/QtFontList.h"

#include "platform/TextFont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace qev {

QStringList QtFontList::ScreenFontNames() const
{
    return QFontDatabase::families();
}

QString QtFontList::FamilyFor(const QString& name) const
{
    return QFontInfo(MakeFont({name, 9})).family();
}

} // namespace qev
