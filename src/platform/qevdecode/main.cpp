// qevdecode: decodes one picture for the editor, in a process of its own, so that a picture
// whose decoding runs away costs a killed helper, never the editor.
//
//   qevdecode FACTS...   (the arguments RequestArguments makes; the picture file on standard
//                         input; the pixel memory at PixelDescriptor; the reply,
//                         PictureProtocol.h, on standard output)
//   qevdecode --spare    (started ahead of need: loads every reader and decodes a tiny
//                         picture of each format, then waits on standard input, a socket,
//                         for one line of those arguments with the picture file's and the
//                         pixel memory's descriptors; ends quietly when the socket ends first)
//
// It loads the reader for the picture's format first, then limits itself (address space,
// processor time, system calls) and only then reads the picture. The pixels go into the pixel
// memory, then the reply's head to standard output, which is then closed. Exit status 0 with a
// whole reply; 2 for arguments that describe no picture; 3 when the reply could not be written.

#include "Sandbox.h"
#include "WarmUp.h"
#include "base/PictureBounds.h"
#include "base/PictureFacts.h"
#include "base/PictureProtocol.h"
#include "platform/decode/PictureDecoder.h"

#include <QFile>

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Writes all of `bytes` to the descriptor: where it stands, or from offset `at` on (a file).
bool WriteAll(int fd, const char* bytes, qsizetype count, off_t at = -1)
{
    while (count > 0) {
        const ssize_t written = at < 0 ? write(fd, bytes, std::size_t(count))
                                       : pwrite(fd, bytes, std::size_t(count), at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= written;
        if (at >= 0)
            at += written;
    }
    return true;
}

// The process's resident peak (VmHWM) from its status file, open at `statusFd`: counted from
// the start of this program, unlike getrusage, which also counts the editor's memory that the
// process shared before it became this program. 0 when it cannot be read.
qint64 PeakBytes(int statusFd)
{
    char text[4096];
    const ssize_t length = statusFd >= 0 ? pread(statusFd, text, sizeof text - 1, 0) : -1;
    if (length <= 0)
        return 0;
    text[length] = '\0';
    const char* line = std::strstr(text, "VmHWM:");
    return line ? std::atoll(line + 6) * 1024 : 0;
}

// Whether `fd` holds memory for exactly the pixels of a picture of `size`.
bool HoldsPixels(int fd, QSize size)
{
    struct stat facts = {};
    return fstat(fd, &facts) == 0 &&
           facts.st_size == off_t(qev::PixelBytes(size.width(), size.height(), 32));
}

// Writes the pixels of a decoded picture into the editor's pixel memory at `pixelFd`, then the
// reply's head, and closes standard output: the reply is whole, and the editor need not wait for
// this process's end (the kernel taking down its memory) to know it. The resident peak it tells
// is read first: what decoding cost.
bool Reply(qev::ReplyStatus status, const QImage& picture, int statusFd, int pixelFd)
{
    const qint64 peak = PeakBytes(statusFd);
    if (!picture.isNull()) {
        // Copied by the kernel: quicker than mapping the memory here, whose every page would
        // cost a fault of its own.
        if (picture.bytesPerLine() != qsizetype(picture.width()) * 4 ||
            !WriteAll(pixelFd, reinterpret_cast<const char*>(picture.constBits()),
                      picture.sizeInBytes(), 0))
            return false;
    }
    const auto head = qev::ReplyHead(status, picture.size(), peak);
    const bool written = WriteAll(STDOUT_FILENO, head.data(), qsizetype(head.size()));
    close(STDOUT_FILENO);
    return written;
}

// Waits for a spare's request on `socket`: one line of arguments and the picture file's and the
// pixel memory's descriptors, put in `pictureFd` and `pixelFd`. Empty when the socket ends or
// brings anything else.
QList<QByteArray> ReceiveRequest(int socket, int& pictureFd, int& pixelFd)
{
    char text[512];
    iovec part{text, sizeof text - 1};
    int fds[2] = {-1, -1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof fds)] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t length = -1;
    do {
        length = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    } while (length < 0 && errno == EINTR);
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (length <= 0 || !header || header->cmsg_type != SCM_RIGHTS ||
        header->cmsg_len != CMSG_LEN(sizeof fds))
        return {};
    std::memcpy(fds, CMSG_DATA(header), sizeof fds);
    pictureFd = fds[0];
    pixelFd = fds[1];
    const QByteArray line(text, length);
    if (!line.endsWith('\n'))
        return {};
    return line.chopped(1).split(' ');
}

// Opens the status file, read again at the end when no file can be opened any more, and sets the
// kernel's limits on this process, but for the one on files, which depends on the picture's
// size. Returns the status file's descriptor.
int LimitThisProcess()
{
    const int statusFd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    qev::sandbox::LimitAddressSpace(qev::MaxDecodeBytes);
    qev::sandbox::LimitProcessorTime(qev::HelperProcessorSeconds);
    qev::sandbox::DropSystemCalls();
    return statusFd;
}

} // namespace

int main(int argc, char** argv)
{
    // One memory arena, so that a worker thread reserves no arena of its own against the
    // address-space limit.
    mallopt(M_ARENA_MAX, 1);
    signal(SIGPIPE, SIG_IGN);

    const bool spare = argc == 2 && std::strcmp(argv[1], "--spare") == 0;
    int pictureFd = STDIN_FILENO;
    int pixelFd = qev::PixelDescriptor;
    int statusFd = -1;
    QList<QByteArray> arguments;
    if (spare) {
        // A spare outlives the thread that started it, so it cannot end with it
        // (PR_SET_PDEATHSIG): it ends when its request socket does, with the editor.
        for (const qev::PictureFormat format :
             {qev::PictureFormat::Bmp, qev::PictureFormat::Jpeg, qev::PictureFormat::Gif,
              qev::PictureFormat::Icon, qev::PictureFormat::Png})
            qev::PrepareDecoder(format);
        qev::WarmUpDecoders();
        // Limited before it waits, so that a request finds it ready to decode.
        statusFd = LimitThisProcess();
        arguments = ReceiveRequest(STDIN_FILENO, pictureFd, pixelFd);
        if (arguments.isEmpty())
            return 0;
    } else {
        // Ends with the editor's thread that waits for it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int i = 1; i < argc; ++i)
            arguments.append(QByteArray(argv[i]));
    }
    const std::optional<qev::PictureFacts> facts = qev::ParseRequest(arguments);
    if (!facts) {
        std::fputs("qevdecode: the arguments describe no picture to decode\n", stderr);
        return 2;
    }
    if (!spare) {
        qev::PrepareDecoder(facts->format);
        statusFd = LimitThisProcess();
    }
    if (!HoldsPixels(pixelFd, facts->size))
        pixelFd = -1;
    qev::sandbox::LimitFileWrites(
        pixelFd < 0 ? 0 : qev::PixelBytes(facts->size.width(), facts->size.height(), 32));

    QFile picture;
    if (!picture.open(pictureFd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return Reply(qev::ReplyStatus::Damaged, {}, statusFd, pixelFd) ? 0 : 3;
    const qev::DecodedPicture decoded = qev::DecodePicture(picture, *facts);
    bool written = false;
    switch (decoded.outcome) {
    case qev::DecodeOutcome::Decoded:
        written = Reply(qev::ReplyStatus::Decoded, decoded.picture, statusFd, pixelFd);
        break;
    case qev::DecodeOutcome::CutShort:
        written = Reply(qev::ReplyStatus::CutShort, {}, statusFd, pixelFd);
        break;
    case qev::DecodeOutcome::Damaged:
        written = Reply(qev::ReplyStatus::Damaged, {}, statusFd, pixelFd);
        break;
    }
    // Ends at once: the reply is whole; the libraries' clean-up would only take time.
    _exit(written ? 0 : 3);
}
