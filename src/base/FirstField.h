#pragma once

#include <QByteArrayView>
#include <QString>

namespace qev {

// The files read as one field hold one path or one name; their first MaxFirstFieldBytes bytes
// are all that counts, and a caller need read no more.
inline constexpr qsizetype MaxFirstFieldBytes = 4096;

// The first field of a text file's bytes read as a comma-separated record: blanks before it
// skipped, enclosing double quotes removed, ending at the first comma or line end, within the
// first MaxFirstFieldBytes bytes. Empty when the field holds control characters or bytes that
// are not UTF-8.
QString FirstFieldOf(QByteArrayView bytes);

} // namespace qev
