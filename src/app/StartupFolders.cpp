/*
 * Works out the settings and data folders at start-up and creates them when missing.
 */
#include "app/StartupFolders.h"

#include "platform/FileHead.h"
#include "platform/FileTests.h"

#include <QDir>

namespace qev {

QString SettingsFolderFor(const QString& appDataFolder, const QString& programFolder)
{
    // With a program folder "C:/x/qe" the tail is "/qe". A name without a slash, such as "qe",
    // also becomes "/qe".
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

QString DataFolderFor(const QString& driveRoot)
{
    QString root = driveRoot;
    const QString pathFile = driveRoot + QStringLiteral("qepath.txt");
    // The first field of qepath.txt replaces the drive root only when the path it names exists. A
    // relative field is resolved against the drive root.
    if (NormalFileExists(pathFile)) {
        QString field = ReadFirstField(pathFile);
        if (!field.isEmpty() && QDir::isRelativePath(field))
            field = driveRoot + field;
        if (AnythingExists(field))
            root = field;
    }
    // No separator is added, so the folder lies inside the root only when the root ends in a
    // slash.
    return root + QStringLiteral("地図_Data");
}

bool EnsureDataFolder(const QString& dataFolder)
{
    if (!AnythingExists(dataFolder))
        MakeFolder(dataFolder);
    // Returns whether the folder exists afterwards, whether or not MakeFolder ran.
    return FolderExists(dataFolder);
}

} // namespace qev
