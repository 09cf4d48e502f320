#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace qev {

// The lines of a small UTF-8 text, without their line ends ("\n" or "\r\n"); a final line end
// closes the last line and opens no other. A line that is not valid UTF-8 comes back empty.
QStringList TextLinesOf(QByteArrayView bytes);

} // namespace qev
