#pragma once

#include "platform/PrinterPort.h"

#include <QString>

namespace qev {

// What the printing system (CUPS) says about one printer's queue.
struct QueueState
{
    bool exists = false;
    bool acceptingJobs = false;
    bool stopped = false; // jobs wait in the queue until the printer is started again
    QString message;      // the printer's state message or reasons; empty when it has none
};

QueueState ReadQueueState(const QString& printer);

// How the printing system answered the last request of this thread: Qt hands a finished
// document over without looking at the answer, so the job's fate is read here afterwards.
PrintResult LastRequestResult();

} // namespace qev
