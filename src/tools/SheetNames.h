#pragma once

#include <QString>
#include <QStringList>

namespace qev {

// The names of the cells of one sheet, as the names file beside the sheet's bitmap gives
// them (amapiconA0.bmp: amapiconA0.txt): UTF-8 text with one name a line for cell 0, 1, 2,
// ..., row by row from the top-left. An empty line, a line that is not UTF-8, a missing line
// or a missing file leaves that cell unnamed.
class SheetNames
{
public:
    SheetNames() = default;
    explicit SheetNames(const QStringList& lines);

    // Reads the names file of the sheet whose bitmap is `sheetPath`.
    static SheetNames ForSheet(const QString& sheetPath);

    // Name of cell `index`; empty when it has none.
    QString Name(int index) const;

private:
    QStringList m_names;
};

// The names file of a sheet: its bitmap's path with ".txt" in place of the extension.
QString NamesFileOf(const QString& sheetPath);

} // namespace qev
