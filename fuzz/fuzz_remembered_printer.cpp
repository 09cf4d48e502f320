// The remembered-printer file with any content, read as the print dialog reads it at start.
// The file lies in a private temporary folder, written again for each input.

#include "FuzzSupport.h"
#include "print/RememberedPrinter.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    static const qev::RememberedPrinter remembered(folder.path(), QStringLiteral("fuzz"));
    {
        QFile file(remembered.Path());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    const QString name = remembered.Read();
    for (const QChar c : name)
        FUZZ_CHECK(c.unicode() >= 0x20 && c != QChar::ReplacementCharacter);
    return 0;
}
