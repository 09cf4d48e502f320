#include "app/StartupFolders.h"

#include "platform/FileTests.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace qev {

namespace {
// qepath.txt holds one path; anything longer than this is not a path.
constexpr qint64 MaxFieldBytes = 4096;
} // namespace

QString SettingsFolderFor(const QString& appDataFolder, const QString& programFolder)
{
    const qsizetype slash = programFolder.lastIndexOf(u'/');
    const QString tail = slash >= 0 ? programFolder.mid(slash) : u'/' + programFolder;
    return appDataFolder + tail;
}

QString PrepareSettingsFolder(const QString& appDataFolder, const QString& programFolder)
{
    const QString folder = SettingsFolderFor(appDataFolder, programFolder);
    if (!AnythingExists(folder))
        QDir().mkpath(folder);
    return folder;
}

QString ReadFirstField(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the first line counts, quoted or not.
    QString text = QString::fromUtf8(file.read(MaxFieldBytes));
    const auto lineEnd =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    text.truncate(lineEnd - text.cbegin());

    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QString field;
    if (i < text.size() && text[i] == u'"') {
        const qsizetype close = text.indexOf(u'"', i + 1);
        field = text.mid(i + 1, close < 0 ? -1 : close - i - 1);
    } else {
        const qsizetype comma = text.indexOf(u',', i);
        field = text.mid(i, comma < 0 ? -1 : comma - i).trimmed();
    }
    for (const QChar c : field) {
        if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter)
            return {};
    }
    return field;
}

QString DataFolderFor(const QString& driveRoot)
{
    QString root = driveRoot;
    const QString pathFile = driveRoot + QStringLiteral("qepath.txt");
    if (NormalFileExists(pathFile)) {
        QString field = ReadFirstField(pathFile);
        if (!field.isEmpty() && QDir::isRelativePath(field))
            field = driveRoot + field;
        if (AnythingExists(field))
            root = field;
    }
    return root + QStringLiteral("地図_Data");
}

bool EnsureDataFolder(const QString& dataFolder)
{
    if (!AnythingExists(dataFolder))
        MakeFolder(dataFolder);
    return FolderExists(dataFolder);
}

} // namespace qev
