#pragma once

#include <QString>
#include <QStringList>

namespace qev {

// The command line the program was started with, as one text: the arguments after the
// program's name joined by single blanks. Empty for a start by the user; "torka" exactly when
// the sibling ♪トゥルカ started it; any other text for a start by another sibling.
QString CommandLineText(const QStringList& arguments);

// The arguments of a process as given to main(), the program's name first, before anything
// has taken options out of them.
QStringList ArgumentsOf(int argc, char* const* argv);

// Torka mode: the command line is exactly "torka" (case and blanks count).
bool IsTorkaMode(const QString& commandLine);

} // namespace qev
