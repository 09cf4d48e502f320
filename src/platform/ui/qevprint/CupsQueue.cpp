#include "platform/ui/qevprint/CupsQueue.h"

#include <cups/cups.h>

namespace qev {

namespace {

QString Option(const cups_dest_t& dest, const char* name)
{
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

} // namespace

QueueState ReadQueueState(const QString& printer)
{
    QueueState state;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (!dest)
        return state;
    state.exists = true;
    state.acceptingJobs = Option(*dest, "printer-is-accepting-jobs") != QStringLiteral("false");
    // 3 idle, 4 printing, 5 stopped.
    state.stopped = Option(*dest, "printer-state") == QStringLiteral("5");
    state.message = Option(*dest, "printer-state-message");
    if (state.message.isEmpty()) {
        const QString reasons = Option(*dest, "printer-state-reasons");
        if (reasons != QStringLiteral("none"))
            state.message = reasons;
    }
    cupsFreeDests(1, dest);
    return state;
}

PrintResult LastRequestResult()
{
    const ipp_status_t status = cupsLastError();
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {PrintOutcome::Printed, {}};
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return {PrintOutcome::Refused, reason};
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return {PrintOutcome::PrinterGone, reason};
    return {PrintOutcome::Failed, reason};
}

} // namespace qev
