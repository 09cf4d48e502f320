// Page 0: roads, main roads, railways and footpaths. Every piece joins its
// neighbours through the cell edges named by its mask.

#include "network.h"
#include "pages.h"
#include "palette.h"
#include "terrain.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace sheets {

namespace {

// Masks in the order used on every network block of the page.
struct Piece
{
    int mask;
    const char* name;
};

const Piece kStraightsAndCorners[] = {
    {E | W, "横"},  {N | S, "縦"},  {N | E | S | W, "十字"},
    {E | S, "角┌"}, {S | W, "角┐"}, {N | E, "角└"},
};
const Piece kTeesAndCorner[] = {
    {N | W, "角┘"}, {E | S | W, "T┬"}, {N | E | W, "T┴"}, {N | E | S, "T├"}, {N | S | W, "T┤"},
};
const Piece kEnds[] = {
    {N, "行止り(上へ)"},
    {E, "行止り(右へ)"},
    {S, "行止り(下へ)"},
    {W, "行止り(左へ)"},
};

QString named(const char* kind, const char* piece)
{
    return QString::fromUtf8(kind) + QLatin1Char(' ') + QString::fromUtf8(piece);
}

void addWaySet(Sheet& s, Way way, const char* kind, bool withEnds)
{
    for (const Piece& pc : kStraightsAndCorners) {
        s.add(makeTile(pal::ground,
                       [&](QPainter& p) {
                           if (way == Way::MainRoad && pc.mask == (N | E | S | W)) {
                               drawRoadJunction(p, 0, pc.mask, true);
                           } else {
                               drawWay(p, way, pc.mask);
                           }
                       }),
              named(kind, pc.name));
    }
    for (const Piece& pc : kTeesAndCorner) {
        s.add(makeTile(pal::ground,
                       [&](QPainter& p) {
                           if (way == Way::MainRoad && pc.mask != (N | W)) {
                               drawRoadJunction(p, 0, pc.mask, true);
                           } else {
                               drawWay(p, way, pc.mask);
                           }
                       }),
              named(kind, pc.name));
    }
    if (withEnds) {
        s.newRow();
        for (const Piece& pc : kEnds) {
            s.add(makeTile(pal::ground, [&](QPainter& p) { drawWay(p, way, pc.mask); }),
                  named(kind, pc.name));
        }
    }
}

void addCrosswalks(Sheet& s, Way way, const char* kind)
{
    s.add(makeTile(pal::ground,
                   [&](QPainter& p) {
                       drawWay(p, way, E | W);
                       p.translate(16, 16);
                       p.rotate(90);
                       p.translate(-16, -16);
                       drawCrosswalk(p, way, 16);
                   }),
          named(kind, "横断歩道(横)"));
    s.add(makeTile(pal::ground,
                   [&](QPainter& p) {
                       drawWay(p, way, N | S);
                       drawCrosswalk(p, way, 16);
                   }),
          named(kind, "横断歩道(縦)"));
}

// Rail `rail` running east-west (or north-south) over `road` running across.
void drawLevelCrossing(QPainter& p, Way rail, Way road, bool railVertical)
{
    if (railVertical) {
        p.translate(16, 16);
        p.rotate(90);
        p.translate(-16, -16);
    }
    drawWay(p, road, N | S);
    drawWay(p, rail, E | W);
    // Barrier posts on both sides of the road.
    const double half = wayWidth(road) / 2.0;
    p.setPen(QPen(pal::rail, 1));
    p.setBrush(pal::yellow);
    for (int side : {-1, 1}) {
        const double x = 16 + side * (half + 2.5);
        for (int v : {-1, 1}) {
            p.drawRect(QRectF(x - 1.5, 16 + v * 6 - 1.5, 3, 3));
        }
    }
}

void addRailSet(Sheet& s, Way rail, const char* kind)
{
    for (const Piece& pc : kStraightsAndCorners) {
        if (pc.mask == (N | E | S | W)) {
            continue;
        }
        s.add(makeTile(pal::ground, [&](QPainter& p) { drawWay(p, rail, pc.mask); }),
              named(kind, pc.name));
    }
    s.add(makeTile(pal::ground, [&](QPainter& p) { drawWay(p, rail, N | W); }), named(kind, "角┘"));
    s.add(makeTile(pal::ground,
                   [&](QPainter& p) {
                       drawWay(p, rail, E | W);
                       drawStation(p, rail);
                   }),
          named(kind, "駅(横)"));
    s.add(makeTile(pal::ground,
                   [&](QPainter& p) {
                       p.translate(16, 16);
                       p.rotate(90);
                       p.translate(-16, -16);
                       drawWay(p, rail, E | W);
                       drawStation(p, rail);
                   }),
          named(kind, "駅(縦)"));
    s.add(makeTile(pal::ground, [&](QPainter& p) { drawLevelCrossing(p, rail, Way::Road, false); }),
          named(kind, "踏切(横線×道路)"));
    s.add(makeTile(pal::ground, [&](QPainter& p) { drawLevelCrossing(p, rail, Way::Road, true); }),
          named(kind, "踏切(縦線×道路)"));
    s.add(makeTile(pal::ground,
                   [&](QPainter& p) { drawLevelCrossing(p, rail, Way::MainRoad, false); }),
          named(kind, "踏切(横線×大通り)"));
    s.add(makeTile(pal::ground,
                   [&](QPainter& p) { drawLevelCrossing(p, rail, Way::MainRoad, true); }),
          named(kind, "踏切(縦線×大通り)"));
}

// A main road from the west narrowing into an ordinary road to the east.
void drawTaper(QPainter& p)
{
    const double m = wayWidth(Way::MainRoad) / 2.0;
    const double r = wayWidth(Way::Road) / 2.0;
    auto outlinePath = [&](double inset) {
        QPainterPath path;
        path.moveTo(-2, 16 - m + inset);
        path.lineTo(8, 16 - m + inset);
        path.cubicTo(15, 16 - m + inset, 15, 16 - r + inset, 22, 16 - r + inset);
        path.lineTo(34, 16 - r + inset);
        path.lineTo(34, 16 + r - inset);
        path.lineTo(22, 16 + r - inset);
        path.cubicTo(15, 16 + r - inset, 15, 16 + m - inset, 8, 16 + m - inset);
        path.lineTo(-2, 16 + m - inset);
        path.closeSubpath();
        return path;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(pal::mainEdge);
    p.drawPath(outlinePath(0));
    // The ordinary road's edge colour takes over where the road narrows.
    p.save();
    p.setClipRect(QRectF(22, 0, 12, 32));
    p.setBrush(pal::roadEdge);
    p.drawPath(outlinePath(0));
    p.restore();
    QLinearGradient g(8, 0, 22, 0);
    g.setColorAt(0, pal::mainFill);
    g.setColorAt(1, pal::roadFill);
    p.setBrush(g);
    p.drawPath(outlinePath(1));
    // The centre line keeps the main road's dash phase: a dash from 4 to 10.
    p.setPen(QPen(pal::mainLine, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4, 16), QPointF(9, 16));
}

// A street lined with trees on both sides, running east-west.
void drawAvenue(QPainter& p)
{
    drawWay(p, Way::Road, E | W);
    for (double x : {8.0, 24.0}) {
        drawTree(p, Tree::Round, {x, 9.0}, 7);
        drawTree(p, Tree::Round, {x, 30.5}, 7);
    }
}

// A railway from the west ending at a buffer stop.
void drawRailEnd(QPainter& p, Way rail)
{
    p.save();
    p.setClipRect(QRectF(0, 0, 23, 32));
    drawWay(p, rail, E | W);
    p.restore();
    p.setPen(QPen(pal::rail, 1.0));
    p.setBrush(pal::red);
    p.drawRect(QRectF(23.5, 9.5, 3, 13));
}

// A footbridge crossing a main road that runs east-west.
void drawFootbridge(QPainter& p)
{
    drawWay(p, Way::MainRoad, E | W);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(206, 210, 216));
    p.drawRect(QRectF(12.5, 3.5, 7, 25));
    p.setPen(QPen(QColor(140, 146, 156), 1.0));
    for (double y : {5.5, 7.5, 9.5, 22.5, 24.5, 26.5}) {
        p.drawLine(QPointF(13, y), QPointF(19, y));
    }
}

// An ordinary road east-west with footpath arms on the edges in `pathMask`.
void drawRoadWithPaths(QPainter& p, int roadMask, int pathMask)
{
    drawWay(p, Way::Path, pathMask);
    drawWay(p, Way::Road, roadMask);
}

} // namespace

Sheet buildRoadPage()
{
    Sheet s(QStringLiteral("amapiconA0.bmp"), QStringLiteral("道路・鉄道"), kPageRows, pal::ground);

    // Rows 0-2: ordinary roads.
    addWaySet(s, Way::Road, "道路", true);
    addCrosswalks(s, Way::Road, "道路");
    s.put(11, makeTile(pal::ground, [](QPainter&) {}), QStringLiteral("地面"));
    s.moveTo(18);

    // Rows 3-5: main roads with a centre line.
    addWaySet(s, Way::MainRoad, "大通り", true);
    addCrosswalks(s, Way::MainRoad, "大通り");
    s.put(29, makeTile(pal::ground, [](QPainter& p) { drawWay(p, Way::MainRoad, N | E | S | W); }),
          QStringLiteral("大通り十字(横断歩道なし)"));
    s.moveTo(36);

    // Row 6: ordinary roads meeting main roads.
    struct Join
    {
        int road;
        int main;
        const char* name;
    };
    const Join joins[] = {
        {N, E | W, "大通り横+道路(上)"}, {S, E | W, "大通り横+道路(下)"},
        {N | S, E | W, "大通り横×道路"}, {E, N | S, "大通り縦+道路(右)"},
        {W, N | S, "大通り縦+道路(左)"}, {E | W, N | S, "大通り縦×道路"},
    };
    for (const Join& j : joins) {
        s.add(
            makeTile(pal::ground, [&](QPainter& p) { drawRoadJunction(p, j.road, j.main, false); }),
            QString::fromUtf8(j.name));
    }

    // Row 7: main roads narrowing into ordinary roads.
    const char* tapers[] = {"大通り(左)→道路(右)", "大通り(上)→道路(下)", "大通り(右)→道路(左)",
                            "大通り(下)→道路(上)"};
    for (int q = 0; q < 4; ++q) {
        s.add(turned(makeTile(pal::ground, drawTaper), q), QString::fromUtf8(tapers[q]));
    }
    s.add(makeTile(pal::ground, drawAvenue), QStringLiteral("並木道(横)"));
    s.add(turned(makeTile(pal::ground, drawAvenue), 1), QStringLiteral("並木道(縦)"));

    // Rows 8-9: JR-style railway; rows 10-11: private railway.
    addRailSet(s, Way::Rail, "JR線");
    addRailSet(s, Way::PrivateRail, "私鉄");

    // Row 12: rail ends and crossings of two lines.
    s.add(makeTile(pal::ground,
                   [](QPainter& p) {
                       drawWay(p, Way::Rail, E | W);
                       p.translate(16, 16);
                       p.rotate(90);
                       p.translate(-16, -16);
                       drawWay(p, Way::PrivateRail, E | W);
                   }),
          QStringLiteral("JR線(横)×私鉄(縦)"));
    s.add(makeTile(pal::ground,
                   [](QPainter& p) {
                       drawWay(p, Way::PrivateRail, E | W);
                       p.translate(16, 16);
                       p.rotate(90);
                       p.translate(-16, -16);
                       drawWay(p, Way::Rail, E | W);
                   }),
          QStringLiteral("私鉄(横)×JR線(縦)"));
    s.add(makeTile(pal::ground, [](QPainter& p) { drawRailEnd(p, Way::Rail); }),
          QStringLiteral("JR線 終点(左から)"));
    s.add(mirrored(makeTile(pal::ground, [](QPainter& p) { drawRailEnd(p, Way::Rail); })),
          QStringLiteral("JR線 終点(右から)"));
    s.add(makeTile(pal::ground, drawFootbridge), QStringLiteral("歩道橋(大通り横)"));
    s.add(turned(makeTile(pal::ground, drawFootbridge), 1), QStringLiteral("歩道橋(大通り縦)"));

    // Rows 13-14: footpaths.
    addWaySet(s, Way::Path, "小道", false);
    s.add(makeTile(pal::ground, [](QPainter& p) { drawRoadWithPaths(p, E | W, N | S); }),
          QStringLiteral("道路横×小道"));

    // Row 15: footpaths meeting ordinary roads.
    s.add(makeTile(pal::ground, [](QPainter& p) { drawRoadWithPaths(p, N | S, E | W); }),
          QStringLiteral("道路縦×小道"));
    s.add(makeTile(pal::ground, [](QPainter& p) { drawRoadWithPaths(p, E | W, N); }),
          QStringLiteral("道路横+小道(上)"));
    s.add(makeTile(pal::ground, [](QPainter& p) { drawRoadWithPaths(p, E | W, S); }),
          QStringLiteral("道路横+小道(下)"));
    s.add(makeTile(pal::ground, [](QPainter& p) { drawRoadWithPaths(p, N | S, E); }),
          QStringLiteral("道路縦+小道(右)"));
    s.add(makeTile(pal::ground, [](QPainter& p) { drawRoadWithPaths(p, N | S, W); }),
          QStringLiteral("道路縦+小道(左)"));
    s.add(makeTile(pal::ground, [](QPainter& p) { drawWay(p, Way::Path, N); }),
          QStringLiteral("小道 行止り"));
    return s;
}

} // namespace sheets
