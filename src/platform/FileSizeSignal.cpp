/*
 * Installs a do-nothing SIGXFSZ handler, restarting interrupted calls, so that signal no longer
 * ends the process.
 */
#include "platform/FileSizeSignal.h"

#include <csignal>

namespace qev {

namespace {
extern "C" void IgnoreFileSizeSignal(int) {}
} // namespace

void CatchFileSizeSignal()
{
    struct sigaction action
    {};
    action.sa_handler = IgnoreFileSizeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace qev
