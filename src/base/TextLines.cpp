#include "base/TextLines.h"

#include <QStringDecoder>

namespace qev {

QStringList TextLinesOf(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', start);
        QByteArrayView line = bytes.sliced(start, (end < 0 ? bytes.size() : end) - start);
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder.decode(line);
        lines.append(decoder.hasError() ? QString() : std::move(text));
        if (end < 0)
            break;
        start = end + 1;
    }
    // A final line end closes the last line; it does not open another one.
    if (bytes.endsWith('\n'))
        lines.removeLast();
    return lines;
}

} // namespace qev
