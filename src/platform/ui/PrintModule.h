#pragma once

namespace qev {

class PrinterPort;

// The printing module: the printer port over Qt Print Support, built as a shared module of its
// own and put in the program folder. Print Support brings the printing system's client library
// and the encryption, name-service and discovery libraries behind it; the editor loads the
// module on its first use of a printer so that none of them costs anything at start-up.
namespace printmodule {

inline constexpr char FileName[] = "qevprint.so";
// extern "C" PrinterPort* QevCreatePrinterPort(): a new port, owned by the caller.
inline constexpr char EntryName[] = "QevCreatePrinterPort";
using CreatePort = PrinterPort* (*)();

} // namespace printmodule

} // namespace qev
