#pragma once

#include <QByteArrayView>
#include <QString>

namespace qev {

// The first field of a text file read as a comma-separated record: blanks before it skipped,
// enclosing double quotes removed, ending at the first comma or line end. Only the file's
// first few kilobytes are read. Empty when the file cannot be read or the field holds control
// characters or bytes that are not UTF-8.
QString ReadFirstField(const QString& path);
// The same field of a file's first bytes, as ReadFirstField takes them.
QString FirstFieldOf(QByteArrayView bytes);

} // namespace qev
