// The numeric value of any text, taken both as UTF-8 and as UTF-16: a number, never NaN.

#include "FuzzSupport.h"
#include "base/NumericValue.h"

#include <QString>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(!std::isnan(qev::NumericValue(utf8)));
    const QString utf16 = QString::fromUtf16(reinterpret_cast<const char16_t*>(data),
                                             qsizetype(size / sizeof(char16_t)));
    FUZZ_CHECK(!std::isnan(qev::NumericValue(utf16)));
    return 0;
}
