/*
 * Fills a SystemFolders from the running executable, the home folder, the XDG config variable,
 * Qt's standard locations and PATH. Every folder is stripped of trailing slashes, except that
 * driveRoot is given exactly one.
 */
#include "platform/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qev {

namespace {

// A lone "/" is kept, so the root folder stays a path.
QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

SystemFolders SystemFolders::FromEnvironment()
{
    SystemFolders folders;
    folders.programFolder = WithoutTrailingSlash(QCoreApplication::applicationDirPath());
    folders.executableName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString home = WithoutTrailingSlash(QDir::homePath());
    // Stripping leaves "/" for a root home, so testing the end avoids writing "//".
    folders.driveRoot = home.endsWith(u'/') ? home : home + u'/';
    const QString xdgConfig = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
    folders.appDataFolder = QDir::isAbsolutePath(xdgConfig)
                                ? WithoutTrailingSlash(xdgConfig)
                                : QDir(home).filePath(QStringLiteral(".config"));
    folders.desktopFolder =
        WithoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    folders.picturesFolder =
        WithoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // Empty entries are dropped: "/a::/b" gives /a and /b.
    folders.executableSearchPath =
        qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return folders;
}

} // namespace qev
