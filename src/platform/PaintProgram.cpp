/*
 * Searches the given folders for the first installed paint program from a fixed preference list.
 */
#include "platform/PaintProgram.h"

#include <QStandardPaths>

namespace qev {

QStringList PaintProgramNames()
{
    return {QStringLiteral("kolourpaint"), QStringLiteral("pinta"), QStringLiteral("mtpaint"),
            QStringLiteral("gimp")};
}

QString FindPaintProgram(const QStringList& searchPath)
{
    if (searchPath.isEmpty())
        return {}; // findExecutable would fall back on PATH
    // Names are tried in preference order, and for each name the folders in searchPath order.
    for (const QString& name : PaintProgramNames()) {
        const QString found = QStandardPaths::findExecutable(name, searchPath);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace qev
