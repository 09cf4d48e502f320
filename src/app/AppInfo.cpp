/*
 * Formats the version bar's text, padding the minor number to two digits.
 */
#include "app/AppInfo.h"

namespace qev {

QString VersionText(int major, int minor)
{
    return QStringLiteral("Ver. %1.%2     ").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

} // namespace qev
