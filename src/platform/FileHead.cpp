/*
 * Reads a bounded head of a file, and takes a text file's first field from that head.
 */
#include "platform/FileHead.h"

#include "base/FirstField.h"

#include <QFile>

namespace qev {

std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(maxBytes);
}

QString ReadFirstField(const QString& path)
{
    // A file that cannot be opened is handed on as no bytes.
    return FirstFieldOf(ReadFileHead(path, MaxFirstFieldBytes).value_or(QByteArray()));
}

} // namespace qev
