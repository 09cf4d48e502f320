// qevdecode: decodes one picture for the editor, in a process of its own, so that a picture
// whose decoding runs away costs a killed helper, never the editor.
//
//   qevdecode FACTS...   (the arguments RequestArguments makes; the picture file on standard
//                         input; the pixel memory at PixelDescriptor; the reply,
//                         PictureProtocol.h, on standard output)
//   qevdecode --spare    (started ahead of need: loads every reader, then waits on standard
//                         input, a socket, for one line of those arguments with the picture
//                         file's and the pixel memory's descriptors; ends quietly when the
//                         socket ends first)
//
// It loads the reader for the picture's format and maps the pixel memory first, then limits
// itself (address space, processor time, system calls) and only then reads the picture. Exit
// status 0 with a whole reply; 2 for arguments that describe no picture; 3 when the reply could
// not be written.

#include "Sandbox.h"
#include "base/PictureBounds.h"
#include "base/PictureProtocol.h"
#include "platform/decode/PictureDecoder.h"
#include "platform/decode/PresentPages.h"

#include <QFile>

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {

// Writes all of `bytes` to the descriptor.
bool WriteAll(int fd, const char* bytes, qsizetype count)
{
    while (count > 0) {
        const ssize_t written = write(fd, bytes, std::size_t(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= written;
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

// The editor's memory for the pixels of a picture of `size`, mapped for writing; empty when the
// descriptor holds no memory of exactly that size.
std::span<uchar> MapPixels(int fd, QSize size)
{
    const auto length = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    struct stat facts = {};
    if (fstat(fd, &facts) != 0 || facts.st_size != off_t(length))
        return {};
    void* address = mmap(nullptr, length, PROT_WRITE, MAP_SHARED, fd, 0);
    if (address == MAP_FAILED)
        return {};
    return {static_cast<uchar*>(address), length};
}

// Writes the pixels of a decoded picture into `pixels`, then the reply's head. The resident peak
// it tells is read first: what decoding cost, before the pixel memory, which is the editor's
// picture, is filled (a picture decoded straight into it counts there already).
bool Reply(qev::ReplyStatus status, const QImage& picture, int statusFd, std::span<uchar> pixels)
{
    const qint64 peak = PeakBytes(statusFd);
    // A picture decoded straight into the pixel memory is there already.
    if (!picture.isNull() && picture.constBits() != pixels.data()) {
        if (picture.sizeInBytes() != qsizetype(pixels.size()) ||
            picture.bytesPerLine() != qsizetype(picture.width()) * 4)
            return false;
        qev::MakePagesPresent(pixels);
        std::memcpy(pixels.data(), picture.constBits(), pixels.size());
    }
    const auto head = qev::ReplyHead(status, picture.size(), peak);
    return WriteAll(STDOUT_FILENO, head.data(), qsizetype(head.size()));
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
    QList<QByteArray> arguments;
    if (spare) {
        // A spare outlives the thread that started it, so it cannot end with it
        // (PR_SET_PDEATHSIG): it ends when its request socket does, with the editor.
        for (const qev::PictureFormat format :
             {qev::PictureFormat::Bmp, qev::PictureFormat::Jpeg, qev::PictureFormat::Gif,
              qev::PictureFormat::Icon, qev::PictureFormat::Png})
            qev::PrepareDecoder(format);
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

    qev::PrepareDecoder(facts->format);
    // Mapped before the address space is limited: the limit then leaves the decoding its whole
    // bound beside it.
    const std::span<uchar> pixels = MapPixels(pixelFd, facts->size);
    // Read again at the end, when no file can be opened any more.
    const int statusFd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    qev::sandbox::LimitAddressSpace(qev::MaxDecodeBytes);
    qev::sandbox::LimitProcessorTime(qev::HelperProcessorSeconds);
    qev::sandbox::DropSystemCalls();

    QFile picture;
    if (!picture.open(pictureFd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return Reply(qev::ReplyStatus::Damaged, {}, statusFd, pixels) ? 0 : 3;
    const qev::DecodedPicture decoded = qev::DecodePicture(picture, *facts, pixels);
    bool written = false;
    switch (decoded.outcome) {
    case qev::DecodeOutcome::Decoded:
        written = Reply(qev::ReplyStatus::Decoded, decoded.picture, statusFd, pixels);
        break;
    case qev::DecodeOutcome::CutShort:
        written = Reply(qev::ReplyStatus::CutShort, {}, statusFd, pixels);
        break;
    case qev::DecodeOutcome::Damaged:
        written = Reply(qev::ReplyStatus::Damaged, {}, statusFd, pixels);
        break;
    }
    // Ends at once: the reply is whole, and the editor waits for the end before it looks at the
    // pixels; the libraries' clean-up would only make it wait longer.
    _exit(written ? 0 : 3);
}
