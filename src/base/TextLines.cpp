#include "base/TextLines.h"

#include <QFile>
#include <QStringDecoder>

namespace qev {

QStringList ReadTextLines(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(maxBytes);
    QStringList lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder.decode(line);
        lines.append(decoder.hasError() ? QString() : std::move(text));
    }
    // A final line end closes the last line; it does not open another one.
    if (bytes.endsWith('\n'))
        lines.removeLast();
    return lines;
}

} // namespace qev
