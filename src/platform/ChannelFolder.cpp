/*
 * Finds the per-user folder for key-command sockets, decides whether it may be used, and turns
 * window titles into socket names and paths into socket addresses. A folder is accepted only when
 * lstat shows a real directory owned by this user with no group or other permission bits.
 */
#include "platform/ChannelFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qev {

QString ChannelFolderPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return runtime + QStringLiteral("/pellwick");
    return QStringLiteral("/tmp/pellwick-%1").arg(getuid());
}

namespace {

bool IsPrivateFolder(const QByteArray& path)
{
    struct stat info
    {};
    if (lstat(path.constData(), &info) != 0)
        return false;
    // lstat does not follow a link; mode 0700 passes, 0755 fails.
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

} // namespace

std::optional<QString> ChannelFolder(bool create)
{
    const QString folder = ChannelFolderPath();
    const QByteArray native = QFile::encodeName(folder);
    // An existing folder is not an error here: the check below decides.
    if (create && mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!IsPrivateFolder(native))
        return std::nullopt;
    return folder;
}

bool ChannelFolderIsUnsafe()
{
    const QByteArray native = QFile::encodeName(ChannelFolderPath());
    struct stat info
    {};
    return lstat(native.constData(), &info) == 0 && !IsPrivateFolder(native);
}

std::optional<sockaddr_un> SocketAddressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // >= keeps one zero byte after the path, from the zeroed address.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

QString ChannelNameFor(const QString& title)
{
    const QByteArray digest = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256);
    // 32 hex digits are the first 16 bytes of the digest, keeping socket paths short.
    return QString::fromLatin1(digest.toHex().left(32));
}

} // namespace qev
