/*
 * Draws terrain cells in 32-pixel cell coordinates: coasts picked from a four-bit sea mask, wave
 * marks, trees and whole-cell land covers. drawCoast turns each of five canonical sea shapes by
 * quarter turns until its mask equals the requested one. drawCanonical then paints that shape
 * under the same turn about the cell centre. Shores are laid in three passes: a wide sand stroke,
 * then the sea fill over its sea half, then a thin bank line. Trees are drawn 16 units tall and
 * scaled to the size asked for.
 */
#include "terrain.h"

#include "palette.h"
#include "sheet.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace sheets {

namespace {

constexpr double kMid = kCell / 2.0;

// Translating to the centre, rotating and translating back turns about (16, 16) rather than the
// origin, so a turned shape stays on the cell.
QTransform turn(int q)
{
    QTransform t;
    t.translate(kMid, kMid);
    t.rotate(90.0 * q);
    t.translate(-kMid, -kMid);
    return t;
}

// Rotates the four bits left once per quarter turn: NW to NE, NE to SE, SE to SW, SW to NW. This
// is the clockwise order that turn(q) uses. Example: NE | SW = 10 becomes (20 | 1) & 15 = 5 = NW |
// SE.
int rotateMask(int m, int q)
{
    for (int i = 0; i < q; ++i) {
        m = ((m << 1) | (m >> 3)) & 15;
    }
    return m;
}

// Shore from the north edge curving to the east edge around the NE corner.
QPainterPath cornerShore()
{
    // r = 14 puts the arc's centre at (30, 2). The arc runs from 180 to 270 degrees, from (16, 2)
    // down and round to (30, 16). The path thus meets the north edge and the east edge at their
    // midpoints. The ends at -2 and kCell + 2 carry the flat-capped strokes fully past the cell
    // edge.
    const double r = kMid - 2;
    QPainterPath p;
    p.moveTo(kMid, -2);
    p.lineTo(kMid, 2);
    p.arcTo(QRectF(kMid, 2 - r, 2 * r, 2 * r), 180.0, 90.0);
    p.lineTo(kCell + 2, kMid);
    return p;
}

QPainterPath straightShore()
{
    QPainterPath p;
    p.moveTo(-2, kMid);
    p.lineTo(kCell + 2, kMid);
    return p;
}

void paintShore(QPainter& p, const QPainterPath& shore, const QPainterPath& sea)
{
    // The 9-pixel sand stroke straddles the shore, and the sea fill then covers its sea half. That
    // leaves about 4.5 pixels of sand on the land side, under the thin bank line.
    p.strokePath(shore, QPen(pal::sand, 9, Qt::SolidLine, Qt::FlatCap));
    p.fillPath(sea, pal::water);
    p.strokePath(shore, QPen(pal::bank, 1.5, Qt::SolidLine, Qt::FlatCap));
}

// Draws one canonical shape turned by q quarter turns.
void drawCanonical(QPainter& p, int shape, int q)
{
    p.save();
    // Combined with the painter's current transform instead of replacing it.
    p.setTransform(turn(q), true);
    const QRectF all(-2, -2, kCell + 4, kCell + 4);
    if (shape == (NW | NE)) {
        QPainterPath sea;
        sea.addRect(QRectF(-2, -2, kCell + 4, kMid + 2));
        paintShore(p, straightShore(), sea);
    } else if (shape == NE) {
        QPainterPath shore = cornerShore();
        QPainterPath sea = shore;
        sea.lineTo(kCell + 2, -2);
        sea.closeSubpath();
        paintShore(p, shore, sea);
    } else if (shape == (NW | NE | SE)) {
        // Land only in the south-west quadrant.
        const QPainterPath shore = turn(2).map(cornerShore());
        QPainterPath land = shore;
        land.lineTo(-2, kCell + 2);
        land.closeSubpath();
        QPainterPath sea;
        sea.addRect(all);
        paintShore(p, shore, sea.subtracted(land));
    } else if (shape == (NE | SW)) {
        const QPainterPath a = cornerShore();
        const QPainterPath b = turn(2).map(cornerShore());
        QPainterPath seaA = a;
        seaA.lineTo(kCell + 2, -2);
        seaA.closeSubpath();
        QPainterPath seaB = b;
        seaB.lineTo(-2, kCell + 2);
        seaB.closeSubpath();
        QPainterPath shores = a;
        shores.addPath(b);
        // Both sand strokes come first, then both seas, then both bank lines: the same layering as
        // paintShore, applied to two shores.
        p.strokePath(a, QPen(pal::sand, 9, Qt::SolidLine, Qt::FlatCap));
        p.strokePath(b, QPen(pal::sand, 9, Qt::SolidLine, Qt::FlatCap));
        p.fillPath(seaA, pal::water);
        p.fillPath(seaB, pal::water);
        p.strokePath(a, QPen(pal::bank, 1.5, Qt::SolidLine, Qt::FlatCap));
        p.strokePath(b, QPen(pal::bank, 1.5, Qt::SolidLine, Qt::FlatCap));
    } else if (shape == 15) {
        p.fillRect(all, pal::water);
    }
    p.restore();
}

// An S-shaped stroke w wide centred on `at`, its first half bending up and its second down.
QPainterPath wave(QPointF at, double w)
{
    QPainterPath path;
    path.moveTo(at.x() - w / 2, at.y());
    path.quadTo(at.x() - w / 4, at.y() - 2, at.x(), at.y());
    path.quadTo(at.x() + w / 4, at.y() + 2, at.x() + w / 2, at.y());
    return path;
}

} // namespace

void drawCoast(QPainter& p, int sea)
{
    // No sea quadrant: the cell stays as its ground.
    if (sea == 0) {
        return;
    }
    // Under four turns these five shapes give 1 + 4 + 4 + 4 + 2 masks, covering every value from 1
    // to 15. NE | SW matches at both q = 0 and q = 2, and the first match is the one used.
    const int shapes[] = {15, NW | NE, NE, NW | NE | SE, NE | SW};
    for (int shape : shapes) {
        for (int q = 0; q < 4; ++q) {
            // Example: sea = SW (8) first matches NE at q = 2 (2, then 4, then 8).
            if (rotateMask(shape, q) == sea) {
                drawCanonical(p, shape, q);
                return;
            }
        }
    }
}

void drawWaves(QPainter& p, bool many)
{
    const QPen pen(pal::waterLight, 1.5, Qt::SolidLine, Qt::RoundCap);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave({10, 10}, 10));
    p.drawPath(wave({22, 22}, 10));
    if (many) {
        p.drawPath(wave({23, 8}, 8));
        p.drawPath(wave({9, 24}, 8));
    }
    p.restore();
}

void drawTree(QPainter& p, Tree kind, QPointF base, double size)
{
    p.save();
    p.translate(base);
    // Example: size 12 gives a scale of 0.75, so the 16-unit tree stands 12 pixels tall.
    p.scale(size / 16.0, size / 16.0); // drawn 16 units tall, foot at (0,0)
    const QPen outline(pal::treeDark, 1.0);
    switch (kind) {
    case Tree::Broadleaf:
    case Tree::Round:
    case Tree::Fruit:
    case Tree::Blossom: {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::trunk);
        p.drawRect(QRectF(-1.2, -6, 2.4, 6));
        const QColor leaf = kind == Tree::Blossom ? QColor(248, 190, 206) : pal::treeLeaf;
        const QColor edge = kind == Tree::Blossom ? QColor(214, 120, 150) : pal::treeDark;
        p.setPen(QPen(edge, 1.0));
        p.setBrush(leaf);
        // The three ellipses overlap; simplified merges them so the outline runs only around the
        // outside of the crown.
        if (kind == Tree::Broadleaf || kind == Tree::Blossom) {
            QPainterPath crown;
            crown.addEllipse(QPointF(-3, -9), 4.5, 4.5);
            crown.addEllipse(QPointF(3, -9), 4.5, 4.5);
            crown.addEllipse(QPointF(0, -12.5), 4.5, 3.5);
            p.drawPath(crown.simplified());
        } else {
            p.drawEllipse(QPointF(0, -10), 6, 6);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 80));
        p.drawEllipse(QPointF(-2, -12), 2, 1.6);
        if (kind == Tree::Fruit) {
            p.setBrush(pal::red);
            p.drawEllipse(QPointF(-2.5, -8), 1.3, 1.3);
            p.drawEllipse(QPointF(2.5, -10), 1.3, 1.3);
            p.drawEllipse(QPointF(0, -13), 1.3, 1.3);
        }
        break;
    }
    case Tree::Conifer: {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::trunk);
        p.drawRect(QRectF(-1.2, -3, 2.4, 3));
        p.setPen(outline);
        p.setBrush(QColor(70, 140, 90));
        QPolygonF t;
        t << QPointF(0, -16) << QPointF(5.5, -3) << QPointF(-5.5, -3);
        p.drawPolygon(t);
        break;
    }
    case Tree::Palm: {
        p.setPen(QPen(pal::trunk, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(1, -11));
        p.setPen(QPen(pal::treeLeaf, 2.0, Qt::SolidLine, Qt::RoundCap));
        // Five fronds fan out from the crown at (1, -11). Angles are in y-down degrees, where 270
        // points straight up and ends at (1, -13). The added 2 lets the side fronds droop.
        for (double a : {200.0, 240.0, 300.0, 340.0, 270.0}) {
            const double r = a * M_PI / 180.0;
            p.drawLine(QPointF(1, -11), QPointF(1 + 6 * std::cos(r), -11 + 4 * std::sin(r) + 2));
        }
        break;
    }
    }
    p.restore();
}

void drawGrass(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), pal::grass);
    p.setPen(QPen(pal::grassDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF tufts[] = {{7, 8}, {22, 6}, {14, 18}, {27, 20}, {6, 26}, {20, 28}};
    for (QPointF t : tufts) {
        p.drawLine(t, t + QPointF(-1.5, -3));
        p.drawLine(t, t + QPointF(0, -3.5));
        p.drawLine(t, t + QPointF(1.5, -3));
    }
}

void drawField(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), pal::field);
    // Furrows every 4 px repeat with the cell.
    p.setPen(QPen(pal::fieldRow, 1.0));
    // Furrows at y = 2, 6 … 30; since 32 is a multiple of 4, they continue across the seam into
    // the next cell.
    for (int y = 2; y < kCell; y += 4) {
        p.drawLine(QPointF(0, y + 0.5), QPointF(kCell, y + 0.5));
    }
    p.setPen(QPen(QColor(120, 170, 80), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Crop dots on rows 2, 10, 18 and 26 at x = 3 … 27. Rows 2 and 18 have y % 16 == 2 and no
    // shift; rows 10 and 26 shift by 3, a 16-pixel period that fits the cell twice.
    for (int y = 2; y < kCell; y += 8) {
        for (int x = 3; x < kCell; x += 6) {
            p.drawPoint(QPointF(x + (y % 16 == 2 ? 0 : 3), y + 0.5));
        }
    }
}

void drawPaddy(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), pal::paddy);
    // Levees on every cell edge and through the middle form a 田 pattern.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::paddyLine);
    // The 1-pixel levees at 0 and 31 meet a neighbour's to make a 2-pixel levee at the seam.
    for (double v : {0.0, 15.0, 31.0}) {
        p.drawRect(QRectF(v, 0, 1, kCell));
        p.drawRect(QRectF(0, v, kCell, 1));
    }
    p.setPen(QPen(QColor(120, 170, 90), 1.0));
    for (int y = 4; y < 31; y += 4) {
        // The stroke at y = 16 would span 15 to 17 and cross the middle levee at 15.
        if (y == 16) {
            continue;
        }
        for (int x : {3, 7, 11, 19, 23, 27}) {
            p.drawLine(QPointF(x + 0.5, y - 1), QPointF(x + 0.5, y + 1));
        }
    }
}

void drawOrchard(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), pal::grass);
    // The trees at x = 0 and 32 are cut by the cell edges, so the halves join with the
    // neighbouring orchard cells.
    for (QPointF at :
         {QPointF(8, 14), QPointF(24, 14), QPointF(16, 29), QPointF(0, 29), QPointF(32, 29)}) {
        drawTree(p, Tree::Fruit, at, 12);
    }
}

void drawTea(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), pal::grass);
    p.setPen(QPen(pal::treeDark, 1.0));
    p.setBrush(QColor(110, 170, 90));
    for (int y = 4; y < kCell; y += 8) {
        p.drawRoundedRect(QRectF(1.5, y - 2.5, 29, 5), 2.5, 2.5);
    }
}

void drawWasteland(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), QColor(230, 226, 196));
    p.setPen(QPen(QColor(150, 160, 100), 1.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF tufts[] = {{6, 10}, {20, 7}, {13, 22}, {26, 24}};
    for (QPointF t : tufts) {
        p.drawLine(t, t + QPointF(-2, -3));
        p.drawLine(t, t + QPointF(2, -3));
        p.drawLine(t + QPointF(-3, 0), t + QPointF(3, 0));
    }
}

void drawBamboo(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), pal::grass);
    for (int i = 0; i < 4; ++i) {
        // Stalks at x = 5, 12.5, 20 and 27.5, their tops alternating between 3 and 7.
        const double x = 5 + i * 7.5;
        const double top = (i % 2 == 0) ? 3 : 7;
        p.setPen(QPen(QColor(90, 150, 80), 1.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, top), QPointF(x, 29));
        p.setPen(QPen(QColor(60, 110, 60), 1.0));
        for (double y = top + 5; y < 29; y += 6) {
            p.drawLine(QPointF(x - 1.5, y), QPointF(x + 1.5, y));
        }
        p.setPen(QPen(pal::treeLeaf, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, top + 3), QPointF(x + 4, top + 1));
        p.drawLine(QPointF(x, top + 8), QPointF(x - 4, top + 6));
    }
}

void drawFlowerBed(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), pal::grass);
    const QColor petals[] = {{240, 90, 120}, {250, 200, 40}, {250, 250, 250}, {190, 110, 220}};
    int i = 0;
    for (int y = 5; y < kCell; y += 8) {
        // Alternate rows shift by 4 (y = 5 starts at x = 4, y = 13 at x = 8), and the colours
        // cycle through the four petals in drawing order.
        for (int x = 4 + (y / 8 % 2) * 4; x < kCell; x += 8) {
            p.setPen(Qt::NoPen);
            p.setBrush(petals[i++ % 4]);
            for (int k = 0; k < 4; ++k) {
                const double a = k * M_PI / 2;
                p.drawEllipse(QPointF(x + 1.6 * std::cos(a), y + 1.6 * std::sin(a)), 1.5, 1.5);
            }
            p.setBrush(pal::yellow.darker(120));
            p.drawEllipse(QPointF(x, y), 1.0, 1.0);
        }
    }
}

void drawPaving(QPainter& p, const QColor& joint)
{
    p.fillRect(QRectF(0, 0, kCell, kCell), pal::plaza);
    p.setPen(QPen(joint, 1.0));
    for (int v = 0; v < kCell; v += 8) {
        p.drawLine(QPointF(0, v + 0.5), QPointF(kCell, v + 0.5));
    }
    for (int y = 0; y < kCell; y += 8) {
        // Vertical joints shift by 4 on alternate 8-pixel courses, giving a running bond that
        // repeats with the cell.
        for (int x = (y / 8 % 2) * 4; x < kCell; x += 8) {
            p.drawLine(QPointF(x + 0.5, y), QPointF(x + 0.5, y + 8));
        }
    }
}

} // namespace sheets
