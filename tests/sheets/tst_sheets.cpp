// The tile and tool sheets as the generator writes them into the program folder: their
// sizes, the tool sheet's overlay rules, and that pieces meant to join do join, pixel for
// pixel, once laid side by side.

#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

constexpr int Cell = 32;
constexpr QRgb Ground = 0xFFF5F1E4; // RGB(245, 241, 228), the ground of every joining piece
constexpr QRgb Key = 0xFFFF00FF;

QImage Sheet(const QString& name)
{
    const QString folder = qEnvironmentVariable("QEV_BIN_DIR");
    QImage image(folder + QLatin1Char('/') + name);
    if (image.isNull())
        qFatal("cannot read %s in QEV_BIN_DIR (%s)", qPrintable(name), qPrintable(folder));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The names file beside a sheet, one name a line.
QStringList NamesOf(const QString& sheetName)
{
    QFile file(qEnvironmentVariable("QEV_BIN_DIR") + QLatin1Char('/') + sheetName.chopped(4) +
               QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString Manual()
{
    QFile file(qEnvironmentVariable("QEV_BIN_DIR") + QStringLiteral("/voltrek.htm"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Unescaped(QString html)
{
    return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// What the manual's image map of a sheet says over each cell (by index), from its areas'
// rectangles and titles; a rectangle that is not exactly one cell counts as index -1.
QMap<int, QString> AreaTitles(const QString& manual, const QString& sheetName)
{
    const QString open = QStringLiteral("<map name=\"cells-%1\">").arg(sheetName.chopped(4));
    const qsizetype start = manual.indexOf(open);
    const qsizetype end = manual.indexOf(QStringLiteral("</map>"), start);
    if (start < 0 || end < 0)
        return {};
    static const QRegularExpression area(QStringLiteral(
        "<area shape=\"rect\" coords=\"(\\d+),(\\d+),(\\d+),(\\d+)\"[^>]* title=\"([^\"]*)\""));
    QMap<int, QString> titles;
    for (const QRegularExpressionMatch& m : area.globalMatch(manual.mid(start, end - start))) {
        const int x = m.captured(1).toInt();
        const int y = m.captured(2).toInt();
        const bool oneCell = x % Cell == 0 && y % Cell == 0 &&
                             m.captured(3).toInt() == x + Cell - 1 &&
                             m.captured(4).toInt() == y + Cell - 1;
        titles.insert(oneCell ? y / Cell * 6 + x / Cell : -1, Unescaped(m.captured(5)));
    }
    return titles;
}

QImage CellOf(const QImage& sheet, int col, int row)
{
    return sheet.copy(col * Cell, row * Cell, Cell, Cell);
}

// Cells laid on a map: cells[r][c] goes to map cell (c, r); null cells stay ground.
QImage Mosaic(const QList<QList<QImage>>& cells)
{
    QImage map(static_cast<int>(cells.front().size()) * Cell, static_cast<int>(cells.size()) * Cell,
               QImage::Format_RGB32);
    map.fill(Ground);
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < cells[r].size(); ++c) {
            for (int y = 0; !cells[r][c].isNull() && y < Cell; ++y) {
                for (int x = 0; x < Cell; ++x)
                    map.setPixel(c * Cell + x, r * Cell + y, cells[r][c].pixel(x, y));
            }
        }
    }
    return map;
}

// The colours of the line of pixels along a cell edge: column `x` or, with `row`, row `y`.
QList<QRgb> Line(const QImage& cell, int at, bool row)
{
    QList<QRgb> line;
    for (int i = 0; i < Cell; ++i)
        line.append(row ? cell.pixel(i, at) : cell.pixel(at, i));
    return line;
}

// Where a way crosses an edge: the first pixel off the ground and its colours up to the last.
struct Crossing
{
    int start = -1;
    QList<QRgb> colours;
};

Crossing CrossingOf(const QList<QRgb>& line)
{
    Crossing c;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == Ground)
            continue;
        if (c.start < 0)
            c.start = i;
        c.colours.resize(i - c.start + 1, Ground);
        c.colours[i - c.start] = line[i];
    }
    return c;
}

// A way's pieces on a page: its straight east-west and north-south pieces and its four
// diagonals ◢ ◤ ◥ ◣, laid side by side from `diagonals`. `marksAcross`: the way has marks
// standing across the line (private-railway ticks) that do not repeat pixel by pixel.
struct WaySet
{
    QString page;
    QPoint eastWest;
    QPoint northSouth;
    QPoint diagonals;
    bool marksAcross = false;
};

enum Diagonal
{
    SE, // joins the south and east edges
    NW,
    NE,
    SW
};

void AddWaySets()
{
    QTest::addColumn<WaySet>("way");
    QTest::newRow("road") << WaySet{"amapiconA0.bmp", {0, 0}, {1, 0}, {0, 15}};
    QTest::newRow("main road") << WaySet{"amapiconA0.bmp", {0, 3}, {1, 3}, {0, 5}};
    QTest::newRow("JR-style railway") << WaySet{"amapiconA0.bmp", {0, 8}, {1, 8}, {0, 12}};
    QTest::newRow("private railway") << WaySet{"amapiconA0.bmp", {0, 10}, {1, 10}, {0, 13}, true};
    QTest::newRow("river") << WaySet{"amapiconA1.bmp", {0, 0}, {1, 0}, {0, 2}};
}

} // namespace

Q_DECLARE_METATYPE(WaySet)

class TestSheets : public QObject
{
    Q_OBJECT

private slots:
    // Every page has the same height; a page and the tool sheet fill the 28-row strip.
    void sizes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rows");
        for (int page = 0; page < 4; ++page)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(page)))
                << QStringLiteral("amapiconA%1.bmp").arg(page) << 16;
        QTest::newRow("tool sheet") << QStringLiteral("amapiconB0.bmp") << 12;
    }
    void sizes()
    {
        QFETCH(QString, file);
        QFETCH(int, rows);
        const QImage sheet = Sheet(file);
        QCOMPARE(sheet.width(), 6 * Cell);
        QCOMPARE(sheet.height(), rows * Cell);
    }

    // Every cell has a short name in the names file beside its sheet, and the manual's picture
    // of the sheet shows the same name over each cell and lists it in the sheet's table.
    void cellsAreNamedInTheFileAndTheManual_data() { sizes_data(); }
    void cellsAreNamedInTheFileAndTheManual()
    {
        QFETCH(QString, file);
        QFETCH(int, rows);
        const QStringList names = NamesOf(file);
        QCOMPARE(names.size(), rows * 6);
        const QString manual = Manual();
        QVERIFY(!manual.isEmpty());
        QVERIFY(!manual.contains(QStringLiteral("<!--cell-")));
        QVERIFY(manual.contains(
            QStringLiteral("<img src=\"%1\" usemap=\"#cells-%2\"").arg(file, file.chopped(4))));
        QMap<int, QString> expected;
        for (int index = 0; index < names.size(); ++index) {
            const QString& name = names[index];
            const QByteArray where = QByteArray::number(index) + ": " + name.toUtf8();
            QVERIFY2(!name.isEmpty() && name.size() <= 16 && name == name.trimmed(), where);
            expected.insert(index, name);
            const QString listed =
                QStringLiteral("<td id=\"cell-%1-%2\">").arg(file.chopped(4)).arg(index);
            const qsizetype at = manual.indexOf(listed);
            QVERIFY2(at >= 0, where);
            const qsizetype from = at + listed.size();
            QVERIFY2(Unescaped(manual.mid(from, manual.indexOf(u'<', from) - from)) == name, where);
        }
        QCOMPARE(AreaTitles(manual, file), expected);
    }

    // The tool cells and the road-number plates say what they are.
    void toolCellsAreNamedForWhatTheyDo()
    {
        const QStringList names = NamesOf(QStringLiteral("amapiconB0.bmp"));
        QCOMPARE(names.value(45), QStringLiteral("塗り潰し"));
        QCOMPARE(names.value(46), QStringLiteral("画像読込"));
        QCOMPARE(names.value(47), QStringLiteral("文字"));
        QCOMPARE(names.value(11), QStringLiteral("国道番号板"));
        QCOMPARE(names.value(17), QStringLiteral("県道番号板"));
    }

    // Overlay cells start with the key colour and show both see-through and symbol pixels,
    // none of them a blend towards the key; the tool buttons 45 to 47 have no key pixel.
    void toolSheetCells()
    {
        const QImage tools = Sheet(QStringLiteral("amapiconB0.bmp"));
        for (int index = 0; index < 72; ++index) {
            const QImage cell = CellOf(tools, index % 6, index / 6);
            int keys = 0;
            int nearKey = 0;
            for (int y = 0; y < Cell; ++y) {
                for (int x = 0; x < Cell; ++x) {
                    const QRgb c = cell.pixel(x, y);
                    keys += c == Key;
                    const int distance = qAbs(qRed(c) - 255) + qGreen(c) + qAbs(qBlue(c) - 255);
                    nearKey += c != Key && distance < 160;
                }
            }
            const QByteArray where = QByteArray::number(index);
            if (index >= 45 && index <= 47) {
                QVERIFY2(keys == 0, where);
                continue;
            }
            QVERIFY2(cell.pixel(0, 0) == Key, where);
            QVERIFY2(keys > 100 && keys < Cell * Cell - 100, where);
            QVERIFY2(nearKey == 0, where);
        }
    }

    // Diagonals in a staircase make one 45-degree band: every pixel's way-or-ground state
    // repeats one step along the line, across every edge the line crosses. (Private-railway
    // ticks stand across the line, so that way is left to the next test.)
    void diagonalsJoinEachOther_data() { AddWaySets(); }
    void diagonalsJoinEachOther()
    {
        QFETCH(WaySet, way);
        if (way.marksAcross)
            QSKIP("marks across the line");
        const QImage page = Sheet(way.page);
        auto d = [&](int which) {
            return CellOf(page, way.diagonals.x() + which, way.diagonals.y());
        };
        const QImage none;
        struct Staircase
        {
            QImage map;
            int dy; // one step along the line: x + 1, y + dy
        };
        const Staircase lines[] = {{Mosaic({{none, d(SE), d(NW)}, {d(SE), d(NW), none}}), -1},
                                   {Mosaic({{d(NE), d(SW), none}, {none, d(NE), d(SW)}}), 1}};
        for (const Staircase& l : lines) {
            int wayPixels = 0;
            for (int y = 1; y < l.map.height() - 1; ++y) {
                for (int x = 0; x < l.map.width() - 1; ++x) {
                    const bool here = l.map.pixel(x, y) != Ground;
                    const bool next = l.map.pixel(x + 1, y + l.dy) != Ground;
                    wayPixels += here;
                    QVERIFY2(here == next, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
                }
            }
            QVERIFY(wayPixels > 0);
        }
    }

    // A diagonal crosses each of its edges with the straight piece's cross-section (edge
    // lines, fill, same colours), at most one pixel further along its slope, so a straight
    // piece beside it turns the line by 45 degrees without a step or a gap.
    void diagonalsJoinStraights_data() { AddWaySets(); }
    void diagonalsJoinStraights()
    {
        QFETCH(WaySet, way);
        const QImage page = Sheet(way.page);
        const QImage eastWest = CellOf(page, way.eastWest.x(), way.eastWest.y());
        const QImage northSouth = CellOf(page, way.northSouth.x(), way.northSouth.y());
        struct Edge
        {
            int diagonal;
            int line; // the diagonal's column or row at that edge
            bool row;
            int straightAt; // the neighbouring straight piece's line there
        };
        const Edge edges[] = {{SE, 31, false, 0}, {SE, 31, true, 0},  {NW, 0, false, 31},
                              {NW, 0, true, 31},  {NE, 31, false, 0}, {NE, 0, true, 31},
                              {SW, 0, false, 31}, {SW, 31, true, 0}};
        for (const Edge& e : edges) {
            const QImage diagonal = CellOf(page, way.diagonals.x() + e.diagonal, way.diagonals.y());
            const Crossing mine = CrossingOf(Line(diagonal, e.line, e.row));
            const Crossing theirs =
                CrossingOf(Line(e.row ? northSouth : eastWest, e.straightAt, e.row));
            const QByteArray where = QByteArray::number(e.diagonal) +
                                     (e.row ? " row " : " column ") + QByteArray::number(e.line);
            QVERIFY2(theirs.start > 0, where);
            QVERIFY2(qAbs(mine.start - theirs.start) <= 1, where);
            QVERIFY2(mine.colours == theirs.colours, where);
        }
    }

    // The border of a 3 x 3 block runs straight along each side of the block, across the
    // edges its pieces share: looking in from the block's outer edge, every column (or row)
    // meets the border at the same depth, but for the rounded outer corners. A notch where
    // two pieces meet, or a tree or fence running over the outer edge, breaks that.
    void blocksJoin_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("park with hedge") << QStringLiteral("amapiconA1.bmp") << QPoint(0, 12);
        QTest::newRow("wood") << QStringLiteral("amapiconA1.bmp") << QPoint(3, 12);
        QTest::newRow("grey roof") << QStringLiteral("amapiconA2.bmp") << QPoint(0, 7);
        QTest::newRow("site") << QStringLiteral("amapiconA2.bmp") << QPoint(3, 7);
        QTest::newRow("brown roof") << QStringLiteral("amapiconA2.bmp") << QPoint(0, 10);
        QTest::newRow("car park") << QStringLiteral("amapiconA2.bmp") << QPoint(3, 10);
    }
    void blocksJoin()
    {
        QFETCH(QString, file);
        QFETCH(QPoint, topLeft);
        const QImage page = Sheet(file);
        // The block laid out whole: 3 x 3 cells.
        QList<QList<QImage>> cells(3);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                cells[r].append(CellOf(page, topLeft.x() + c, topLeft.y() + r));
        }
        const QImage block = Mosaic(cells);
        const int size = 3 * Cell;
        const int corner = 12; // lines next to an outer corner, where the border rounds off
        // How many ground pixels lie between the block's outer edge and its border, looking
        // in from side `side` (0 top, 1 right, 2 bottom, 3 left) along line `i`.
        auto depth = [&](int side, int i) {
            for (int d = 0; d < size; ++d) {
                const QPoint at = side == 0   ? QPoint(i, d)
                                  : side == 1 ? QPoint(size - 1 - d, i)
                                  : side == 2 ? QPoint(i, size - 1 - d)
                                              : QPoint(d, i);
                if (block.pixel(at) != Ground)
                    return d;
            }
            return size;
        };
        for (int side = 0; side < 4; ++side) {
            const int expected = depth(side, size / 2);
            for (int i = corner; i < size - corner; ++i) {
                QVERIFY2(depth(side, i) == expected,
                         qPrintable(QStringLiteral("side %1, line %2").arg(side).arg(i)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSheets)
#include "tst_sheets.moc"
