#include "platform/FileTests.h"

#include <QDir>
#include <QFileInfo>

namespace qev {

namespace {

// An empty path or one with control characters names nothing (a NUL would cut the path short
// on its way to the system).
bool IsUsablePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    for (const QChar c : path) {
        if (c.unicode() < 0x20)
            return false;
    }
    return true;
}

} // namespace

bool NormalFileExists(const QString& path)
{
    if (!IsUsablePath(path))
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.fileName().startsWith(u'.');
}

bool FolderExists(const QString& path)
{
    return IsUsablePath(path) && QFileInfo(path).isDir();
}

bool AnythingExists(const QString& path)
{
    return IsUsablePath(path) && QFileInfo::exists(path);
}

bool MakeFolder(const QString& path)
{
    if (!IsUsablePath(path))
        return false;
    QDir().mkdir(path);
    return FolderExists(path);
}

} // namespace qev
