#include "network.h"

#include "palette.h"
#include "sheet.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace sheets {

namespace {

constexpr double kMid = kCell / 2.0;
constexpr double kOut = 2.0;  // how far strokes run past the cell edge
constexpr double kStub = 2.0; // straight run inside the edge before a curve

// One stroked line of a piece. `path` starts kOut outside a cell edge; the
// part inside the cell starts at length kOut and is `inLength` long.
struct Stroke
{
    QPainterPath path;
    double inLength = 0;
    bool through = false; // edge to edge, else edge to centre
    Qt::PenCapStyle cap = Qt::FlatCap;
};

// A dash or mark interval measured from a cell edge along the line, in
// pixels of a straight piece (0 = edge, 16 = centre).
using Interval = std::pair<double, double>;

QTransform turn(int q)
{
    QTransform t;
    t.translate(kMid, kMid);
    t.rotate(90.0 * q);
    t.translate(-kMid, -kMid);
    return t;
}

bool single(int mask)
{
    return mask == N || mask == E || mask == S || mask == W;
}

int count(int mask)
{
    return ((mask & N) != 0) + ((mask & E) != 0) + ((mask & S) != 0) + ((mask & W) != 0);
}

Stroke armStroke(Edge e, Qt::PenCapStyle cap)
{
    QPainterPath p;
    p.moveTo(kMid, -kOut);
    p.lineTo(kMid, kMid);
    return {turn(quarterOf(e)).map(p), kMid, false, cap};
}

Stroke straightStroke(bool vertical)
{
    QPainterPath p;
    p.moveTo(kMid, -kOut);
    p.lineTo(kMid, kCell + kOut);
    return {turn(vertical ? 0 : 1).map(p), double(kCell), true, Qt::FlatCap};
}

// Quarter-circle curve from the edge `from` to the next edge clockwise.
Stroke curveStroke(Edge from)
{
    const double r = kMid - kStub;
    QPainterPath p;
    p.moveTo(kMid, -kOut);
    p.lineTo(kMid, kStub);
    p.arcTo(QRectF(kMid, kStub - r, 2 * r, 2 * r), 180.0, 90.0);
    p.lineTo(kCell + kOut, kMid);
    const double inLength = 2 * kStub + r * M_PI / 2.0;
    return {turn(quarterOf(from)).map(p), inLength, true, Qt::FlatCap};
}

// The strokes that make up a single-kind piece.
std::vector<Stroke> strokesFor(int mask)
{
    static const std::array<Edge, 4> edges{N, E, S, W};
    if (single(mask)) {
        return {armStroke(static_cast<Edge>(mask), Qt::RoundCap)};
    }
    if (mask == (N | S) || mask == (E | W)) {
        return {straightStroke(mask == (N | S))};
    }
    if (count(mask) == 2) {
        for (int i = 0; i < 4; ++i) {
            const Edge a = edges[static_cast<size_t>(i)];
            const Edge b = edges[static_cast<size_t>((i + 1) % 4)];
            if (mask == (a | b)) {
                return {curveStroke(a)};
            }
        }
    }
    std::vector<Stroke> out;
    for (Edge e : edges) {
        if (mask & e) {
            out.push_back(armStroke(e, Qt::SquareCap));
        }
    }
    return out;
}

void strokeAll(QPainter& p, const std::vector<Stroke>& strokes, const QColor& c, double width)
{
    for (const Stroke& s : strokes) {
        QPen pen(c, width, Qt::SolidLine, s.cap, Qt::MiterJoin);
        p.strokePath(s.path, pen);
    }
}

// Lengths along the stroke path of an edge-relative interval, for both halves
// of a through stroke (scaled to the stroke's inner length) or for an arm.
std::vector<Interval> placeInterval(const Stroke& s, Interval iv)
{
    if (!s.through) {
        return {{kOut + iv.first, kOut + iv.second}};
    }
    const double k = s.inLength / kCell;
    const double end = kOut + s.inLength;
    return {{kOut + iv.first * k, kOut + iv.second * k}, {end - iv.second * k, end - iv.first * k}};
}

QPainterPath subPath(const QPainterPath& path, double from, double to)
{
    QPainterPath out;
    const double step = 0.5;
    out.moveTo(path.pointAtPercent(path.percentAtLength(from)));
    for (double l = from + step; l < to; l += step) {
        out.lineTo(path.pointAtPercent(path.percentAtLength(l)));
    }
    out.lineTo(path.pointAtPercent(path.percentAtLength(to)));
    return out;
}

void dashAll(QPainter& p, const std::vector<Stroke>& strokes, const std::vector<Interval>& dashes,
             const QColor& c, double width)
{
    const QPen pen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    for (const Stroke& s : strokes) {
        for (const Interval& iv : dashes) {
            for (const Interval& at : placeInterval(s, iv)) {
                p.strokePath(subPath(s.path, at.first, at.second), pen);
            }
        }
    }
}

void ticksAll(QPainter& p, const std::vector<Stroke>& strokes, const std::vector<double>& marks,
              const QColor& c, double width, double length)
{
    const QPen pen(c, width, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    for (const Stroke& s : strokes) {
        for (double m : marks) {
            for (const Interval& at : placeInterval(s, {m, m})) {
                const double pc = s.path.percentAtLength(at.first);
                const QPointF c0 = s.path.pointAtPercent(pc);
                const double a = s.path.angleAtPercent(pc) * M_PI / 180.0;
                const QPointF n(std::sin(a) * length / 2, std::cos(a) * length / 2);
                p.drawLine(c0 - n, c0 + n);
            }
        }
    }
}

struct Layers
{
    double outer;
    QColor edge;
    double inner;
    QColor fill;
};

Layers layersOf(Way way)
{
    switch (way) {
    case Way::Road:
        return {12, pal::roadEdge, 10, pal::roadFill};
    case Way::MainRoad:
        return {20, pal::mainEdge, 18, pal::mainFill};
    case Way::River:
        return {16, pal::bank, 14, pal::water};
    case Way::Rail:
        return {6, pal::rail, 4, pal::railWhite};
    case Way::PrivateRail:
        return {2, pal::rail, 0, pal::rail};
    case Way::Path:
        return {6, pal::pathEdge, 4, pal::pathFill};
    }
    return {0, {}, 0, {}};
}

// Centre-line dashes of main roads and the black dashes of JR-style lines.
const std::vector<Interval> kDashes{{4.0, 12.0}};
// Cross ticks of private railways.
const std::vector<double> kTicks{4.0, 12.0};

void drawDecor(QPainter& p, Way way, const std::vector<Stroke>& strokes,
               const std::vector<Interval>& dashes)
{
    if (way == Way::MainRoad) {
        dashAll(p, strokes, dashes, pal::mainLine, 2);
    } else if (way == Way::Rail) {
        dashAll(p, strokes, dashes, pal::rail, 4);
    } else if (way == Way::PrivateRail) {
        ticksAll(p, strokes, kTicks, pal::rail, 2, 8);
    }
}

} // namespace

int quarterOf(Edge edge)
{
    switch (edge) {
    case N:
        return 0;
    case E:
        return 1;
    case S:
        return 2;
    case W:
        return 3;
    }
    return 0;
}

QPainterPath centreLine(int mask)
{
    return strokesFor(mask).front().path;
}

int wayWidth(Way way)
{
    return static_cast<int>(layersOf(way).outer);
}

void drawWay(QPainter& p, Way way, int mask)
{
    const std::vector<Stroke> strokes = strokesFor(mask);
    const Layers l = layersOf(way);
    strokeAll(p, strokes, l.edge, l.outer);
    if (l.inner > 0) {
        strokeAll(p, strokes, l.fill, l.inner);
    }
    // Dashes stop short of the centre where three or four arms meet.
    const bool junction = count(mask) >= 3;
    if (!junction || way != Way::MainRoad) {
        drawDecor(p, way, strokes, kDashes);
    }
}

void drawRoadJunction(QPainter& p, int roadMask, int mainMask, bool crosswalks)
{
    const bool mainThrough = mainMask == (N | S) || mainMask == (E | W);
    std::vector<Stroke> mains;
    if (mainThrough) {
        mains = strokesFor(mainMask);
    } else {
        for (Edge e : {N, E, S, W}) {
            if (mainMask & e) {
                mains.push_back(armStroke(e, Qt::SquareCap));
            }
        }
    }
    const Layers r = layersOf(Way::Road);
    const Layers m = layersOf(Way::MainRoad);
    // Ordinary-road arms reach into the main road so their mouths stay open.
    std::vector<Stroke> roadArms;
    for (Edge e : {N, E, S, W}) {
        if (roadMask & e) {
            roadArms.push_back(armStroke(e, Qt::SquareCap));
        }
    }
    strokeAll(p, roadArms, r.edge, r.outer);
    strokeAll(p, mains, m.edge, m.outer);
    strokeAll(p, roadArms, r.fill, r.inner);
    strokeAll(p, mains, m.fill, m.inner);
    if (mainThrough) {
        drawDecor(p, Way::MainRoad, mains, kDashes);
    }
    if (crosswalks) {
        for (Edge e : {N, E, S, W}) {
            if (mainMask & e) {
                p.save();
                p.setTransform(turn(quarterOf(e)), true);
                drawCrosswalk(p, Way::MainRoad, 3.5);
                p.restore();
            }
        }
    }
}

void drawCrosswalk(QPainter& p, Way way, double centreY)
{
    // White stripes two pixels wide on a dark band across the road's fill, in whole pixels and
    // symmetric about the road's centre line: three on an ordinary road, four on a main road.
    const bool main = way == Way::MainRoad;
    const int half = static_cast<int>(layersOf(way).inner) / 2;
    const int depth = main ? 5 : 6;
    const int top = static_cast<int>(std::lround(centreY - depth / 2.0));
    const int gap = main ? 2 : 1;
    p.fillRect(QRect(kCell / 2 - half, top, 2 * half, depth),
               main ? pal::mainEdge : QColor(104, 102, 98));
    for (int x = kCell / 2 - half + gap; x + 2 <= kCell / 2 + half; x += 2 + gap) {
        p.fillRect(QRect(x, top, 2, depth), pal::zebra);
    }
}

void drawBridgeRails(QPainter& p, Way way, double x0, double x1)
{
    // Railways get a deck wider than the track so the railings stand clear.
    double half = wayWidth(way) / 2.0;
    if (way == Way::Rail || way == Way::PrivateRail) {
        half = 6;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 196, 188));
        p.drawRect(QRectF(x0, kMid - half, x1 - x0, 2 * half));
        p.restore();
        drawWay(p, way, E | W);
    }
    const QPen pen(pal::bridgeRail, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        const double y = kMid + side * (half + 1);
        QPainterPath rail;
        rail.moveTo(x0 - 3, y + side * 3);
        rail.lineTo(x0, y);
        rail.lineTo(x1, y);
        rail.lineTo(x1 + 3, y + side * 3);
        p.drawPath(rail);
    }
    p.restore();
}

void drawStation(QPainter& p, Way way)
{
    p.save();
    const QRectF box(5, kMid - 5, 22, 10);
    p.setPen(QPen(pal::rail, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(way == Way::Rail ? pal::railWhite : pal::red);
    p.drawRect(box);
    if (way == Way::Rail) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::rail);
        p.drawRect(QRectF(kMid - 4, kMid - 4, 8, 8));
    }
    p.restore();
}

} // namespace sheets
