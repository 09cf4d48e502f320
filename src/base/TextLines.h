#pragma once

#include <QString>
#include <QStringList>

namespace qev {

// The lines of a small UTF-8 text file, without their line ends ("\n" or "\r\n"). Only the
// first `maxBytes` bytes are read; a line that is not valid UTF-8 comes back empty. Empty when
// the file cannot be read.
QStringList ReadTextLines(const QString& path, qint64 maxBytes);

} // namespace qev
