/*
 * Draws the building pieces of the tile sheets: front views (house, block, board, awning, temple
 * roof) that stand on a soft ground shadow, and top-down roof and fenced-site pieces for buildings
 * that span several cells. house and block draw their shadow first so it lies under the walls, and
 * block finishes with windows over its wall. Every multi-cell outline comes from blockShape, which
 * turns edge bits into one cell's part of the shape. roofPiece and sitePiece layer such outlines,
 * and addNinePatch gives each of the nine cells of a 3 x 3 block the edge bits it needs. The
 * drawing functions wrap their pen and brush changes in save/restore.
 */
#include "buildings.h"

#include "glyphs.h"
#include "network.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

namespace sheets::bld {

// The shadow is 3 px tall, centred on y, and runs from 1 px left of x0 to 2 px right of x1; for x0
// = 4, x1 = 28, y = 30 it is the rectangle (3, 28.5, 27 x 3). Its alpha of 34 lets the ground show
// through.
void shadow(QPainter& p, double x0, double x1, double y)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 34));
    p.drawRoundedRect(QRectF(x0 - 1, y - 1.5, x1 - x0 + 3, 3), 1.5, 1.5);
    p.restore();
}

// Splits `area` into a rows x cols grid and puts each window at 60% of its grid cell with a 20%
// margin on every side; an area 20 px wide with 4 columns gives 5 px cells and 3 px windows
// starting 1 px in. With rows or cols zero the loops draw nothing.
void windows(QPainter& p, const QRectF& area, const QColor& window, int rows, int cols)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(window);
    const double w = area.width() / cols;
    const double h = area.height() / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            p.drawRect(QRectF(area.left() + c * w + w * 0.2, area.top() + r * h + h * 0.2, w * 0.6,
                              h * 0.6));
        }
    }
    p.restore();
}

void house(QPainter& p, const QRectF& body, const QColor& roof, const QColor& wall)
{
    shadow(p, body.left(), body.right(), body.bottom());
    p.save();
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(wall);
    p.drawRect(body);
    const double overhang = 2.5;
    // The roof is 42% as tall as the wall is wide, so a 20 px wall gets a peak 8.4 px above its
    // top.
    const double h = body.width() * 0.42;
    QPolygonF r;
    // The eaves sit 1 px below the wall top so the roof covers the wall's top outline, and reach
    // 2.5 px past each side.
    r << QPointF(body.left() - overhang, body.top() + 1)
      << QPointF(body.center().x(), body.top() - h)
      << QPointF(body.right() + overhang, body.top() + 1);
    p.setBrush(roof);
    p.setPen(QPen(roof.darker(150), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(r);
    // Door and window.
    p.setPen(Qt::NoPen);
    // The door is 22% of the wall width, 20% in from the left, and 62% of the wall height tall,
    // standing on the bottom. The window is 1.4 door widths wide, 20% in from the right, from 25%
    // to 57% of the height.
    const double dw = body.width() * 0.22;
    p.setBrush(QColor(150, 104, 70));
    p.drawRect(QRectF(body.left() + body.width() * 0.2, body.bottom() - body.height() * 0.62, dw,
                      body.height() * 0.62));
    p.setBrush(pal::window);
    p.drawRect(QRectF(body.right() - body.width() * 0.2 - dw * 1.4,
                      body.top() + body.height() * 0.25, dw * 1.4, body.height() * 0.32));
    p.restore();
}

void block(QPainter& p, const QRectF& body, const QColor& wall, const QColor& window, int rows,
           int cols)
{
    shadow(p, body.left(), body.right(), body.bottom());
    p.save();
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(wall);
    p.drawRect(body);
    p.setPen(Qt::NoPen);
    p.setBrush(wall.darker(112));
    // A darker 1.5 px band just inside the top outline marks the roof edge.
    p.drawRect(QRectF(body.left() + 0.5, body.top() + 0.5, body.width() - 1, 1.5));
    p.restore();
    // The window area starts 2.5 px below the top, clear of the band that ends 2 px down.
    windows(p, body.adjusted(1.5, 2.5, -1.5, -1), window, rows, cols);
}

void board(QPainter& p, const QRectF& box, const QColor& face, const QString& text,
           const QColor& ink, double pixelSize)
{
    p.save();
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(face);
    p.drawRect(box);
    p.restore();
    // The board's painter state is restored before the text; drawCrispText takes a whole-pixel
    // size, so pixelSize is rounded.
    drawCrispText(p, text, qRound(pixelSize), box.center(), ink);
}

void awning(QPainter& p, const QRectF& box, const QColor& stripe)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Five stripes alternate with white, so both end stripes take the stripe colour.
    const int n = 5;
    const double w = box.width() / n;
    for (int i = 0; i < n; ++i) {
        p.setBrush(i % 2 == 0 ? stripe : QColor(255, 255, 255));
        QPainterPath s;
        s.moveTo(box.left() + i * w, box.top());
        s.lineTo(box.left() + (i + 1) * w, box.top());
        // Each stripe's sides stop 1.5 px above the bottom and the curve's control point lies 1.5
        // px below it; a quadratic curve's midpoint is the average (b - 1.5 + 2(b + 1.5) + b -
        // 1.5) / 4 = b, so each scallop just touches the bottom of the box.
        s.lineTo(box.left() + (i + 1) * w, box.bottom() - 1.5);
        s.quadTo(box.left() + (i + 0.5) * w, box.bottom() + 1.5, box.left() + i * w,
                 box.bottom() - 1.5);
        s.closeSubpath();
        p.drawPath(s);
    }
    p.setPen(QPen(stripe.darker(140), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(box.topLeft(), box.topRight());
    p.restore();
}

// The eaves reach 4 px past each wall side and 1 px below its top, then curve up to a point 3 px
// inside the wall at 55% of `height`, and straight lines meet at the ridge over the centre; a
// height of 10 puts the shoulders 5.5 px and the ridge 10 px above the top.
void templeRoof(QPainter& p, const QRectF& body, const QColor& roof, double height)
{
    p.save();
    QPainterPath r;
    const double eave = 4.0;
    r.moveTo(body.left() - eave, body.top() + 1);
    r.quadTo(body.left() + 1, body.top() - 1, body.left() + 3, body.top() - height * 0.55);
    r.lineTo(body.center().x(), body.top() - height);
    r.lineTo(body.right() - 3, body.top() - height * 0.55);
    r.quadTo(body.right() - 1, body.top() - 1, body.right() + eave, body.top() + 1);
    r.closeSubpath();
    p.setPen(QPen(roof.darker(150), 1.0));
    p.setBrush(roof);
    p.drawPath(r);
    p.restore();
}

QPainterPath blockShape(int edges, double inset, double radius)
{
    // Cells are 32 px here. A side on an outer edge lies `inset` px inside the cell; any other
    // side lies 4 px outside it. For N | W with inset 2 the box is (2, 2) to (36, 36).
    const double l = (edges & W) ? inset : -4;
    const double t = (edges & N) ? inset : -4;
    const double r = (edges & E) ? 32 - inset : 36;
    const double b = (edges & S) ? 32 - inset : 36;
    // Only a corner where two outer edges meet is rounded; elsewhere the border runs straight
    // past the cell edge, so side pieces join without a notch.
    auto corner = [&](int a, int c) { return (edges & a) && (edges & c) ? radius : 0.0; };
    const double nw = corner(N, W);
    const double ne = corner(N, E);
    const double se = corner(S, E);
    const double sw = corner(S, W);
    QPainterPath path;
    // The outline runs clockwise from the top-left; a corner with radius 0 gets an arc rectangle
    // of zero size at the corner point, so that corner stays sharp.
    path.moveTo(l + nw, t);
    path.lineTo(r - ne, t);
    path.arcTo(QRectF(r - 2 * ne, t, 2 * ne, 2 * ne), 90, -90);
    path.lineTo(r, b - se);
    path.arcTo(QRectF(r - 2 * se, b - 2 * se, 2 * se, 2 * se), 0, -90);
    path.lineTo(l + sw, b);
    path.arcTo(QRectF(l, b - 2 * sw, 2 * sw, 2 * sw), 270, -90);
    path.lineTo(l, t + nw);
    path.arcTo(QRectF(l, t, 2 * nw, 2 * nw), 180, -90);
    path.closeSubpath();
    return path;
}

void roofPiece(QPainter& p, int edges, const QColor& face, const QColor& rim)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    // Three nested outlines: the rim at inset 2, the face at inset 3.5 (leaving a 1.5 px rim band
    // on outer edges) and the parapet stroke at inset 6.5. On inner sides all three lie outside
    // the cell, so neighbouring faces meet with no rim between them.
    p.drawPath(blockShape(edges, 2, 3));
    p.setBrush(face);
    p.drawPath(blockShape(edges, 3.5, 2));
    // A parapet line a little inside the rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(face.darker(112), 1.0));
    p.drawPath(blockShape(edges, 6.5, 1));
    p.restore();
}

void sitePiece(QPainter& p, int edges, const QColor& face, const QColor& fence)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(blockShape(edges, 1.5, 2));
    p.setBrush(Qt::NoBrush);
    // A 3 px dash and 1 px gap repeat 8 times per cell, so fences join.
    QPen dash(fence, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({3.0, 1.0});
    p.setPen(dash);
    const double i = 2.5;
    // Each fence line stops at the corner fence when the crossing edge is also outer, and
    // otherwise runs to the cell edge (0 or 32) to meet the neighbour's line; a piece with only N
    // gets a line from (0, 2.5) to (32, 2.5).
    if (edges & N) {
        p.drawLine(QPointF((edges & W) ? i : 0, i), QPointF((edges & E) ? 32 - i : 32, i));
    }
    if (edges & S) {
        p.drawLine(QPointF((edges & W) ? i : 0, 32 - i),
                   QPointF((edges & E) ? 32 - i : 32, 32 - i));
    }
    if (edges & W) {
        p.drawLine(QPointF(i, (edges & N) ? i : 0), QPointF(i, (edges & S) ? 32 - i : 32));
    }
    if (edges & E) {
        p.drawLine(QPointF(32 - i, (edges & N) ? i : 0),
                   QPointF(32 - i, (edges & S) ? 32 - i : 32));
    }
    p.restore();
}

void addNinePatch(Sheet& s, int topRow, int leftCol, const char* name,
                  const std::function<void(QPainter&, int)>& piece, const QColor& ground)
{
    const char* where[3][3] = {{"左上", "上", "右上"}, {"左", "中", "右"}, {"左下", "下", "右下"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The top row gets N, the bottom row S, the left column W and the right column E; the
            // centre cell gets no edges, so its shape runs past all four sides.
            const int edges =
                (r == 0 ? N : 0) | (r == 2 ? S : 0) | (c == 0 ? W : 0) | (c == 2 ? E : 0);
            // Sheet cells are numbered row by row, kColumns to a row; the piece at r = 1, c = 2 of
            // a block at topRow 2, leftCol 5 goes to cell 3 * kColumns + 7, labelled `name` plus
            // that position's word from `where`.
            s.put((topRow + r) * kColumns + leftCol + c,
                  makeTile(ground, [&](QPainter& p) { piece(p, edges); }),
                  QString::fromUtf8(name) + QString::fromUtf8(where[r][c]));
        }
    }
}

} // namespace sheets::bld
