/*
 * Finds the import dialog's start folder from this run's pick, the settings file or the fallbacks,
 * and writes each pick's folder to that file. The settings folder is read through a reference at
 * each call.
 */
#include "tools/PictureFolder.h"

#include "platform/FileReplace.h"

#include <QFile>
#include <QFileInfo>

namespace qev {

namespace {
// A path and its line end; a file far larger than that was not written here.
constexpr qint64 MaxFileBytes = 16 * 1024;

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

PictureFolder::PictureFolder(const QString& settingsFolder, QStringList fallbacks)
    : m_settingsFolder(settingsFolder), m_fallbacks(std::move(fallbacks))
{}

QString PictureFolder::FilePath() const
{
    return m_settingsFolder + QStringLiteral("/qepicdir");
}

QString PictureFolder::StartFolder() const
{
    QString remembered = m_remembered;
    // The file is read only while nothing has been picked this run; a file above MaxFileBytes is
    // ignored, and only its first line counts, trimmed.
    if (remembered.isEmpty() && !m_settingsFolder.isEmpty()) {
        QFile file(FilePath());
        if (file.open(QIODevice::ReadOnly) && file.size() <= MaxFileBytes)
            remembered = QString::fromUtf8(file.readLine(MaxFileBytes)).trimmed();
    }
    if (IsFolder(remembered))
        return remembered;
    for (const QString& folder : m_fallbacks) {
        if (IsFolder(folder))
            return folder;
    }
    return {};
}

void PictureFolder::Remember(const QString& pickedFile)
{
    // The folder is kept in memory before the settings folder is checked, so the pick counts in
    // this run even without one.
    m_remembered = QFileInfo(pickedFile).absolutePath();
    if (m_settingsFolder.isEmpty())
        return;
    ReplaceFile(FilePath(), [&](QIODevice& file) {
        file.write(m_remembered.toUtf8() + QByteArrayLiteral("\r\n"));
        return QString();
    });
}

} // namespace qev
