#include "Sandbox.h"

#include "base/AddressSanitizer.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <vector>

#ifdef QEV_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace qev::sandbox {

namespace {

// Bytes mapped into the process now, from /proc/self/statm; 0 when it cannot be read. Unused
// under AddressSanitizer, whose shadow memory no address-space limit can allow for.
[[maybe_unused]] qint64 MappedBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return 0;
    long pages = 0;
    const int read = std::fscanf(statm, "%ld", &pages);
    std::fclose(statm);
    return read == 1 ? qint64(pages) * sysconf(_SC_PAGESIZE) : 0;
}

#if defined(__x86_64__)
constexpr quint32 Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr quint32 Architecture = AUDIT_ARCH_AARCH64;
#else
constexpr quint32 Architecture = 0;
#endif

// The low 32 bits of a system call's first argument.
constexpr quint32 FirstArgument = offsetof(seccomp_data, args)
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
                                  + 4
#endif
    ;

// What decoding calls: reading the picture and writing the reply and the pixels on open
// descriptors, memory, threads and their locks, clocks, signals to itself, and the end of the
// process.
const std::vector<long>& AllowedCalls()
{
    static const std::vector<long> calls{
        SYS_read,
        SYS_write,
        SYS_readv,
        SYS_writev,
        SYS_pread64,
        SYS_pwrite64,
        SYS_lseek,
        SYS_close,
        SYS_fstat,
        SYS_newfstatat,
        SYS_statx,
        SYS_fcntl,
        SYS_mmap,
        SYS_munmap,
        SYS_mremap,
        SYS_mprotect,
        SYS_brk,
        SYS_madvise,
        SYS_futex,
        SYS_exit,
        SYS_exit_group,
        SYS_rt_sigreturn,
        SYS_rt_sigprocmask,
        SYS_rt_sigaction,
        SYS_sigaltstack,
        SYS_getrusage,
        SYS_clock_gettime,
        SYS_clock_nanosleep,
        SYS_nanosleep,
        SYS_gettimeofday,
        SYS_getpid,
        SYS_gettid,
        SYS_set_robust_list,
        SYS_rseq,
        SYS_sched_getaffinity,
        SYS_sched_yield,
        SYS_getrandom,
        SYS_restart_syscall,
        SYS_prlimit64,
        // A spare helper limits itself before it waits for its request.
        SYS_recvmsg,
#ifdef QEV_ADDRESS_SANITIZER
        // The sanitizers test whether memory can be read by
        // writing it to a pipe (their type checks of objects
        // do so before every virtual call they check).
        SYS_pipe2,
#endif
    };
    return calls;
}

sock_filter Statement(unsigned short code, quint32 k)
{
    return BPF_STMT(code, k);
}

sock_filter Jump(unsigned short code, quint32 k, unsigned char ifTrue, unsigned char ifFalse)
{
    return BPF_JUMP(code, k, ifTrue, ifFalse);
}

} // namespace

bool LimitAddressSpace(qint64 decodeBytes)
{
#ifdef QEV_ADDRESS_SANITIZER
    Q_UNUSED(decodeBytes);
    return false;
#else
    // A worker thread's stack and the C library's own bookkeeping.
    constexpr qint64 Margin = 32ll * 1024 * 1024;
    const qint64 mapped = MappedBytes();
    if (mapped <= 0)
        return false;
    const rlimit limit{rlim_t(mapped + decodeBytes + Margin),
                       rlim_t(mapped + decodeBytes + Margin)};
    return setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

void LimitProcessorTime(int seconds)
{
    const rlimit cpu{rlim_t(seconds), rlim_t(seconds) + 1};
    setrlimit(RLIMIT_CPU, &cpu);
}

void LimitFileWrites(qint64 bytes)
{
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    signal(SIGXFSZ, SIG_IGN);
    rlimit files{};
    getrlimit(RLIMIT_FSIZE, &files);
    files.rlim_cur = files.rlim_max = std::min(files.rlim_max, rlim_t(std::max<qint64>(bytes, 0)));
    setrlimit(RLIMIT_FSIZE, &files);
}

bool DropSystemCalls()
{
    if (Architecture == 0)
        return false;
    const quint32 allow = SECCOMP_RET_ALLOW;
    const quint32 refuse = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
    std::vector<sock_filter> program{
        Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        Jump(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
        Statement(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const long call : AllowedCalls()) {
        program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, quint32(call), 0, 1));
        program.push_back(Statement(BPF_RET | BPF_K, allow));
    }
    // The C library starts threads with clone3 and falls back to clone when clone3 is missing;
    // clone is allowed for threads only, never for a new process.
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 0, 1));
    program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS));
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 0, 4));
    program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, FirstArgument));
    program.push_back(Jump(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1));
    program.push_back(Statement(BPF_RET | BPF_K, allow));
    program.push_back(Statement(BPF_RET | BPF_K, refuse));
    // Signals only to itself (abort raises one).
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, SYS_tgkill, 0, 4));
    program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, FirstArgument));
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, quint32(getpid()), 0, 1));
    program.push_back(Statement(BPF_RET | BPF_K, allow));
    program.push_back(Statement(BPF_RET | BPF_K, refuse));
    // Everything else.
    program.push_back(Statement(BPF_RET | BPF_K, refuse));

    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
#ifdef QEV_ADDRESS_SANITIZER
    // The leak check at exit needs calls the filter refuses (it stops the process's threads
    // from a task of its own): it runs now instead, and not again.
    __lsan_do_leak_check();
#endif
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    return syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

} // namespace qev::sandbox
