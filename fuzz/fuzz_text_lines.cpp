// The names file beside a tile sheet, split into lines from any bytes: never a line end in a
// line, never more lines than line ends and one.

#include "FuzzSupport.h"
#include "base/TextLines.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QStringList lines = qev::TextLinesOf(bytes);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\n'));
    FUZZ_CHECK(lines.size() <= std::count(bytes.begin(), bytes.end(), '\n') + 1);
    return 0;
}
