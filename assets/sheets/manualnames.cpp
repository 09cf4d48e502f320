/*
 * Fills an HTML page with the cell names of the generated sheets. fillCellNames scans the page for
 * cell-map and cell-names comment markers, finds the sheet named in each by its file name and
 * swaps the marker for an image map or a names table. Both outputs use cellId, so each map area
 * links to the table cell with the same id. Cells are numbered row by row, kColumns to a row,
 * matching the order the sheet stores names in.
 */
#include "manualnames.h"

#include <QRegularExpression>

#include <algorithm>

namespace sheets {

namespace {

QString baseName(const Sheet& sheet)
{
    // The text before the first dot: "amapiconA0.bmp" gives "amapiconA0".
    return sheet.fileName().section(QLatin1Char('.'), 0, 0);
}

QString cellId(const Sheet& sheet, int index)
{
    return QStringLiteral("cell-%1-%2").arg(baseName(sheet)).arg(index);
}

QString imageMap(const Sheet& sheet)
{
    QString out = QStringLiteral("<map name=\"cells-%1\">\n").arg(baseName(sheet));
    // Unnamed cells get no area; the escaped name serves as both title and alt.
    for (int index = 0; index < sheet.rows() * kColumns; ++index) {
        const QString name = sheet.name(index).toHtmlEscaped();
        if (name.isEmpty()) {
            continue;
        }
        // Area coordinates are inclusive, so a cell ends at its left or top plus kCell - 1.
        const int left = index % kColumns * kCell;
        const int top = index / kColumns * kCell;
        out += QStringLiteral("<area shape=\"rect\" coords=\"%1,%2,%3,%4\" href=\"#%5\" "
                              "title=\"%6\" alt=\"%6\">\n")
                   .arg(left)
                   .arg(top)
                   .arg(left + kCell - 1)
                   .arg(top + kCell - 1)
                   .arg(cellId(sheet, index), name);
    }
    return out + QStringLiteral("</map>");
}

QString namesTable(const Sheet& sheet)
{
    QString out = QStringLiteral("<table class=\"cellnames\">\n<caption>%1（%2）</caption>\n"
                                 "<thead><tr><th>行</th>")
                      .arg(sheet.title().toHtmlEscaped(), sheet.fileName());
    // Column headings run from 1 to kColumns and row headings from 1, while ids keep the 0-based
    // cell index.
    for (int c = 1; c <= kColumns; ++c) {
        out += QStringLiteral("<th>%1</th>").arg(c);
    }
    out += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (int r = 0; r < sheet.rows(); ++r) {
        out += QStringLiteral("<tr><th>%1</th>").arg(r + 1);
        for (int c = 0; c < kColumns; ++c) {
            const int index = r * kColumns + c;
            const QString name = sheet.name(index).toHtmlEscaped();
            // An unnamed cell shows a dash but still gets its id.
            out += QStringLiteral("<td id=\"%1\">%2</td>")
                       .arg(cellId(sheet, index), name.isEmpty() ? QStringLiteral("—") : name);
        }
        out += QStringLiteral("</tr>\n");
    }
    return out + QStringLiteral("</tbody>\n</table>");
}

} // namespace

FilledPage fillCellNames(const QString& html, const std::vector<Sheet>& sheets)
{
    static const QRegularExpression marker(
        QStringLiteral(R"(<!--\s*cell-(map|names)\s+(\S+?)\s*-->)"));
    FilledPage page;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : marker.globalMatch(html)) {
        // The text between the last marker and this one is copied unchanged before the marker is
        // replaced.
        page.html += html.mid(done, m.capturedStart() - done);
        done = m.capturedEnd();
        const QString file = m.captured(2);
        const auto sheet = std::ranges::find(sheets, file, &Sheet::fileName);
        // The first marker whose file name matches no sheet stops the filling; the page returned
        // holds only the text before that marker, with the error set.
        if (sheet == sheets.end()) {
            page.error = QStringLiteral("no sheet %1 for the marker %2").arg(file, m.captured(0));
            return page;
        }
        page.html += m.captured(1) == QLatin1String("map") ? imageMap(*sheet) : namesTable(*sheet);
    }
    // The text after the last marker is kept; a page without markers comes back unchanged.
    page.html += html.mid(done);
    return page;
}

} // namespace sheets
