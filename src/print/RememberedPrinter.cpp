#include "print/RememberedPrinter.h"

#include "platform/FileHead.h"
#include "platform/FileReplace.h"
#include "platform/FileTests.h"

#include <QFileInfo>

namespace qev {

namespace {
// A printer's name and four line ends; a file far larger than that was not written here.
constexpr qint64 MaxFileBytes = 4096;
} // namespace

RememberedPrinter::RememberedPrinter(const QString& settingsFolder, const QString& executableName)
    : m_path(settingsFolder + QStringLiteral("/qeprt") + executableName)
{}

QString RememberedPrinter::Read() const
{
    if (!NormalFileExists(m_path) || QFileInfo(m_path).size() > MaxFileBytes)
        return {};
    return ReadFirstField(m_path);
}

FileWriteResult RememberedPrinter::Write(const QString& name) const
{
    return ReplaceFile(m_path, [&](QIODevice& file) {
        file.write(name.toUtf8() + QByteArrayLiteral("\r\n\r\n\r\n\r\n\r\n"));
        return QString();
    });
}

} // namespace qev
