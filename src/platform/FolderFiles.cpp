/*
 * Resolves plain names inside one folder, refusing separators and links that lead out of it, then
 * lists and deletes the normal files found that way. ListNormalFiles runs every entry through
 * FileInFolder and NormalFileExists before sorting, and RemoveNormalFilesIn deletes only what that
 * list returns.
 */
#include "platform/FolderFiles.h"

#include "platform/FileTests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace qev {

namespace {

bool IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    // Any slash, backslash, control character or DEL rules the name out, so it cannot climb out of
    // the folder.
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
}

// The folder a path must resolve into; the folder itself may be reached through links.
QString CanonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

} // namespace

std::optional<QString> FileInFolder(const QString& folder, const QString& name)
{
    if (!IsPlainName(name))
        return std::nullopt;
    const QString path = folder + u'/' + name;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // A link counts as what it points at: that must lie in the folder too.
        const QString target = info.canonicalFilePath();
        // The added slash stops a sibling such as "/a/bc" passing as inside "/a/b"; a dangling
        // link has an empty canonical path and is refused.
        if (target.isEmpty() || !target.startsWith(CanonicalFolder(folder) + u'/'))
            return std::nullopt;
    }
    return path;
}

QStringList ListNormalFiles(const QString& folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const std::optional<QString> path = FileInFolder(folder, name);
        if (path && NormalFileExists(*path))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        // Names equal when case is folded fall back to exact comparison, giving them a fixed
        // order.
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

bool RemoveFile(const QString& path)
{
    QFile::remove(path);
    return !QFileInfo(path).isSymLink() && !QFileInfo::exists(path);
}

void RemoveNormalFilesIn(const QString& folder)
{
    for (const QString& name : ListNormalFiles(folder))
        RemoveFile(folder + u'/' + name);
}

} // namespace qev
