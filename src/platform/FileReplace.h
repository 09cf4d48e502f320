#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace qev {

// How writing a file in place of another ended.
struct FileWriteResult
{
    enum class Failure
    {
        None,
        NameTooLong,   // the name (or the whole path) is longer than the file system allows
        FolderMissing, // the folder to write in does not exist
        NoSpace,       // the disk, the quota or the file-size limit is full
        ReadOnly,      // the file system is mounted read-only
        NoPermission,  // the folder or the file may not be written
        IsFolder,      // a folder has the name
        FileReadOnly,  // the file to replace is read-only
        Other,
    };

    Failure failure = Failure::None;
    QString reason; // the system's own words for what failed, empty on success

    bool Ok() const { return failure == Failure::None; }
};

// Writes a new file in place of `path`. `write` fills the file and returns an empty text, or
// why it could not. The bytes go to a hidden temporary file in the same folder whose name is
// short and does not depend on `path` (so any name the folder allows can be replaced), reach
// the disk, and only then is that file renamed over `path`. After a failure at any step the
// temporary file is removed and a file that was at `path` is left as it was; a process killed
// part-way leaves only hidden temporary files, which RemoveWriteLeftovers settles later (it
// runs on the folder before each write, too). A new file keeps the permissions a replaced one
// had. A file that is read-only (no write permission
// for this user, or none for anybody, which the administrator is held to as well) is not
// replaced: renaming over it would go around its permissions.
FileWriteResult ReplaceFile(const QString& path, const std::function<QString(QIODevice&)>& write);

// Creates the folder and any missing folders above it, as `mkdir -p` does.
FileWriteResult MakeFolderPath(const QString& folder);

// Settles the temporary files that writes killed part-way left in the folder. A complete one
// whose file is missing (a rename cut off half-way, as on file systems that delete the old file
// first) is the only copy and takes the file's name; the others are deleted. A temporary file
// that a running write (of this or another process) still holds is left alone.
void RemoveWriteLeftovers(const QString& folder);

// Whether a file name is one of ReplaceFile's temporary names (the file or its name record).
bool IsWriteLeftoverName(const QString& name);

// Why a file in `folder` could not be written, as a sentence for the user.
QString WriteFailureText(const FileWriteResult& result, const QString& folder);

} // namespace qev
