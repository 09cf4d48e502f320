#pragma once

// Helpers for tests of the key-command channel over real sockets: a private runtime folder and
// ways to make its channel folder unsafe, a raw client that speaks the wire format byte by byte,
// a raw listener that never answers, and a sender running on a thread of its own while the
// test's event loop serves the listener.

#include "platform/KeyFrameSender.h"

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace qev::test {

// Points XDG_RUNTIME_DIR at a fresh folder for as long as it lives, so that each test has a
// channel folder of its own. Make it before anything touches the channel.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder()
        : m_hadOld(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), m_old(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }
    ~PrivateRuntimeFolder()
    {
        if (m_hadOld)
            qputenv("XDG_RUNTIME_DIR", m_old);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

    bool IsValid() const { return m_dir.isValid(); }
    QString Path() const { return m_dir.path(); }
    // Where the channel folder goes.
    QString ChannelFolderPath() const { return m_dir.path() + QStringLiteral("/pellwick"); }

private:
    bool m_hadOld;
    QByteArray m_old;
    QTemporaryDir m_dir;
};

// The user that owns what "belongs to someone else" in these tests.
inline constexpr uid_t OtherUser = 65534;

// Ways in which a channel folder is unsafe to use.
enum class UnsafeFolder
{
    Mode,       // open to the group or to others (the mode given)
    Link,       // a symbolic link to a private folder of ours
    PlainFile,  // not a folder at all
    OtherOwner, // owned by OtherUser (needs root)
};

// Turns the channel folder, made private beforehand, into an unsafe one of the given kind. A
// link still leads to the real folder and to everything in it.
inline bool MakeChannelFolderUnsafe(const PrivateRuntimeFolder& runtime, UnsafeFolder kind,
                                    mode_t mode = 0)
{
    const QByteArray folder = QFile::encodeName(runtime.ChannelFolderPath());
    switch (kind) {
    case UnsafeFolder::Mode:
        return ::chmod(folder.constData(), mode) == 0;
    case UnsafeFolder::Link: {
        const QByteArray real = QFile::encodeName(runtime.Path() + QStringLiteral("/real"));
        return ::rename(folder.constData(), real.constData()) == 0 &&
               ::symlink(real.constData(), folder.constData()) == 0;
    }
    case UnsafeFolder::PlainFile: {
        QDir(runtime.ChannelFolderPath()).removeRecursively();
        QFile file(runtime.ChannelFolderPath());
        return file.open(QIODevice::WriteOnly);
    }
    case UnsafeFolder::OtherOwner:
        return ::chown(folder.constData(), OtherUser, OtherUser) == 0;
    }
    return false;
}

// A frame in the wire format, laid out here by hand rather than by the codec under test.
inline QByteArray WireFrame(quint32 dwData, const QByteArray& bytes)
{
    QByteArray out;
    const auto put = [&out](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    put(dwData);
    put(quint32(bytes.size()));
    return out + bytes;
}

inline bool FillAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

// A raw client connection. Every call returns at once, so the listener in the same thread runs
// in between (wait with QTRY_*).
class RawPeer
{
public:
    explicit RawPeer(const QString& socketPath)
    {
        sockaddr_un address;
        if (!FillAddress(socketPath, address))
            return;
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            Close();
        else
            ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    }
    ~RawPeer() { Close(); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool Connected() const { return m_fd >= 0; }

    bool Write(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (m_fd >= 0 && done < bytes.size()) {
            const ssize_t n =
                ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n > 0)
                done += n;
            else if (n < 0 && errno == EAGAIN)
                ::poll(nullptr, 0, 1);
            else if (!(n < 0 && errno == EINTR))
                return false;
        }
        return done == bytes.size();
    }

    // Whole answers received so far.
    int Answers()
    {
        Pump();
        return int(m_received.size() / 4);
    }
    // The bytes received so far.
    QByteArray Received()
    {
        Pump();
        return m_received;
    }
    // True once the listener has closed the connection.
    bool ClosedByListener()
    {
        Pump();
        return m_ended;
    }

    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    void Pump()
    {
        char buffer[4096];
        while (m_fd >= 0 && !m_ended) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n > 0)
                m_received.append(buffer, n);
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                m_ended = true;
            else if (errno == EAGAIN)
                return;
        }
    }

    int m_fd = -1;
    QByteArray m_received;
    bool m_ended = false;
};

// A socket bound and listening at the path that nobody ever accepts on: connections queue up
// and no answer comes. Closing it leaves the file behind, as an ended window would.
class SilentListener
{
public:
    explicit SilentListener(const QString& path)
    {
        sockaddr_un address;
        if (!FillAddress(path, address))
            return;
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_fd, 8) != 0)
            Close();
    }
    ~SilentListener() { Close(); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    bool IsValid() const { return m_fd >= 0; }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Runs a job on a thread of its own; the test's thread keeps serving its event loop and waits
// with QTRY_VERIFY(job.Done()). The destructor waits for the job.
class Background
{
public:
    explicit Background(std::function<void()> job)
        : m_thread(QThread::create([this, job = std::move(job)] {
              job();
              m_done = true;
          }))
    {
        m_thread->start();
    }
    ~Background() { m_thread->wait(); }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool Done() const { return m_done; }

private:
    std::atomic<bool> m_done = false;
    std::unique_ptr<QThread> m_thread;
};

// Runs a nested event loop for a while, as a question to the user would.
inline void Pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Sends from another thread while this one serves the listener.
inline SendResult SendFromThread(const QString& title, const KeyFrame& frame, int timeoutMs = -1)
{
    SendResult result = SendResult::Failed;
    Background sender([&] { result = SendKeyFrame(title, frame, timeoutMs); });
    if (!QTest::qWaitFor([&] { return sender.Done(); }, 20000))
        qFatal("the sender is stuck");
    return result;
}

} // namespace qev::test
