#include "platform/FileReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace qev {

namespace {

const QString LeftoverPrefix = QStringLiteral(".qev-");
const QString LeftoverSuffix = QStringLiteral(".part");
// Beside a complete temporary file, just before it is renamed, lies a record of the name it is
// about to take: a rename that a file system carries out as a delete and a rename, cut off
// between the two, leaves the temporary file as the only copy, and the record tells which
// file it is.
const QString RecordSuffix = QStringLiteral(".name");
constexpr qsizetype LongestFileName = 255;
constexpr int RandomLetters = 8;
// A leftover on a file system without file locks is removed once it is this old: no write
// takes that long.
constexpr time_t UnlockableLeftoverAge = 10 * 60;

// Collects what is written and hands it to the file in large blocks; remembers the system's
// error of the first block that failed.
class BlockWriter : public QIODevice
{
public:
    explicit BlockWriter(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    // Writes what is still held; false after any failure.
    bool Flush()
    {
        const char* data = m_pending.constData();
        qsizetype left = m_pending.size();
        while (left > 0 && m_errno == 0) {
            const ssize_t written = ::write(m_fd, data, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                m_errno = written < 0 ? errno : ENOSPC;
                break;
            }
            data += written;
            left -= written;
        }
        m_pending.clear();
        return m_errno == 0;
    }

    int Error() const { return m_errno; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_errno != 0)
            return -1;
        m_pending.append(data, size);
        if (m_pending.size() >= BlockBytes && !Flush())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype BlockBytes = 256 * 1024;
    int m_fd;
    int m_errno = 0;
    QByteArray m_pending;
};

FileWriteResult::Failure FailureOf(int error)
{
    using Failure = FileWriteResult::Failure;
    switch (error) {
    case ENAMETOOLONG:
        return Failure::NameTooLong;
    case ENOENT:
    case ENOTDIR:
        return Failure::FolderMissing;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Failure::NoSpace;
    case EROFS:
        return Failure::ReadOnly;
    case EACCES:
    case EPERM:
        return Failure::NoPermission;
    case EISDIR:
        return Failure::IsFolder;
    default:
        return Failure::Other;
    }
}

FileWriteResult Failed(int error)
{
    return {FailureOf(error), QString::fromLocal8Bit(std::strerror(error))};
}

// The record that belongs to a temporary file's path.
QByteArray RecordPathOf(const QByteArray& temporaryPath)
{
    return temporaryPath.chopped(LeftoverSuffix.size()) + RecordSuffix.toLatin1();
}

// A name that stays in its folder: not empty, no folder part, not "." or "..".
bool IsPlainFileName(const QByteArray& name)
{
    return !name.isEmpty() && name.size() <= LongestFileName && !name.contains('/') &&
           !name.contains('\0') && name != "." && name != "..";
}

// Writes the record of the name a temporary file is about to take and makes it reach the disk;
// false with errno set when it could not.
bool WriteRecord(const QByteArray& recordPath, const QByteArray& name)
{
    const int fd =
        ::open(recordPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    BlockWriter device(fd);
    device.write(name);
    bool ok = device.Flush();
    int error = device.Error();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    ::close(fd);
    if (!ok) {
        ::unlink(recordPath.constData());
        errno = error;
    }
    return ok;
}

// The name a record holds, or nothing when it is missing, unreadable or names no plain file.
QByteArray ReadRecord(const QByteArray& recordPath)
{
    const int fd = ::open(recordPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {};
    QByteArray name(LongestFileName + 1, Qt::Uninitialized);
    struct stat opened
    {};
    ssize_t got = -1;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        do
            got = ::read(fd, name.data(), size_t(name.size()));
        while (got < 0 && errno == EINTR);
    }
    ::close(fd);
    if (got <= 0 || got > LongestFileName)
        return {};
    name.truncate(got);
    return IsPlainFileName(name) ? name : QByteArray();
}

void SyncFolder(const QString& folder)
{
    const int folderFd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

bool HasLetters(QStringView letters)
{
    return letters.size() == RandomLetters &&
           std::all_of(letters.begin(), letters.end(),
                       [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); });
}

// Whether the name is a temporary file's name (".part") or a record's (".name").
bool IsLeftoverWithSuffix(const QString& name, const QString& suffix)
{
    return name.size() == LeftoverPrefix.size() + RandomLetters + suffix.size() &&
           name.startsWith(LeftoverPrefix) && name.endsWith(suffix) &&
           HasLetters(QStringView(name).mid(LeftoverPrefix.size(), RandomLetters));
}

// A temporary file that no write holds any more: a complete one whose record names a file
// that is missing takes that name, as the cut-off write meant; any other is removed. The
// record goes either way.
void SettleAbandoned(const QString& folder, const QByteArray& path)
{
    const QByteArray record = RecordPathOf(path);
    const QByteArray name = ReadRecord(record);
    bool finished = false;
    if (!name.isEmpty()) {
        const QByteArray target = QFile::encodeName(folder) + '/' + name;
        struct stat existing
        {};
        if (::lstat(target.constData(), &existing) != 0 && errno == ENOENT &&
            !IsWriteLeftoverName(QFile::decodeName(name)))
            finished = ::rename(path.constData(), target.constData()) == 0;
    }
    if (finished)
        SyncFolder(folder);
    else
        ::unlink(path.constData());
    ::unlink(record.constData());
}

QString RandomLeftoverName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = LeftoverPrefix;
    for (int i = 0; i < RandomLetters; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return name + LeftoverSuffix;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates and locks a new temporary file in the folder; its descriptor, or -1 with errno set.
int CreateTemporary(const QString& folder, QByteArray& temporaryPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = QFile::encodeName(folder + u'/' + RandomLeftoverName());
        const int fd =
            ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // The lock tells RemoveWriteLeftovers that this file is being written. A clean-up
        // that removed the file before it was locked shows as a path that names another file.
        ::flock(fd, LOCK_EX);
        struct stat opened
        {};
        struct stat named
        {};
        if (::fstat(fd, &opened) == 0 && ::lstat(temporaryPath.constData(), &named) == 0 &&
            SameFile(opened, named))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// A file made read-only by its owner: no write permission for anybody, or none for this user.
bool IsReadOnlyFile(const QByteArray& path, const struct stat& file)
{
    return S_ISREG(file.st_mode) && ((file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                                     ::access(path.constData(), W_OK) != 0);
}

} // namespace

FileWriteResult ReplaceFile(const QString& path, const std::function<QString(QIODevice&)>& write)
{
    const QString folder = QFileInfo(path).path();
    const QByteArray target = QFile::encodeName(path);
    RemoveWriteLeftovers(folder);
    struct stat existing
    {};
    if (::stat(target.constData(), &existing) == 0 && IsReadOnlyFile(target, existing))
        return {FileWriteResult::Failure::FileReadOnly,
                QString::fromLocal8Bit(std::strerror(EACCES))};
    QByteArray temporary;
    const int fd = CreateTemporary(folder, temporary);
    if (fd < 0)
        return Failed(errno);

    int error = 0;
    QString writerError;
    struct stat replaced
    {};
    if (::stat(target.constData(), &replaced) == 0 && S_ISREG(replaced.st_mode))
        ::fchmod(fd, replaced.st_mode & 07777);
    {
        BlockWriter device(fd);
        writerError = write(device);
        if (!device.Flush() || device.Error() != 0)
            error = device.Error();
    }
    if (error == 0 && writerError.isEmpty() && ::fsync(fd) != 0)
        error = errno;
    const QByteArray record = RecordPathOf(temporary);
    if (error == 0 && writerError.isEmpty() &&
        !WriteRecord(record, QFile::encodeName(QFileInfo(path).fileName())))
        error = errno;
    // Renamed while still open and locked, so that no clean-up takes it in between.
    if (error == 0 && writerError.isEmpty() &&
        ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    const bool renamed = error == 0 && writerError.isEmpty();
    ::close(fd);
    if (!renamed) {
        ::unlink(temporary.constData());
        ::unlink(record.constData());
        if (error != 0)
            return Failed(error);
        return {FileWriteResult::Failure::Other, writerError};
    }
    // The record is of no more use once the file has its name; both changes reach the disk
    // with the folder, in the order they were made.
    ::unlink(record.constData());
    SyncFolder(folder);
    return {};
}

FileWriteResult MakeFolderPath(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    struct stat existing
    {};
    if (::stat(QFile::encodeName(clean).constData(), &existing) == 0)
        return S_ISDIR(existing.st_mode) ? FileWriteResult{} : Failed(ENOTDIR);
    const QString parent = QFileInfo(clean).path();
    if (parent != clean) {
        const FileWriteResult above = MakeFolderPath(parent);
        if (!above.Ok())
            return above;
    }
    if (::mkdir(QFile::encodeName(clean).constData(), 0777) != 0 && errno != EEXIST)
        return Failed(errno);
    return {};
}

bool IsWriteLeftoverName(const QString& name)
{
    return IsLeftoverWithSuffix(name, LeftoverSuffix) || IsLeftoverWithSuffix(name, RecordSuffix);
}

void RemoveWriteLeftovers(const QString& folder)
{
    const QStringList names =
        QDir(folder).entryList({LeftoverPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsLeftoverWithSuffix(name, LeftoverSuffix))
            continue;
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened
        {};
        struct stat named
        {};
        const bool same = ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
                          SameFile(opened, named) && S_ISREG(opened.st_mode);
        bool abandoned = false;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            abandoned = true;
        else if (errno != EWOULDBLOCK)
            abandoned = std::time(nullptr) - opened.st_mtime > UnlockableLeftoverAge;
        if (same && abandoned)
            SettleAbandoned(folder, path);
        ::close(fd);
    }
    // A record without its temporary file is what a finished write had no time to remove.
    for (const QString& name : names) {
        if (!IsLeftoverWithSuffix(name, RecordSuffix))
            continue;
        const QByteArray record = QFile::encodeName(folder + u'/' + name);
        const QByteArray temporary =
            record.chopped(RecordSuffix.size()) + LeftoverSuffix.toLatin1();
        struct stat existing
        {};
        if (::lstat(temporary.constData(), &existing) != 0 && errno == ENOENT)
            ::unlink(record.constData());
    }
}

QString WriteFailureText(const FileWriteResult& result, const QString& folder)
{
    using Failure = FileWriteResult::Failure;
    const QString shown = QDir::toNativeSeparators(folder);
    switch (result.failure) {
    case Failure::None:
        return {};
    case Failure::NameTooLong:
        return QStringLiteral("ファイル名が長すぎます。このフォルダのファイルシステムに置ける"
                              "長さを超えています。短い名前にしてください。");
    case Failure::FolderMissing:
        return QStringLiteral("フォルダ「%1」がありません。").arg(shown);
    case Failure::NoSpace:
        return QStringLiteral("ディスクの空きが足りません。");
    case Failure::ReadOnly:
        return QStringLiteral("フォルダ「%1」は読み取り専用です。").arg(shown);
    case Failure::NoPermission:
        return QStringLiteral("フォルダ「%1」に書き込む権限がありません。").arg(shown);
    case Failure::IsFolder:
        return QStringLiteral("同じ名前のフォルダがあります。");
    case Failure::FileReadOnly:
        return QStringLiteral(
            "同じ名前のファイルが読み取り専用になっているため、上書きできません。");
    case Failure::Other:
        break;
    }
    return QStringLiteral("フォルダ「%1」に書き込めませんでした（%2）。").arg(shown, result.reason);
}

} // namespace qev
