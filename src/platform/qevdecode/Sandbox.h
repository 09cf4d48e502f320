#pragma once

#include <QtGlobal>

namespace qev::sandbox {

// Limits the decoding helper sets on itself once its libraries and image plugins are loaded,
// enforced by the kernel from then on.

// Address space: what is mapped now plus `decodeBytes` (with a margin for a worker thread's
// stack). Allocations beyond it fail; the helper then reports the picture as not decoded or is
// ended by the C++ runtime. Not set under AddressSanitizer, whose shadow memory needs terabytes
// of address space; returns whether it was set.
bool LimitAddressSpace(qint64 decodeBytes);

// Processor time: the kernel ends the process after `seconds` (SIGXCPU, then SIGKILL).
void LimitProcessorTime(int seconds);

// Files: no core file, and none written beyond `bytes` (the pixel memory, the one file the helper
// writes, has exactly that size); a write beyond fails instead of ending the process.
void LimitFileWrites(qint64 bytes);

// Drops every system call decoding does not need (seccomp): no file can be opened, no process
// started, no socket made. A call outside the list fails with EPERM. Threads may still be
// started (Qt converts large pictures on a worker thread). Returns false where the kernel or
// the processor architecture offers no filter; the other limits hold even so.
bool DropSystemCalls();

} // namespace qev::sandbox
