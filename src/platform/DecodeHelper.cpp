#include "platform/DecodeHelper.h"

#include "base/PictureFacts.h"
#include "base/PictureProtocol.h"
#include "base/PictureReasons.h"
#include "platform/PixelMemory.h"
#include "platform/UnblockedWait.h"
#include "platform/decode/PictureDecoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

extern char** environ;

namespace qev {

namespace {

// Waits for the end of a helper; returns its wait status.
int ReapHelper(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

// Helpers that have replied and been told to end, not yet waited for: their end (the kernel
// taking down their memory, a few milliseconds) is waited for off the path of the picture.
class EndingHelpers
{
public:
    EndingHelpers() = default;
    EndingHelpers(const EndingHelpers&) = delete;
    EndingHelpers& operator=(const EndingHelpers&) = delete;
    ~EndingHelpers()
    {
        for (const pid_t pid : m_pids)
            ReapHelper(pid);
    }

    void Add(pid_t pid)
    {
        const std::lock_guard lock(m_lock);
        m_pids.push_back(pid);
    }

    // Waits for those that have ended by now.
    void ReapEnded()
    {
        const std::lock_guard lock(m_lock);
        std::erase_if(m_pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    }

private:
    std::mutex m_lock;
    std::vector<pid_t> m_pids;
};

namespace {

using Clock = std::chrono::steady_clock;

// How long a picture is waited for before the window goes on while it is: less than a frame.
constexpr std::chrono::milliseconds QuickWait{8};

// Closes a descriptor when it goes.
class OwnedFd
{
public:
    explicit OwnedFd(int fd = -1) : m_fd(fd) {}
    ~OwnedFd() { Reset(); }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;

    int Get() const { return m_fd; }
    void Reset(int fd = -1)
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Starts the helper with these arguments, `input` as its standard input, `output` as its
// standard output and, unless it is -1, `pixels` as its PixelDescriptor; every other descriptor
// of the editor stays closed to it. Returns its process id, or -1.
pid_t Spawn(const QString& program, const QList<QByteArray>& arguments, int input, int output,
            int pixels = -1)
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<char*> argv{const_cast<char*>(path.constData())};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // A descriptor put where it already is would keep its close-on-exec flag: a copy goes there.
    OwnedFd moved(pixels == PixelDescriptor ? fcntl(pixels, F_DUPFD_CLOEXEC, PixelDescriptor + 1)
                                            : -1);
    if (pixels >= 0)
        posix_spawn_file_actions_adddup2(&actions, moved.Get() >= 0 ? moved.Get() : pixels,
                                         PixelDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&actions,
                                             pixels >= 0 ? PixelDescriptor + 1 : STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigfillset(&defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int failed =
        posix_spawn(&pid, path.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// A pipe for a helper's reply (read end first).
bool ReplyPipe(int (&fds)[2])
{
    return pipe2(fds, O_CLOEXEC) == 0;
}

// A helper started and not yet waited for: its process and the pipe its reply comes through.
struct Started
{
    pid_t pid = -1;
    int reply = -1; // owned
};

// A helper started ahead of need (`qevdecode --spare`), waiting for a request on `request`, a
// socket.
struct Spare
{
    Started started;
    int request = -1; // owned
};

std::optional<Spare> StartSpare(const QString& program)
{
    int request[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, request) != 0)
        return std::nullopt;
    int reply[2];
    if (!ReplyPipe(reply)) {
        close(request[0]);
        close(request[1]);
        return std::nullopt;
    }
    const pid_t pid = Spawn(program, {QByteArrayLiteral("--spare")}, request[1], reply[1]);
    close(request[1]);
    close(reply[1]);
    if (pid < 0) {
        close(request[0]);
        close(reply[0]);
        return std::nullopt;
    }
    return Spare{{pid, reply[0]}, request[0]};
}

// Hands the request to a spare: the facts as the helper's arguments on one line, and the
// picture's and the pixel memory's descriptors with them. False when the spare has gone.
bool SendRequest(const Spare& helper, const PictureFacts& facts, int pictureFd, int pixelFd)
{
    const QByteArray line = RequestArguments(facts).join(' ') + '\n';
    iovec text{const_cast<char*>(line.constData()), std::size_t(line.size())};
    const int fds[2] = {pictureFd, pixelFd};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof fds)] = {};
    msghdr message{};
    message.msg_iov = &text;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof fds);
    std::memcpy(CMSG_DATA(header), fds, sizeof fds);
    return sendmsg(helper.request, &message, MSG_NOSIGNAL) == ssize_t(line.size());
}

void Discard(Spare& helper)
{
    close(helper.request);
    close(helper.started.reply);
    kill(helper.started.pid, SIGKILL);
    waitpid(helper.started.pid, nullptr, 0);
}

// A helper started for this picture alone.
Started StartForPicture(const QString& program, const PictureFacts& facts, int pictureFd,
                        int pixelFd)
{
    int reply[2];
    if (!ReplyPipe(reply))
        return {};
    const pid_t pid = Spawn(program, RequestArguments(facts), pictureFd, reply[1], pixelFd);
    close(reply[1]);
    if (pid < 0) {
        close(reply[0]);
        return {};
    }
    return {pid, reply[0]};
}

// A descriptor that holds the bytes of `device`, for a device that is no file.
int InMemory(QIODevice& device)
{
    const int fd = memfd_create("picture", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    device.seek(0);
    char chunk[65536];
    for (;;) {
        const qint64 read = device.read(chunk, sizeof chunk);
        if (read <= 0)
            break;
        for (qint64 done = 0; done < read;) {
            const ssize_t written = write(fd, chunk + done, std::size_t(read - done));
            if (written <= 0) {
                close(fd);
                return -1;
            }
            done += written;
        }
    }
    return fd;
}

} // namespace

QString DecodeHelperPath()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath() +
           QStringLiteral("/qevdecode");
}

namespace {

// The wait for the reply of a started helper. A whole reply is taken once the helper has closed
// its output, without waiting for its end: its pixels are copied out of the memory it wrote, so
// nothing it does afterwards reaches them. It is ended then, and waited for at once unless
// `ending` takes it. Without a whole reply its end is waited for, to tell why.
class ReplyWait
{
public:
    ReplyWait(Started started, PixelMemory& pixels, const PictureFacts& facts,
              EndingHelpers* ending)
        : m_pid(started.pid), m_output(started.reply),
          m_ended(started.pid < 0 ? -1 : int(syscall(SYS_pidfd_open, started.pid, 0))),
          m_pixels(pixels), m_reader(facts.size), m_ending(ending)
    {}

    // Reads the reply until it is whole or broken, the helper has ended, `cancelFd` becomes
    // readable, or `until` comes. Then the helper is ended if need be and the run told; at
    // `until` it is only when `timesOut`, else nothing is told and the helper goes on.
    std::optional<HelperRun> Until(int cancelFd, Clock::time_point until, bool timesOut)
    {
        if (m_pid < 0)
            return HelperRun{HelperOutcome::Missing, {}, 0, 0};
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0) {
                if (!timesOut)
                    return std::nullopt;
                return Stopped(HelperOutcome::TimedOut);
            }
            // While the reply comes, its pipe; once it has ended, the process's end.
            pollfd watched[2] = {{cancelFd, POLLIN, 0}, {-1, POLLIN, 0}};
            if (m_output.Get() >= 0)
                watched[1].fd = m_output.Get();
            else if (m_ended.Get() >= 0)
                watched[1].fd = m_ended.Get();
            else
                return Ended();
            // Rounded up, so that a wait of less than a millisecond is not a busy one.
            const int ready = poll(watched, 2, int(left.count()) + 1);
            if (ready < 0 && errno != EINTR)
                return Stopped(HelperOutcome::Failed);
            if (watched[0].revents)
                return Stopped(HelperOutcome::Cancelled);
            if (!watched[1].revents)
                continue;
            if (m_output.Get() < 0)
                return Ended();
            const std::span<char> room = m_reader.Room();
            const ssize_t read = ::read(m_output.Get(), room.data(), room.size());
            if (read < 0 && errno == EINTR)
                continue;
            if (read > 0 && !m_reader.Took(read))
                return Stopped(HelperOutcome::Failed);
            if (read <= 0) {
                m_output.Reset();
                if (m_reader.Whole())
                    return Replied();
            }
        }
    }

private:
    HelperRun Replied()
    {
        // Ended all the same: it may not end by itself.
        kill(m_pid, SIGKILL);
        std::optional<ReplyReader::Reply> reply =
            m_reader.Finish(m_reader.SaysDecoded() ? m_pixels.Take() : QImage());
        if (m_ending)
            m_ending->Add(m_pid);
        else
            ReapHelper(m_pid);
        if (!reply)
            return {HelperOutcome::Failed, {}, 0, 0};
        HelperRun run;
        run.peakBytes = reply->peakBytes;
        switch (reply->status) {
        case ReplyStatus::Decoded:
            run.outcome = HelperOutcome::Decoded;
            run.picture = std::move(reply->picture);
            break;
        case ReplyStatus::CutShort:
            run.outcome = HelperOutcome::CutShort;
            break;
        case ReplyStatus::Damaged:
            run.outcome = HelperOutcome::Damaged;
            break;
        }
        return run;
    }

    HelperRun Stopped(HelperOutcome outcome)
    {
        kill(m_pid, SIGKILL);
        HelperRun run = Ended();
        run.outcome = outcome;
        return run;
    }

    // The helper has ended without a whole reply, or is ending: why.
    HelperRun Ended()
    {
        const int status = ReapHelper(m_pid);
        HelperRun run;
        run.endSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        run.outcome = run.endSignal == SIGXCPU ? HelperOutcome::TimedOut : HelperOutcome::Failed;
        return run;
    }

    pid_t m_pid;
    OwnedFd m_output;
    // Tells when the helper has ended, where the kernel offers it.
    OwnedFd m_ended;
    PixelMemory& m_pixels;
    ReplyReader m_reader;
    EndingHelpers* m_ending;
};

// Hands the picture of `file` to the helper that `start` starts with the picture's and the pixel
// memory's descriptors, and waits for its answer, after the first milliseconds without blocking
// the window.
HelperRun DecodeWith(QIODevice& file, const PictureFacts& facts,
                     const std::function<Started(int pictureFd, int pixelFd)>& start,
                     EndingHelpers* ending = nullptr)
{
    auto* asFile = qobject_cast<QFile*>(&file);
    OwnedFd copy;
    int fd = asFile ? asFile->handle() : -1;
    if (fd < 0) {
        copy.Reset(InMemory(file));
        fd = copy.Get();
    }
    if (fd < 0)
        return {HelperOutcome::Missing, {}, 0, 0};
    PixelMemory pixels(facts.size);
    ReplyWait wait(start(fd, pixels.Descriptor()), pixels, facts, ending);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(HelperWallSeconds);
    // A small picture is read in a few milliseconds: waited for here, in less time than the
    // window shows a frame in, it costs less than starting the thread that waits without
    // blocking the window.
    std::optional<HelperRun> run =
        wait.Until(-1, std::min(deadline, Clock::now() + QuickWait), false);
    if (!run)
        RunWithoutBlocking([&](int cancelFd) { run = wait.Until(cancelFd, deadline, true); });
    return *run;
}

} // namespace

HelperRun RunDecodeHelper(const QString& program, int pictureFd, const PictureFacts& facts,
                          int cancelFd, int wallMilliseconds)
{
    int reply[2];
    if (!ReplyPipe(reply))
        return {HelperOutcome::Missing, {}, 0, 0};
    PixelMemory pixels(facts.size);
    const pid_t pid =
        Spawn(program, RequestArguments(facts), pictureFd, reply[1], pixels.Descriptor());
    close(reply[1]);
    if (pid < 0)
        close(reply[0]);
    ReplyWait wait({pid, pid < 0 ? -1 : reply[0]}, pixels, facts, nullptr);
    return *wait.Until(cancelFd, Clock::now() + std::chrono::milliseconds(wallMilliseconds), true);
}

HelperRun DecodeOutside(QIODevice& file, const PictureFacts& facts, const QString& program)
{
    return DecodeWith(file, facts, [&](int pictureFd, int pixelFd) {
        return StartForPicture(program, facts, pictureFd, pixelFd);
    });
}

struct SpareDecodeHelper::Waiting
{
    Spare spare;
};

SpareDecodeHelper::SpareDecodeHelper(QString program)
    : m_program(std::move(program)), m_ending(std::make_unique<EndingHelpers>())
{}

SpareDecodeHelper::~SpareDecodeHelper()
{
    if (m_waiting)
        Discard(m_waiting->spare);
}

std::unique_ptr<SpareDecodeHelper::Waiting> SpareDecodeHelper::Take()
{
    const std::lock_guard lock(m_lock);
    return std::move(m_waiting);
}

void SpareDecodeHelper::Replenish()
{
    m_ending->ReapEnded();
    std::optional<Spare> started = StartSpare(m_program);
    if (!started)
        return;
    auto next = std::make_unique<Waiting>(Waiting{*started});
    {
        const std::lock_guard lock(m_lock);
        if (!m_waiting)
            std::swap(m_waiting, next);
    }
    if (next) // another thread left one meanwhile
        Discard(next->spare);
}

HelperRun SpareDecodeHelper::Decode(QIODevice& file, const PictureFacts& facts)
{
    const HelperRun run = DecodeWith(
        file, facts,
        [&](int pictureFd, int pixelFd) {
            if (const std::unique_ptr<Waiting> waiting = Take()) {
                if (SendRequest(waiting->spare, facts, pictureFd, pixelFd)) {
                    close(waiting->spare.request);
                    return waiting->spare.started;
                }
                Discard(waiting->spare);
            }
            return StartForPicture(m_program, facts, pictureFd, pixelFd);
        },
        m_ending.get());
    // The next spare starts once the event loop turns again, after whatever the picture was for
    // (a map shown, a cell drawn): starting a program takes a few milliseconds of this thread.
    if (QCoreApplication::instance() && QThread::currentThread() == thread())
        QTimer::singleShot(0, this, [this] { Replenish(); });
    else
        Replenish();
    return run;
}

HelperRun DecodeChecked(QIODevice& file, const PictureFacts& facts, Decoding where)
{
    if (where.place == Decoding::Helper)
        return where.spare ? where.spare->Decode(file, facts) : DecodeOutside(file, facts);
    DecodedPicture decoded = DecodePicture(file, facts);
    switch (decoded.outcome) {
    case DecodeOutcome::Decoded:
        return {HelperOutcome::Decoded, std::move(decoded.picture), 0, 0};
    case DecodeOutcome::CutShort:
        return {HelperOutcome::CutShort, {}, 0, 0};
    case DecodeOutcome::Damaged:
        break;
    }
    return {HelperOutcome::Damaged, {}, 0, 0};
}

QString HelperRefusal(HelperOutcome outcome)
{
    switch (outcome) {
    case HelperOutcome::Decoded:
        break;
    case HelperOutcome::CutShort:
        return reasons::CutShort();
    case HelperOutcome::Damaged:
        return reasons::Damaged();
    case HelperOutcome::Failed:
        return QStringLiteral(
            "画像が大きすぎるか壊れているため、読み込めませんでした"
            "（読み込みに要るメモリーが上限を超えたか、読み込みが異常終了しました）。");
    case HelperOutcome::TimedOut:
        return QStringLiteral("画像の読み込みに時間がかかりすぎるため、打ち切りました"
                              "（画像が大きすぎるか壊れています）。");
    case HelperOutcome::Cancelled:
        return QStringLiteral("画像の読み込みを取り消しました。");
    case HelperOutcome::Missing:
        return QStringLiteral("画像を読み込むためのプログラム qevdecode を起動できません。"
                              "インストールし直してください。");
    }
    return {};
}

} // namespace qev
