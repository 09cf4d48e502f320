#pragma once

#include <QByteArray>
#include <QString>

#include <sys/un.h>

#include <optional>

namespace qev {

// The private folder that holds the key-command sockets of this user's windows:
// $XDG_RUNTIME_DIR/pellwick when that variable names an absolute folder, else
// /tmp/pellwick-<uid>. With `create`, a missing folder is made with mode 0700. Nothing when the
// folder is missing, is not a real folder (a link, say), belongs to someone else or is open to
// others: then no socket of ours is put in it or trusted from it.
std::optional<QString> ChannelFolder(bool create);

// Something is at the channel folder's place but it is not safe to use (see ChannelFolder).
bool ChannelFolderIsUnsafe();

// The channel folder's path, whether or not it exists or is safe (for messages).
QString ChannelFolderPath();

// The Unix socket address of a path, or nothing when the path is too long for one.
std::optional<sockaddr_un> SocketAddressOf(const QByteArray& path);

// The socket name of a window title: the first 32 hex digits of the SHA-256 of its UTF-8 bytes.
QString ChannelNameFor(const QString& title);

} // namespace qev
