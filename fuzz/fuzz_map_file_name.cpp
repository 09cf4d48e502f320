// The clean-up of a typed map file name: the result holds none of the characters a file name
// may not hold, does not start with a dot, and is left as it is when cleaned again.

#include "FuzzSupport.h"
#include "files/MapFileName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString clean = qev::CleanMapFileName(typed);
    for (const QChar c : QStringView(u"\"\\/:,;*?<>|"))
        FUZZ_CHECK(!clean.contains(c));
    FUZZ_CHECK(!clean.startsWith(u'.'));
    FUZZ_CHECK(qev::CleanMapFileName(clean) == clean);
    return 0;
}
