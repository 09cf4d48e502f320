/*
 * Draws map symbols and pictograms with QPainter, each in fixed 32 by 32 coordinates that callers
 * scale or translate before the call. Helpers in the anonymous namespace switch the painter
 * between filled shapes (no pen, solid brush) and stroked lines (round caps and joins), and the
 * public functions call them step by step. Most symbols paint an `ink` body first and then cut
 * details out by painting `back` over it, so the order of the calls decides what shows. Several
 * reuse others: taxi over car, powerPlant over factory, library through book, and busStop and atm
 * drawing a scaled bus or yen. Pen and brush changes stay on the painter afterwards, except in
 * plane and pill, which restore them.
 */
#include "pictograms.h"

#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace sheets::picto {

namespace {

// Joins are always round. The default round cap extends each stroke by half its width past its
// ends, so callers that need a stroke to stop exactly at its endpoint pass Qt::FlatCap.
QPen pen(const QColor& c, double w, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(c, w, Qt::SolidLine, cap, Qt::RoundJoin);
}

// Fill mode. With no pen, a shape covers exactly its geometry and no outline widens it, which the
// cut-out layering relies on when a `back` shape is drawn inside an ink one.
void solid(QPainter& p, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

// Sets the pen once and draws each segment with it. The brush is left as it was, so it carries
// over to later fills.
void lines(QPainter& p, const QColor& c, double w, std::initializer_list<QLineF> ls,
           Qt::PenCapStyle cap = Qt::RoundCap)
{
    p.setPen(pen(c, w, cap));
    for (const QLineF& l : ls) {
        p.drawLine(l);
    }
}

// The brush is cleared so that a brush left by an earlier solid() call does not fill the disc.
// Only a stroke of width w, centred on radius r, is drawn.
void ring(QPainter& p, const QColor& c, QPointF centre, double r, double w)
{
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
}

// Three discs in order. A `back` disc 1.2 wider clears a gap around the wheel in whatever was
// drawn before, the ink tyre covers its middle, and a `back` hub at 35% of the radius is cut out.
// With r = 3.4 the gap disc has radius 4.6 and the hub about 1.19.
void wheel(QPainter& p, const QColor& ink, const QColor& back, QPointF c, double r)
{
    solid(p, back);
    p.drawEllipse(c, r + 1.2, r + 1.2);
    solid(p, ink);
    p.drawEllipse(c, r, r);
    solid(p, back);
    p.drawEllipse(c, r * 0.35, r * 0.35);
}

// Each tooth takes four evenly spaced vertices: positions 0 and 1 of every four lie on `outer` and
// 2 and 3 on `inner`, giving a flat top, a slanted flank, a flat root and a flank back up. The
// half-step offset centres tooth 0 on the positive x axis; with 8 teeth the step is 11.25 degrees
// and the first top runs from -5.625 to 5.625 degrees.
QPainterPath gearPath(QPointF c, double outer, double inner, int teeth)
{
    QPainterPath path;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i - 0.5) * 2 * M_PI / (teeth * 4);
        const double r = (i % 4 < 2) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    // Closing joins the last inner vertex back to the first outer one, which forms the last
    // tooth's rising flank.
    path.closeSubpath();
    return path;
}

} // namespace

// The face is inset by 1.5 on every side of a white rounded square, leaving a white border. The
// header's default box {2, 2, 28, 28} keeps a 2-unit margin inside the 32 box.
void signSquare(QPainter& p, const QColor& face, const QRectF& box)
{
    solid(p, QColor(255, 255, 255));
    p.drawRoundedRect(box, 4.5, 4.5);
    solid(p, face);
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 3.5, 3.5);
}

void signDisc(QPainter& p, const QColor& face, const QRectF& box)
{
    solid(p, QColor(255, 255, 255));
    p.drawEllipse(box);
    solid(p, face);
    p.drawEllipse(box.adjusted(1.5, 1.5, -1.5, -1.5));
}

void car(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    p.drawRoundedRect(QRectF(3, 14, 26, 8.5), 3, 3);
    QPolygonF cabin;
    // The cabin's base at 14.5 overlaps the body top at 14, so no seam shows between them.
    cabin << QPointF(7.5, 14.5) << QPointF(11, 7.5) << QPointF(21, 7.5) << QPointF(25.5, 14.5);
    p.drawPolygon(cabin);
    solid(p, back);
    QPolygonF w1;
    w1 << QPointF(10.5, 13.5) << QPointF(12.6, 9.5) << QPointF(15.5, 9.5) << QPointF(15.5, 13.5);
    QPolygonF w2;
    w2 << QPointF(17, 13.5) << QPointF(17, 9.5) << QPointF(20, 9.5) << QPointF(22.5, 13.5);
    p.drawPolygon(w1);
    p.drawPolygon(w2);
    p.drawRect(QRectF(26, 16, 2, 2));
    // The wheel centres sit on the body's bottom edge (14 + 8.5 = 22.5), so each wheel's wider
    // back disc cuts a gap into the body around it.
    wheel(p, ink, back, {9.5, 22.5}, 3.4);
    wheel(p, ink, back, {22.5, 22.5}, 3.4);
}

void taxi(QPainter& p, const QColor& ink, const QColor& back)
{
    car(p, ink, back);
    solid(p, ink);
    // The block's bottom at 7 leaves a 0.5 gap above the cabin roof at 7.5.
    p.drawRoundedRect(QRectF(12.5, 3.5, 7, 3.5), 1, 1);
}

// An ink body with two feet below it and mirrored strokes at its sides, then a top strip, a large
// window, two lamps and a small bar cut out in `back`.
void bus(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    p.drawRoundedRect(QRectF(7, 3, 18, 23), 3.5, 3.5);
    p.drawRect(QRectF(9, 25, 3.5, 4));
    p.drawRect(QRectF(19.5, 25, 3.5, 4));
    lines(p, ink, 1.6,
          {{7, 8, 4.5, 10}, {4.5, 10, 4.5, 14}, {25, 8, 27.5, 10}, {27.5, 10, 27.5, 14}});
    solid(p, back);
    p.drawRect(QRectF(10, 4.5, 12, 2));
    p.drawRoundedRect(QRectF(9, 8.5, 14, 8.5), 1, 1);
    p.drawEllipse(QPointF(10.8, 21), 1.5, 1.5);
    p.drawEllipse(QPointF(21.2, 21), 1.5, 1.5);
    p.drawRect(QRectF(14, 20.5, 4, 1.2));
}

void train(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    QPainterPath body;
    body.addRoundedRect(QRectF(8, 2.5, 16, 22), 5, 5);
    // The plain rectangle squares the lower corners. simplified() merges both pieces into one
    // outline, because a QPainterPath fills with the odd-even rule by default and would otherwise
    // leave their overlap as a hole.
    body.addRect(QRectF(8, 15, 16, 9.5));
    p.drawPath(body.simplified());
    lines(p, ink, 2.2, {{11, 25, 7.5, 30}, {21, 25, 24.5, 30}}, Qt::FlatCap);
    lines(p, ink, 1.4, {{9.5, 28, 22.5, 28}}, Qt::FlatCap);
    solid(p, back);
    p.drawRoundedRect(QRectF(10, 6.5, 12, 7.5), 1.5, 1.5);
    p.drawEllipse(QPointF(11.7, 19.5), 1.6, 1.6);
    p.drawEllipse(QPointF(20.3, 19.5), 1.6, 1.6);
    p.drawRect(QRectF(14, 3.8, 4, 1.4));
}

// Drawn only with strokes: two wheel circles, a frame path whose moveTo calls start separate
// subpaths, and a thicker bar on each of the two posts.
void bicycle(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 2.2));
    p.drawEllipse(QPointF(8, 21), 5.2, 5.2);
    p.drawEllipse(QPointF(24, 21), 5.2, 5.2);
    QPainterPath frame;
    frame.moveTo(8, 21);
    frame.lineTo(13, 12.5);
    frame.lineTo(22, 12.5);
    frame.lineTo(24, 21);
    frame.moveTo(8, 21);
    frame.lineTo(15.5, 21);
    frame.lineTo(22, 12.5);
    frame.moveTo(15.5, 21);
    frame.lineTo(12, 9);
    frame.moveTo(21, 12.5);
    frame.lineTo(20.5, 8.5);
    p.drawPath(frame);
    lines(p, ink, 2.4, {{9.5, 9, 14.5, 9}, {19, 8.5, 23, 8.5}});
}

// A filled head, a thick stroked body path, then a thinner arc for the wheel.
void wheelchair(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    p.drawEllipse(QPointF(13, 5), 2.8, 2.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 3.0));
    QPainterPath body;
    body.moveTo(12.5, 10);
    body.lineTo(12.5, 18);
    body.lineTo(20, 18);
    body.lineTo(23, 25);
    body.lineTo(26, 24);
    body.moveTo(12.5, 13);
    body.lineTo(18.5, 13);
    p.drawPath(body);
    p.setPen(pen(ink, 2.2));
    // drawArc takes angles in sixteenths of a degree, counter-clockwise from 3 o'clock. Starting
    // at 100 and spanning 250 ends at 350, leaving the upper-right quarter of the circle open.
    p.drawArc(QRectF(6, 14.5, 13, 13), 100 * 16, 250 * 16);
}

// Two figures in separate colours. The legs start inside the bodies (y 18 against a body ending at
// 19.5, and 20 against a dress ending at 21), so no gap shows.
void toilet(QPainter& p, const QColor& man, const QColor& woman)
{
    solid(p, man);
    p.drawEllipse(QPointF(9, 6), 2.8, 2.8);
    p.drawRoundedRect(QRectF(5.5, 10, 7, 9.5), 1.5, 1.5);
    p.drawRect(QRectF(6.2, 18, 2.4, 9.5));
    p.drawRect(QRectF(9.4, 18, 2.4, 9.5));
    solid(p, woman);
    p.drawEllipse(QPointF(23, 6), 2.8, 2.8);
    QPolygonF dress;
    dress << QPointF(20.5, 10) << QPointF(25.5, 10) << QPointF(28.5, 21) << QPointF(17.5, 21);
    p.drawPolygon(dress);
    p.drawRect(QRectF(20.3, 20, 2.2, 7.5));
    p.drawRect(QRectF(23.5, 20, 2.2, 7.5));
    // A flat-capped divider that stops exactly at y 4 and 28.
    lines(p, QColor(120, 120, 120), 1.0, {{16, 4, 16, 28}}, Qt::FlatCap);
}

// Drawn upright with the nose at the top, then turned 45 degrees about the box centre by
// translating to (16, 16), rotating and translating back. In Qt's y-down coordinates a positive
// angle turns clockwise, so the nose points to the upper right; save and restore undo the
// transform, pen and brush.
void plane(QPainter& p, const QColor& ink)
{
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    p.translate(-16, -16);
    solid(p, ink);
    p.drawRoundedRect(QRectF(14.2, 2, 3.6, 26), 1.8, 1.8);
    QPolygonF wings;
    wings << QPointF(16, 10) << QPointF(28, 18) << QPointF(28, 20.5) << QPointF(16, 16.5)
          << QPointF(4, 20.5) << QPointF(4, 18);
    p.drawPolygon(wings);
    QPolygonF tail;
    tail << QPointF(16, 23) << QPointF(21, 27) << QPointF(21, 28.8) << QPointF(16, 27)
         << QPointF(11, 28.8) << QPointF(11, 27);
    p.drawPolygon(tail);
    p.restore();
}

void anchor(QPainter& p, const QColor& ink)
{
    ring(p, ink, {16, 6}, 2.6, 2.0);
    lines(p, ink, 2.6, {{16, 9, 16, 27}, {10.5, 12.5, 21.5, 12.5}});
    p.setPen(pen(ink, 2.6));
    p.setBrush(Qt::NoBrush);
    // Starting at 200 degrees and spanning 140 ends at 340, so the arc covers the lower part of
    // the ellipse centred on (16, 18), and the flukes sit at its ends.
    p.drawArc(QRectF(6, 9, 20, 18), 200 * 16, 140 * 16);
    solid(p, ink);
    QPolygonF l;
    l << QPointF(4, 17) << QPointF(9.5, 18.5) << QPointF(5.5, 22);
    QPolygonF r;
    r << QPointF(28, 17) << QPointF(22.5, 18.5) << QPointF(26.5, 22);
    p.drawPolygon(l);
    p.drawPolygon(r);
}

// Uses fixed colours, so it has no ink parameter. With onPole the housing top rises from 11 to 7
// to make room for a pole from y + 9 = 16 down to 29. The pole is drawn first so the housing
// covers its top; without the pole the housing spans 10 to 22, centred in the box.
void trafficLight(QPainter& p, bool onPole)
{
    const double y = onPole ? 7 : 11;
    if (onPole) {
        solid(p, QColor(110, 110, 110));
        p.drawRect(QRectF(14.5, y + 9, 3, 29 - y - 9));
        p.drawRect(QRectF(11, 28, 10, 2));
    }
    solid(p, QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(2, y - 1, 28, 12), 4, 4);
    solid(p, QColor(52, 52, 56));
    p.drawRoundedRect(QRectF(3, y, 26, 10), 3.5, 3.5);
    // Three lamps in array order from left to right, at x = 8.5, 16 and 23.5, each of radius 3.1
    // on the housing's middle row y + 5.
    const QColor lamps[] = {{0, 176, 150}, {250, 190, 0}, {236, 40, 40}};
    for (int i = 0; i < 3; ++i) {
        solid(p, lamps[i]);
        p.drawEllipse(QPointF(8.5 + 7.5 * i, y + 5), 3.1, 3.1);
    }
}

// All ink with no cut-outs: a headboard, a frame, a footboard, a disc at the head end and a
// rounded bar along the frame.
void bed(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    p.drawRect(QRectF(3, 8, 3, 19));
    p.drawRect(QRectF(3, 20, 26, 3.5));
    p.drawRect(QRectF(26, 20, 3, 7));
    p.drawEllipse(QPointF(10.5, 16), 3, 3);
    p.drawRoundedRect(QRectF(14.5, 13, 14.5, 6), 2.5, 2.5);
}

void cup(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    QPainterPath body;
    body.moveTo(6.5, 12);
    body.lineTo(22.5, 12);
    body.lineTo(21, 22);
    // A quadTo with its control point on the corner rounds each lower corner by 2.5.
    body.quadTo(20.5, 24.5, 18, 24.5);
    body.lineTo(11, 24.5);
    body.quadTo(8.5, 24.5, 8, 22);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(pen(ink, 2.2));
    p.setBrush(Qt::NoBrush);
    // From -100 degrees through 0 to 100, the handle arc covers the right half of its ellipse.
    p.drawArc(QRectF(18.5, 13.5, 8, 7), -100 * 16, 200 * 16);
    lines(p, ink, 2.2, {{4.5, 27, 25.5, 27}});
    p.setPen(pen(ink, 1.6));
    // Each steam curve rises from 9.5 to 3 at the same x, swinging 2.5 to either side through its
    // two control points.
    for (double x : {11.5, 16.5}) {
        QPainterPath s;
        s.moveTo(x, 9.5);
        s.cubicTo(x - 2.5, 7.5, x + 2.5, 5.5, x, 3);
        p.drawPath(s);
    }
}

void cutlery(QPainter& p, const QColor& ink)
{
    lines(p, ink, 1.5, {{7, 3.5, 7, 10}, {10, 3.5, 10, 10}, {13, 3.5, 13, 10}}, Qt::FlatCap);
    p.setPen(pen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    // A lower half-ellipse (start 180, span 180) on a 6-wide rectangle ends at x 7 and 13, joining
    // the outer tines and bottoming out at 13.5 under the handle's top.
    p.drawArc(QRectF(7, 6, 6, 7.5), 180 * 16, 180 * 16);
    lines(p, ink, 2.8, {{10, 13, 10, 28.5}});
    solid(p, ink);
    // The knife has a straight back at x 20, a curved edge down to 17 and a step in to the handle
    // at 22.8.
    QPainterPath blade;
    blade.moveTo(20, 28.5);
    blade.lineTo(20, 3.5);
    blade.cubicTo(25.5, 6, 25.5, 13, 24.5, 17);
    blade.lineTo(22.8, 17);
    blade.lineTo(22.8, 28.5);
    blade.closeSubpath();
    p.drawPath(blade);
}

void cart(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 2.2));
    QPainterPath frame;
    frame.moveTo(2.5, 5.5);
    frame.lineTo(6, 5.5);
    frame.lineTo(9.5, 21);
    frame.lineTo(25, 21);
    p.drawPath(frame);
    solid(p, ink);
    QPolygonF basket;
    basket << QPointF(7, 9) << QPointF(28, 9) << QPointF(25, 18) << QPointF(9, 18);
    p.drawPolygon(basket);
    p.drawEllipse(QPointF(11, 25.5), 2.5, 2.5);
    p.drawEllipse(QPointF(23, 25.5), 2.5, 2.5);
}

// Alternating back and ink discs leave a back ring 2.2 wide, between radius 3.8 and 6, around an
// ink lens.
void camera(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    p.drawRoundedRect(QRectF(3, 10, 26, 16), 3, 3);
    p.drawRoundedRect(QRectF(10.5, 6.5, 11, 5), 1.5, 1.5);
    solid(p, back);
    p.drawEllipse(QPointF(16, 18), 6, 6);
    solid(p, ink);
    p.drawEllipse(QPointF(16, 18), 3.8, 3.8);
    solid(p, back);
    p.drawRect(QRectF(23.5, 12.5, 3, 2));
}

void fuelPump(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    p.drawRoundedRect(QRectF(6, 4, 14, 22), 2, 2);
    p.drawRect(QRectF(4, 25.5, 18, 3));
    solid(p, back);
    p.drawRect(QRectF(8.5, 7, 9, 6));
    // The hose runs down the right side and curls up to y 17, with a short nozzle stroke from its
    // first bend.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 1.8));
    QPainterPath hose;
    hose.moveTo(20, 10);
    hose.lineTo(24, 12);
    hose.lineTo(25.5, 15);
    hose.lineTo(25.5, 22);
    hose.quadTo(25.5, 24, 23.5, 24);
    hose.quadTo(22, 24, 22, 22);
    hose.lineTo(22, 17);
    p.drawPath(hose);
    lines(p, ink, 2.2, {{24, 12, 27, 9}});
}

void info(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    p.drawEllipse(QPointF(16, 7.5), 3.2, 3.2);
    p.drawRect(QRectF(13.5, 13, 5, 13));
    p.drawRect(QRectF(11, 13, 4, 2.5));
    p.drawRect(QRectF(11, 24.5, 10, 2.5));
}

void letterP(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    // Flat caps and mitre joins keep corners square. With a 5-wide pen, the bowl's top stroke at y
    // 7 covers 4.5 to 9.5, level with the stem top, and starting at x 9 puts its left end on the
    // stem's left edge (11.5 - 2.5).
    p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(QPointF(11.5, 4.5), QPointF(11.5, 27.5));
    QPainterPath bowl;
    bowl.moveTo(9, 7);
    bowl.lineTo(17, 7);
    // arcTo starts at 90 degrees, the top of its rectangle at (17, 7), which is where the line
    // already ends, so no joining segment is added. The -180 sweep runs clockwise down to (17,
    // 16.5).
    bowl.arcTo(QRectF(12.5, 7, 9, 9.5), 90, -180);
    bowl.lineTo(11.5, 16.5);
    p.drawPath(bowl);
}

// Fixed colours. Three concentric discs on a pole give a dark rim, a white ring and a coloured
// face centred at (16, 9.5).
void busStop(QPainter& p)
{
    solid(p, QColor(110, 110, 110));
    p.drawRect(QRectF(14.8, 15, 2.4, 13));
    p.drawRoundedRect(QRectF(10, 27, 12, 3), 1, 1);
    solid(p, QColor(60, 60, 60));
    p.drawEllipse(QPointF(16, 9.5), 8.5, 8.5);
    solid(p, QColor(255, 255, 255));
    p.drawEllipse(QPointF(16, 9.5), 7.2, 7.2);
    solid(p, QColor(230, 60, 40));
    p.drawEllipse(QPointF(16, 9.5), 5.8, 5.8);
    p.save();
    // Scales the whole 32-unit bus by 0.36 so its centre (16, 16) lands on the sign centre: 16 *
    // 0.36 = 5.76, and 9.5 - 5.76 + 5.76 = 9.5. The bus is drawn white with the face colour as
    // `back`, so its cut-outs match the sign.
    p.translate(16 - 16 * 0.36, 9.5 - 16 * 0.36);
    p.scale(0.36, 0.36);
    bus(p, QColor(255, 255, 255), QColor(230, 60, 40));
    p.restore();
}

void shopFront(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    p.drawRect(QRectF(5, 14, 22, 14));
    QPainterPath awning;
    awning.moveTo(4, 13);
    awning.lineTo(6.5, 6);
    awning.lineTo(25.5, 6);
    awning.lineTo(28, 13);
    // Four quadratic scallops run right to left in 6-unit steps from x 28, each dipping toward a
    // control point at y 17. The fourth ends at (4, 13), the path's start, so closeSubpath adds no
    // edge.
    for (int i = 0; i < 4; ++i) {
        const double x1 = 28 - i * 6;
        awning.quadTo(x1 - 3, 17, x1 - 6, 13);
    }
    awning.closeSubpath();
    p.drawPath(awning);
    solid(p, back);
    p.drawRect(QRectF(8, 18, 7, 6));
    p.drawRect(QRectF(18, 18, 6, 10));
    lines(p, back, 1.0, {{10, 7.5, 9, 12}, {16, 7.5, 16, 12}, {22, 7.5, 23, 12}}, Qt::FlatCap);
}

void book(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    // Both pages form one filled path through four cubics that meet at the spine, x 16, top and
    // bottom.
    QPainterPath pages;
    pages.moveTo(16, 9);
    pages.cubicTo(12, 6, 7, 6, 3, 7.5);
    pages.lineTo(3, 25);
    pages.cubicTo(7, 23.5, 12, 23.5, 16, 26);
    pages.cubicTo(20, 23.5, 25, 23.5, 29, 25);
    pages.lineTo(29, 7.5);
    pages.cubicTo(25, 6, 20, 6, 16, 9);
    p.drawPath(pages);
    lines(p, back, 1.2, {{16, 10, 16, 24}}, Qt::FlatCap);
    p.setPen(pen(back, 1.0, Qt::FlatCap));
    // Each text line tilts by one unit, lower toward the spine: the left one runs from (6, y - 1)
    // to (13.5, y) and the right one mirrors it.
    for (double y : {12.0, 16.0, 20.0}) {
        p.drawLine(QPointF(6, y - 1), QPointF(13.5, y));
        p.drawLine(QPointF(18.5, y), QPointF(26, y - 1));
    }
}

void sakura(QPainter& p, const QColor& ink, const QColor& centre)
{
    solid(p, ink);
    // Each petal is drawn pointing up from the origin and turned by i * 72 degrees about (16,
    // 16.5). save and restore reset the transform before the next petal.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(16, 16.5);
        p.rotate(i * 72.0);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(-8, -5, -6, -13, -2, -13.5);
        // The two lines dip from the tips at -13.5 to -11 between them, notching the petal's end.
        petal.lineTo(0, -11);
        petal.lineTo(2, -13.5);
        petal.cubicTo(6, -13, 8, -5, 0, 0);
        p.drawPath(petal);
        p.restore();
    }
    solid(p, centre);
    p.drawEllipse(QPointF(16, 16.5), 2.5, 2.5);
}

void atm(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    p.drawRoundedRect(QRectF(5, 4, 22, 24), 2.5, 2.5);
    solid(p, back);
    p.drawRect(QRectF(8, 7, 16, 8));
    p.drawRect(QRectF(10, 19, 12, 2));
    p.save();
    // Scales the yen by 0.28 about its centre (16, 16) and places it on (16, 11), the middle of
    // the screen rectangle, in ink over the back screen.
    p.translate(16 - 16 * 0.28, 11 - 16 * 0.28);
    p.scale(0.28, 0.28);
    yen(p, ink);
    p.restore();
}

void playground(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    lines(p, ink, 2.4,
          {{4, 28, 9, 6}, {14, 28, 9, 6}, {18, 28, 23, 6}, {28, 28, 23, 6}, {9, 6, 23, 6}});
    lines(p, ink, 1.3, {{14, 6, 14, 19}, {19, 6, 19, 19}}, Qt::FlatCap);
    solid(p, ink);
    p.drawRect(QRectF(12.5, 19, 8, 2.4));
}

void ball(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    // An ink disc of 12.5 minus a back disc of 11 leaves a ring 1.5 wide.
    p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
    solid(p, back);
    p.drawEllipse(QPointF(16, 16), 11, 11);
    solid(p, ink);
    QPolygonF pent;
    for (int i = 0; i < 5; ++i) {
        // The first vertex is at the top and the rest follow every 72 degrees; i = 0 gives (16,
        // 11.5), and its spoke below ends at (16, 5) on the ring's inner edge.
        const double a = (-90 + i * 72) * M_PI / 180;
        pent << QPointF(16 + 4.5 * std::cos(a), 16 + 4.5 * std::sin(a));
    }
    p.drawPolygon(pent);
    p.setPen(pen(ink, 1.4));
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * M_PI / 180;
        p.drawLine(QPointF(16 + 4.5 * std::cos(a), 16 + 4.5 * std::sin(a)),
                   QPointF(16 + 11 * std::cos(a), 16 + 11 * std::sin(a)));
    }
}

void pill(QPainter& p, const QColor& ink, const QColor& back)
{
    p.save();
    p.translate(16, 16);
    // A -45 degree turn is counter-clockwise on screen. In the turned frame the capsule lies from
    // x -12 to 12, with fully round ends of radius 5.5.
    p.rotate(-45);
    solid(p, ink);
    p.drawRoundedRect(QRectF(-12, -5.5, 24, 11), 5.5, 5.5);
    // A back rounded rect plus a plain rect over its left end hollow out the right half with a
    // square inner edge at 0.8, leaving an ink border 1.5 wide (12 - 10.5, 5.5 - 4).
    solid(p, back);
    p.drawRoundedRect(QRectF(0.8, -4, 9.7, 8), 4, 4);
    p.drawRect(QRectF(0.8, -4, 4, 8));
    p.restore();
}

void school(QPainter& p, const QColor& ink, bool circled)
{
    // Circled adds a ring of radius 12.5 and shrinks the glyph's font size from 25 to 17 to fit
    // inside it, and the last style value drops from 1.2 to 0.9.
    if (circled) {
        ring(p, ink, {16, 16}, 12.5, 2.0);
    }
    drawText(p, QStringLiteral("文"), gothic(circled ? 17 : 25), {16, 16},
             {ink, {}, 0, circled ? 0.9 : 1.2});
}

void postOffice(QPainter& p, const QColor& ink)
{
    ring(p, ink, {16, 16}, 12.5, 2.2);
    // Two bars, and a stem from the middle of the lower bar down to 24.5.
    lines(p, ink, 2.6, {{9.5, 10, 22.5, 10}, {9.5, 15, 22.5, 15}, {16, 15, 16, 24.5}}, Qt::FlatCap);
}

void police(QPainter& p, const QColor& ink, bool circled)
{
    // The circled X spans 12 units inside the ring; without the ring it grows to 16 units with a
    // 3.2 stroke.
    if (circled) {
        ring(p, ink, {16, 16}, 12.5, 2.2);
        lines(p, ink, 2.6, {{10, 10, 22, 22}, {22, 10, 10, 22}}, Qt::FlatCap);
    } else {
        lines(p, ink, 3.2, {{8, 8, 24, 24}, {24, 8, 8, 24}}, Qt::FlatCap);
    }
}

void fireStation(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 2.6, Qt::FlatCap));
    // Two posts curve into (16, 16), and a separate subpath runs from there down to 28.
    QPainterPath fork;
    fork.moveTo(8, 5);
    fork.lineTo(8, 9);
    fork.cubicTo(8, 14, 11, 16, 16, 16);
    fork.cubicTo(21, 16, 24, 14, 24, 9);
    fork.lineTo(24, 5);
    fork.moveTo(16, 16);
    fork.lineTo(16, 28);
    p.drawPath(fork);
}

void hospital(QPainter& p, const QColor& ink, bool circled)
{
    if (circled) {
        ring(p, ink, {16, 16}, 12.5, 2.2);
    }
    solid(p, ink);
    // The arms shrink from 4 by 22 to 3 by 16 when circled, ending at 8 and 24 inside the ring of
    // radius 12.5.
    const double arm = circled ? 3.0 : 4.0;
    const double len = circled ? 8.0 : 11.0;
    p.drawRect(QRectF(16 - arm / 2, 16 - len, arm, 2 * len));
    p.drawRect(QRectF(16 - len, 16 - arm / 2, 2 * len, arm));
}

void torii(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    QPainterPath kasagi;
    kasagi.moveTo(3, 5.5);
    kasagi.quadTo(16, 8.5, 29, 5.5);
    kasagi.lineTo(28, 9.5);
    kasagi.quadTo(16, 11.5, 4, 9.5);
    kasagi.closeSubpath();
    p.drawPath(kasagi);
    p.drawRect(QRectF(6.5, 13, 19, 2.6));
    p.drawRect(QRectF(14.8, 9.5, 2.4, 4));
    // The posts splay outward: the left moves from 9 to 11.6 at the top to 7.8 to 10.8 at the
    // bottom, and the right mirrors it.
    QPolygonF left;
    left << QPointF(9, 9.5) << QPointF(11.6, 9.5) << QPointF(10.8, 28) << QPointF(7.8, 28);
    QPolygonF right;
    right << QPointF(20.4, 9.5) << QPointF(23, 9.5) << QPointF(24.2, 28) << QPointF(21.2, 28);
    p.drawPolygon(left);
    p.drawPolygon(right);
}

void manji(QPainter& p, const QColor& ink)
{
    drawText(p, QStringLiteral("卍"), gothic(26), {16, 16}, {ink, {}, 0, 1.3});
}

void townHall(QPainter& p, const QColor& ink, bool city)
{
    ring(p, ink, {16, 16}, 11.5, 2.4);
    if (city) {
        // The city form adds an inner ring of radius 5.5 with the same stroke.
        ring(p, ink, {16, 16}, 5.5, 2.4);
    }
}

void court(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    // Square caps and mitre joins keep the rectangle's corners and the post's end sharp.
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(7, 6, 18, 9));
    p.drawLine(QPointF(16, 15), QPointF(16, 27));
}

void factory(QPainter& p, const QColor& ink, const QColor& back)
{
    solid(p, ink);
    // A gear of 8 teeth with outer radius 13 and root 9.8, with a back hole of radius 4.5.
    p.drawPath(gearPath({16, 16}, 13, 9.8, 8));
    solid(p, back);
    p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
}

void powerPlant(QPainter& p, const QColor& ink, const QColor& back)
{
    factory(p, ink, back);
    solid(p, ink);
    QPolygonF bolt;
    bolt << QPointF(17.5, 10.5) << QPointF(13, 17) << QPointF(16, 17) << QPointF(14.5, 21.5)
         << QPointF(19, 15) << QPointF(16, 15);
    p.drawEllipse(QPointF(16, 16), 2.0, 2.0);
    solid(p, back);
    // Widens the factory's hole from 4.5 to 7.5 so that the bolt sits on `back`.
    p.drawEllipse(QPointF(16, 16), 7.5, 7.5);
    solid(p, ink);
    // The bolt is drawn last so it lies over the widened hole.
    p.drawPolygon(bolt);
}

void lighthouse(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
    p.setPen(pen(ink, 2.0));
    for (int i = 0; i < 8; ++i) {
        // Rays every 45 degrees from radius 7 to 12.5 leave a 2.5 gap beyond the disc; i = 2 gives
        // a ray from (16, 23) to (16, 28.5).
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(16 + 7 * std::cos(a), 16 + 7 * std::sin(a)),
                   QPointF(16 + 12.5 * std::cos(a), 16 + 12.5 * std::sin(a)));
    }
}

void hotSpring(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 2.6));
    // Starting at 160 and spanning 220 ends at 20 degrees, covering the bottom and rising a little
    // above the middle on each side.
    p.drawArc(QRectF(4, 13, 24, 15), 160 * 16, 220 * 16);
    p.setPen(pen(ink, 2.2));
    for (double x : {10.5, 16.0, 21.5}) {
        QPainterPath s;
        s.moveTo(x, 19);
        s.cubicTo(x - 3.5, 15, x + 3.5, 10, x, 4);
        p.drawPath(s);
    }
}

void castle(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QPolygonF wall;
    wall << QPointF(5, 25) << QPointF(5, 12) << QPointF(10.5, 12) << QPointF(10.5, 17)
         << QPointF(13.5, 17) << QPointF(13.5, 7) << QPointF(18.5, 7) << QPointF(18.5, 17)
         << QPointF(21.5, 17) << QPointF(21.5, 12) << QPointF(27, 12) << QPointF(27, 25);
    // drawPolyline does not join the last point to the first, so the outline stays open along its
    // base.
    p.drawPolyline(wall);
}

void monument(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    QPolygonF obelisk;
    obelisk << QPointF(16, 3) << QPointF(19.5, 7) << QPointF(19, 21) << QPointF(13, 21)
            << QPointF(12.5, 7);
    p.drawPolygon(obelisk);
    p.drawRect(QRectF(8, 21, 16, 3));
    p.drawRect(QRectF(5.5, 25, 21, 3));
}

void cemetery(QPainter& p, const QColor& ink)
{
    lines(p, ink, 2.8, {{16, 5, 16, 26}, {7, 26, 25, 26}, {11, 11, 21, 11}}, Qt::FlatCap);
}

void museum(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    QPolygonF roof;
    roof << QPointF(3.5, 11) << QPointF(16, 3.5) << QPointF(28.5, 11);
    p.drawPolygon(roof);
    p.drawRect(QRectF(5, 25, 22, 3));
    for (int i = 0; i < 4; ++i) {
        // Columns 5.4 apart from x 7; the last ends at 25.8 (7 + 3 * 5.4 + 2.6), inside the base
        // from 5 to 27.
        p.drawRect(QRectF(7 + i * 5.4, 13, 2.6, 11));
    }
}

void library(QPainter& p, const QColor& ink)
{
    // The book's details are cut in white whatever lies around it.
    book(p, ink, QColor(255, 255, 255));
}

void nursingHome(QPainter& p, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QPolygonF house;
    house << QPointF(8, 15) << QPointF(8, 27) << QPointF(24, 27) << QPointF(24, 15);
    // Walls and roof are two open polylines with mitred corners; the cane inside uses round caps.
    p.drawPolyline(house);
    QPolygonF roof;
    roof << QPointF(4, 16) << QPointF(16, 5) << QPointF(28, 16);
    p.drawPolyline(roof);
    p.setPen(pen(ink, 2.2));
    QPainterPath cane;
    cane.moveTo(17, 25);
    cane.lineTo(17, 15.5);
    cane.quadTo(17, 13, 14.5, 13);
    cane.quadTo(12.5, 13, 12.5, 15.5);
    p.drawPath(cane);
}

void radioTower(QPainter& p, const QColor& ink)
{
    lines(p, ink, 2.2, {{16, 11, 10, 28}, {16, 11, 22, 28}, {12.5, 21, 19.5, 21}});
    solid(p, ink);
    p.drawEllipse(QPointF(16, 9), 2.6, 2.6);
    p.setPen(pen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    // Both arc rectangles are centred on the top disc at (16, 9), with radii 7 and 11.5 spanning
    // 30 to 150 and 40 to 140 degrees.
    p.drawArc(QRectF(9, 2, 14, 14), 30 * 16, 120 * 16);
    p.drawArc(QRectF(4.5, -2.5, 23, 23), 40 * 16, 100 * 16);
}

void windmill(QPainter& p, const QColor& ink)
{
    lines(p, ink, 2.4, {{16, 12, 12, 28}, {16, 12, 20, 28}});
    // Both blades cross at (16, 12), where the legs start, and the hub disc is drawn over the
    // crossing.
    lines(p, ink, 3.0, {{7, 3, 25, 21}, {25, 3, 7, 21}}, Qt::FlatCap);
    solid(p, ink);
    p.drawEllipse(QPointF(16, 12), 2.4, 2.4);
}

void church(QPainter& p, const QColor& ink)
{
    solid(p, ink);
    QPolygonF house;
    house << QPointF(6, 28) << QPointF(6, 17) << QPointF(16, 10) << QPointF(26, 17)
          << QPointF(26, 28);
    p.drawPolygon(house);
    p.drawRect(QRectF(15, 2, 2.2, 9));
    p.drawRect(QRectF(12, 4.5, 8, 2.2));
    // The door is cut out in white rather than in a `back` colour.
    solid(p, QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(13.5, 20, 5, 8), 2.5, 2.5);
}

void yen(QPainter& p, const QColor& ink)
{
    // Two arms meet at (16, 15) above a stem and two bars, and flat caps stop each stroke at its
    // endpoints.
    lines(p, ink, 3.0,
          {{8, 4, 16, 15}, {24, 4, 16, 15}, {16, 15, 16, 28}, {9, 17, 23, 17}, {9, 22.5, 23, 22.5}},
          Qt::FlatCap);
}

void compass(QPainter& p, const QColor& ink)
{
    // The disc gets a 1-unit ink outline and a white fill. Both needles share their base edge on y
    // 18 through the disc centre.
    p.setPen(QPen(ink, 1.0));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(16, 18), 8.5, 8.5);
    QPolygonF north;
    north << QPointF(16, 8) << QPointF(19.5, 18) << QPointF(12.5, 18);
    QPolygonF south;
    south << QPointF(16, 27) << QPointF(19.5, 18) << QPointF(12.5, 18);
    solid(p, QColor(220, 40, 40));
    p.drawPolygon(north);
    solid(p, ink);
    p.drawPolygon(south);
    // With height 6.5 the letter spans y 1.25 to 7.75, clear of the disc top at 9.5.
    northLetter(p, ink, {16, 4.5}, 6.5);
}

void northLetter(QPainter& p, const QColor& ink, const QPointF& centre, double height)
{
    // The width is three quarters of the height: 4.875 for a height of 6.5. The path goes up the
    // left side, diagonally down to the bottom right and up the right side; strokePath uses the
    // given pen and leaves the painter's pen and brush unchanged.
    const double w = height * 0.75;
    QPainterPath n;
    n.moveTo(centre.x() - w / 2, centre.y() + height / 2);
    n.lineTo(centre.x() - w / 2, centre.y() - height / 2);
    n.lineTo(centre.x() + w / 2, centre.y() + height / 2);
    n.lineTo(centre.x() + w / 2, centre.y() - height / 2);
    p.strokePath(n, QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void star(QPainter& p, const QColor& ink, const QPointF& centre, double outer, double inner)
{
    QPolygonF poly;
    // Ten vertices every 36 degrees from the top, alternating outer and inner: i = 0 gives (cx, cy
    // - outer). Only the brush is set, so any outline comes from the painter's current pen.
    for (int i = 0; i < 10; ++i) {
        const double a = (-90 + i * 36) * M_PI / 180;
        const double r = (i % 2 == 0) ? outer : inner;
        poly << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    p.setBrush(ink);
    p.drawPolygon(poly);
}

} // namespace sheets::picto
