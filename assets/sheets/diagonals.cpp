#include "diagonals.h"

#include "palette.h"
#include "sheet.h"

#include <QPainter>

namespace sheets {

namespace {

QImage wayTile(Way way, int mask)
{
    return makeTile(pal::ground, [&](QPainter& p) { drawWay(p, way, mask); });
}

// Where pixel (x, y) of a diagonal lies in terms of the straight east-west piece: `across` is
// the row of that piece it shows, `twiceAlong` twice its position along the line in columns.
// The line crosses its two edges at positions 0 and 16, like the straight piece at its west
// edge and its centre, so dash gaps fall on every edge crossing.
struct Slant
{
    int across;
    int twiceAlong;
};

Slant slantOf(int mask, int x, int y)
{
    switch (mask) {
    case N | W:
        return {x + y, x - y + 16};
    case E | S:
        return {x + y - kCell, x - y + 16};
    case N | E:
        return {x - y, x + y - 16};
    case S | W:
        return {x - y + kCell, x + y - 16};
    }
    Q_ASSERT_X(false, "slantOf", "a diagonal joins two neighbouring edges");
    return {-1, 0};
}

// The column of the straight piece shown at twice-position `twiceAlong`. A pixel centre on the
// line between two columns takes the one nearer the middle of a dash (column 8 or 24), so a
// diagonal is as symmetric as the straight piece.
int columnAt(int twiceAlong)
{
    const int a = ((twiceAlong % (2 * kCell)) + 2 * kCell) % (2 * kCell);
    if (a % 2 != 0) {
        return a / 2;
    }
    const int u = a / 2;
    return u % 16 >= 8 ? u : (u + kCell - 1) % kCell;
}

// The cross ticks of a private railway stand square to the line as on the straight piece,
// at columns 4 and 12 of every 16. They reach four rows of the straight piece to each side of
// the line: any longer, the ticks next to an edge crossing would run over the cell edge.
bool onTick(const Slant& s)
{
    const int a = ((s.twiceAlong % kCell) + kCell) % kCell;
    const bool at = a == 7 || a == 8 || a == 24 || a == 25;
    return at && s.across >= 12 && s.across < 20;
}

QImage slanted(Way way, const QImage& straight, int mask)
{
    QImage out(kCell, kCell, QImage::Format_RGB32);
    const QRgb ground = pal::ground.rgb();
    const bool ticks = way == Way::PrivateRail;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const Slant s = slantOf(mask, x, y);
            if (ticks && onTick(s)) {
                out.setPixel(x, y, pal::rail.rgb());
                continue;
            }
            const bool inside = s.across >= 0 && s.across < kCell;
            // Private railways take the plain line between ticks (column 0) everywhere.
            const int column = ticks ? 0 : columnAt(s.twiceAlong);
            out.setPixel(x, y, inside ? straight.pixel(column, s.across) : ground);
        }
    }
    return out;
}

// How far up a pixel of a way lies: ground below its edge line, the edge line below its fill.
int layerOf(QRgb c, QRgb edge)
{
    if (c == pal::ground.rgb()) {
        return 0;
    }
    return c == edge ? 1 : 2;
}

// Two pieces of the same way laid together: fill covers edge lines, edge lines cover ground.
QImage merged(const QImage& a, const QImage& b, const QColor& edge)
{
    QImage out = a;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const QRgb cb = b.pixel(x, y);
            if (layerOf(cb, edge.rgb()) > layerOf(a.pixel(x, y), edge.rgb())) {
                out.setPixel(x, y, cb);
            }
        }
    }
    return out;
}

} // namespace

QImage diagonalTile(Way way, int mask)
{
    return slanted(way, wayTile(way, E | W), mask);
}

QImage roadWithDiagonal(int straightMask, int diagonalMask)
{
    return merged(wayTile(Way::Road, straightMask), diagonalTile(Way::Road, diagonalMask),
                  pal::roadEdge);
}

} // namespace sheets
