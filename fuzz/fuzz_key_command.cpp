// Key command texts: received bytes decoded as a text and parsed into a key code and a shift
// state; a parsed command written out and parsed again gives the same command.

#include "FuzzSupport.h"
#include "link/KeyCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = qev::KeyCommandText(bytes);
    const std::optional<qev::KeyCommand> command = qev::ParseKeyCommand(text);
    if (!command)
        return 0;
    FUZZ_CHECK(text.contains(u'_'));
    const QString written = QStringLiteral("%1_%2").arg(command->keyCode).arg(command->shiftState);
    const std::optional<qev::KeyCommand> again =
        qev::ParseKeyCommand(qev::KeyCommandText(qev::KeyCommandBytes(written)));
    FUZZ_CHECK(again && again->keyCode == command->keyCode &&
               again->shiftState == command->shiftState);
    return 0;
}
