#pragma once

#include <QString>

namespace qev {

// The first field of a text file read as a comma-separated record: blanks before it skipped,
// enclosing double quotes removed, ending at the first comma or line end. Only the file's
// first few kilobytes are read. Empty when the file cannot be read or the field holds control
// characters or bytes that are not UTF-8.
QString ReadFirstField(const QString& path);

} // namespace qev
