#pragma once

#include <QString>

namespace qev {

// File-system tests as the editor uses them. A name starting with "." counts as hidden and,
// like a folder, is not a normal file.

// A normal (not hidden) file exists at the path.
bool NormalFileExists(const QString& path);
// A folder exists at the path.
bool FolderExists(const QString& path);
// Anything (file or folder, hidden or not) exists at the path.
bool AnythingExists(const QString& path);
// Creates one folder whose parent exists; true when the folder exists afterwards.
bool MakeFolder(const QString& path);

} // namespace qev
