/*
 * Turns SIGTERM, SIGINT, SIGHUP and the session manager's commit-data request into calls of
 * onRequest from the event loop. The signal handler only writes a byte to a process-wide pipe, and
 * a notifier on its read end makes the call on the GUI thread.
 */
#include "platform/ui/CloseRequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace qev {

namespace {

// Shared by the process and created on first construction; -1 marks it unset or failed.
int g_pipe[2] = {-1, -1};

extern "C" void OnSignal(int)
{
    const char byte = 1;
    // write is async-signal-safe; on a full non-blocking pipe the byte is dropped, as one pending
    // byte already wakes the reader.
    [[maybe_unused]] const ssize_t ignored = ::write(g_pipe[1], &byte, 1);
}

} // namespace

CloseRequests::CloseRequests(std::function<void()> onRequest, QObject* parent)
    : QObject(parent), m_onRequest(std::move(onRequest))
{
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_pipe[0] = g_pipe[1] = -1;
    if (g_pipe[0] >= 0) {
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            // Drains every pending byte, so several signals arriving together lead to one call.
            while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
            }
            if (m_onRequest)
                m_onRequest();
        });
        struct sigaction action
        {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signal, &action, nullptr);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            if (m_onRequest)
                m_onRequest();
        });
    }
}

CloseRequests::~CloseRequests()
{
    // Restores default handling of the three signals.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
}

} // namespace qev
