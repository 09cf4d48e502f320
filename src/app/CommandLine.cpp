#include "app/CommandLine.h"

namespace qev {

QString CommandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(u' ');
}

bool IsTorkaMode(const QString& commandLine)
{
    return commandLine == QStringLiteral("torka");
}

} // namespace qev
