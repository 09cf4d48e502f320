#pragma once

#include "platform/Dialogs.h"
#include "platform/PrinterPort.h"

#include <QString>

#include <optional>

namespace qev {

// The message box that tells why a job did not print as asked, in the print dialog's title
// "印刷"; nothing for a job that printed.
std::optional<MessageRequest> PrintProblemMessage(const PrintResult& result,
                                                  const QString& printer);

// The message box that tells that there is no printer to print on.
MessageRequest NoPrinterMessage();

// The message box that tells that nothing can be printed because the printing support itself
// (the printing module in the program folder) is missing or broken, with the reason the system
// gave, which names the module's file.
MessageRequest PrintingUnavailableMessage(const QString& reason);

} // namespace qev
