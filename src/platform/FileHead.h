#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qev {

// The first `maxBytes` bytes of the file at `path` (all of a shorter file); nothing when the
// file cannot be opened for reading.
std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes);

// The first field of the text file at `path` (see FirstFieldOf); empty when the file cannot be
// read.
QString ReadFirstField(const QString& path);

} // namespace qev
