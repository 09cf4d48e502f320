// Preloaded (LD_PRELOAD) into a program under test, it makes one call of the program fail as a
// failing disk would, or kills the program right there as a power cut would: the n-th write(),
// fsync() or rename() that touches a file under a folder.
//
//   QEV_FAULT_FOLDER  only files under this folder count
//   QEV_FAULT_CALL    write, fsync or rename (rename counts by its new name)
//   QEV_FAULT_AT      n, counted from 1
//   QEV_FAULT_ACTION  fail (the call fails with EIO; the default) or kill (SIGKILL)
//   QEV_FAULT_HIT     a file created when the fault strikes, so the test knows it did

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool UnderFolder(const std::string& path)
{
    const std::string folder = Setting("QEV_FAULT_FOLDER");
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0;
}

bool FdUnderFolder(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    return length > 0 && UnderFolder(std::string(target, size_t(length)));
}

// Whether this call is the one to strike; strikes it when asked to kill.
bool Strikes(const char* call)
{
    if (Setting("QEV_FAULT_CALL") != call)
        return false;
    static int count = 0;
    if (++count != std::atoi(Setting("QEV_FAULT_AT").c_str()))
        return false;
    const std::string hit = Setting("QEV_FAULT_HIT");
    if (!hit.empty()) {
        using Open = int (*)(const char*, int, ...);
        static const Open realOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
        const int fd = realOpen(hit.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            close(fd);
    }
    if (Setting("QEV_FAULT_ACTION") == "kill")
        raise(SIGKILL);
    errno = EIO;
    return true;
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (FdUnderFolder(fd) && Strikes("write"))
        return -1;
    return real(fd, data, size);
}

int fsync(int fd)
{
    static const auto real = Next<int (*)(int)>("fsync");
    if (FdUnderFolder(fd) && Strikes("fsync"))
        return -1;
    return real(fd);
}

int rename(const char* from, const char* to)
{
    static const auto real = Next<int (*)(const char*, const char*)>("rename");
    if (UnderFolder(to) && Strikes("rename"))
        return -1;
    return real(from, to);
}

} // extern "C"
