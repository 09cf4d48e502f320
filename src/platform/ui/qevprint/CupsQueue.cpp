/*
 * Queries the local CUPS scheduler over IPP. ReadQueueState sends Get-Printer-Attributes for one
 * printer and turns the answer into a QueueState. LastRequestResult turns the status of this
 * thread's last IPP request into a PrintOutcome, so it must run right after that request on the
 * same thread.
 */
#include "platform/ui/qevprint/CupsQueue.h"

#include <QStringList>

#include <cups/cups.h>

#include <iterator>

namespace qev {

namespace {

// Joins every value of a possibly multi-valued attribute with ", ", so two reasons "paused" and
// "door-open" give "paused, door-open". IPP_TAG_ZERO accepts any value type, and a missing
// attribute yields an empty string.
QString Text(ipp_t* response, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    QStringList values;
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        values.append(QString::fromUtf8(ippGetString(attribute, i, nullptr)));
    return values.join(QStringLiteral(", "));
}

} // namespace

QueueState ReadQueueState(const QString& printer)
{
    // Asked of the scheduler itself: the list of destinations leaves out the state message,
    // where the reason a queue was stopped or set to refuse jobs is kept.
    char uri[HTTP_MAX_URI];
    // The printer name is percent-encoded into the path; a space, for example, becomes "%20".
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                     "/printers/%s", printer.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state",
                                         "printer-state-message", "printer-state-reasons"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    // cupsDoRequest frees the request itself, so only the response is deleted below. No response
    // leaves exists false, which Print treats as a printer that has gone.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QueueState state;
    if (!response)
        return state;
    // Statuses up to OK_EVENTS_COMPLETE are the successful range. An error answer such as
    // not-found also leaves exists false.
    if (ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        state.exists = true;
        ipp_attribute_t* accepting =
            ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        // A printer that does not report the attribute counts as accepting jobs.
        state.acceptingJobs = !accepting || ippGetBoolean(accepting, 0);
        ipp_attribute_t* printerState = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
        state.stopped = printerState && ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
        state.message = Text(response, "printer-state-message");
        const QString reasons = Text(response, "printer-state-reasons");
        // Falls back to the reasons only when they say more than the single keyword "none". An
        // empty message with reasons "paused" gives "paused".
        if (state.message.isEmpty() && reasons != QStringLiteral("none"))
            state.message = reasons;
    }
    ippDelete(response);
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
