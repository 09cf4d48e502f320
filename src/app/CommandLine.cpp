/*
 * Converts main()'s arguments to Qt strings, joins all but the program's name into one
 * command-line text, and recognises Torka mode by exact match.
 */
#include "app/CommandLine.h"

namespace qev {

QString CommandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(u' ');
}

QStringList ArgumentsOf(int argc, char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

bool IsTorkaMode(const QString& commandLine)
{
    return commandLine == QStringLiteral("torka");
}

} // namespace qev
