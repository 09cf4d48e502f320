#include "tools/SheetNames.h"

#include "base/TextLines.h"
#include "platform/FileHead.h"

#include <algorithm>

namespace qev {

namespace {
// A sheet has at most 28 rows of 6 cells; its names fit in a few kilobytes. Longer files are
// read only this far, and a name is a short label, cut off at MaxNameLength characters.
constexpr qint64 MaxNamesFileBytes = 64 * 1024;
constexpr qsizetype MaxNameLength = 80;
} // namespace

SheetNames::SheetNames(const QStringList& lines)
{
    m_names.reserve(lines.size());
    for (const QString& line : lines) {
        QString name = line.trimmed().left(MaxNameLength);
        // Control characters would break a tooltip's line; such a line names nothing.
        if (std::ranges::any_of(name, [](QChar c) { return c.category() == QChar::Other_Control; }))
            name.clear();
        m_names.append(name);
    }
}

SheetNames SheetNames::ForSheet(const QString& sheetPath)
{
    const std::optional<QByteArray> bytes = ReadFileHead(NamesFileOf(sheetPath), MaxNamesFileBytes);
    return SheetNames(bytes ? TextLinesOf(*bytes) : QStringList());
}

QString SheetNames::Name(int index) const
{
    return index >= 0 && index < m_names.size() ? m_names.at(index) : QString();
}

QString NamesFileOf(const QString& sheetPath)
{
    const qsizetype slash = sheetPath.lastIndexOf(u'/');
    const qsizetype dot = sheetPath.lastIndexOf(u'.');
    const QString base = dot > slash ? sheetPath.left(dot) : sheetPath;
    return base + QStringLiteral(".txt");
}

} // namespace qev
