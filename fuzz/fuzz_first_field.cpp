// The first field of a text file such as "qepath.txt", read from any bytes: never a control
// character, a line end or an undecodable byte in it.

#include "FuzzSupport.h"
#include "base/FirstField.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString field = qev::FirstFieldOf(QByteArrayView(data, qsizetype(size)));
    for (const QChar c : field)
        FUZZ_CHECK(c.unicode() >= 0x20 && c != QChar::ReplacementCharacter);
    FUZZ_CHECK(field.size() <= qsizetype(size));
    return 0;
}
