#include "files/MapFileName.h"

#include "base/TextWidth.h"

namespace qev {

QString CleanMapFileName(const QString& typed)
{
    QString name = typed;
    for (const QChar c : QStringView(u"\"\\/:,;*?<>|")) {
        if (name.contains(c))
            name = Widen(name);
    }
    // A leading dot would hide the file: it would never be listed or opened again.
    if (name.startsWith(u'.'))
        name = Widen(name);
    name.replace(u'\\', u'\uFFE5');
    return name;
}

} // namespace qev
