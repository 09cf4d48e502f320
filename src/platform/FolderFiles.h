#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qev {

// Files of one folder, by plain names. A name that starts with "." counts as hidden, as
// FileTests says.

// The path of `name` in `folder` when the name is a plain file name there: not empty, neither
// "." nor "..", without "/" or "\" and without control characters, and not a symbolic link
// whose target lies outside the folder (or is missing). Nothing for any other name. "*" and
// "?" are ordinary characters.
std::optional<QString> FileInFolder(const QString& folder, const QString& name);

// The names of the normal (not hidden) files in the folder that FileInFolder accepts, sorted
// by name without regard to letter case (then with it). Folders are not listed. Empty when the
// folder cannot be read.
QStringList ListNormalFiles(const QString& folder);

// Deletes one file; false when it is still there.
bool RemoveFile(const QString& path);

// Deletes every normal file directly in the folder; folders inside it and hidden files stay.
// Files that cannot be deleted are left.
void RemoveNormalFilesIn(const QString& folder);

} // namespace qev
