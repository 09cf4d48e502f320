#pragma once

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

// Stops the fuzzer with a report when a property every input must keep does not hold.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Drops Qt's messages: the decoders warn of every damaged picture, which would bury the
// fuzzer's own output and slow it down. Called from LLVMFuzzerInitialize.
inline void SilenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}
