// Page 0: roads, main roads and railways, straight and diagonal. Every piece joins its
// neighbours through the cell edges named by its mask.

#include "diagonals.h"
#include "network.h"
#include "pages.h"
#include "palette.h"
#include "terrain.h"
#include "wayset.h"

#include <QPainter>

#include <algorithm>

namespace sheets {

namespace {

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
    const struct
    {
        int mask;
        const char* name;
    } lines[] = {{E | W, "横"},  {N | S, "縦"},  {E | S, "角┌"},
                 {S | W, "角┐"}, {N | E, "角└"}, {N | W, "角┘"}};
    for (const auto& l : lines) {
        s.add(makeTile(pal::ground, [&](QPainter& p) { drawWay(p, rail, l.mask); }),
              named(kind, l.name));
    }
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

// A main road from the west narrowing into an ordinary road to the east, in whole pixels:
// the main road's edges step in one pixel every two columns from column 10 to 17, where its
// yellow gives way to the ordinary road's white at one sharp line.
void drawTaper(QPainter& p)
{
    const int main = wayWidth(Way::MainRoad) / 2;
    const int road = wayWidth(Way::Road) / 2;
    for (int x = 0; x < kCell; ++x) {
        const int half = std::clamp(main - std::max(0, (x - 8) / 2), road, main);
        const bool isMain = x < 18;
        p.fillRect(QRect(x, 16 - half, 1, 2 * half), isMain ? pal::mainEdge : pal::roadEdge);
        p.fillRect(QRect(x, 17 - half, 1, 2 * half - 2), isMain ? pal::mainFill : pal::roadFill);
    }
    // The centre line keeps the main road's dash phase: a dash from 4 to 12.
    p.fillRect(QRect(4, 15, 8, 2), pal::mainLine);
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

void addRoadWithDiagonal(Sheet& s, int straightMask, int diagonalMask)
{
    s.add(roadWithDiagonal(straightMask, diagonalMask),
          QString::fromUtf8(straightMask == (E | W) ? "道路横+" : "道路縦+") +
              diagonalName(diagonalMask));
}

void drawCrossingLines(QPainter& p, Way across, Way down)
{
    drawWay(p, across, E | W);
    p.translate(16, 16);
    p.rotate(90);
    p.translate(-16, -16);
    drawWay(p, down, E | W);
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

    // Rows 3-5: main roads with a centre line, their diagonals and crosswalks.
    addWaySet(s, Way::MainRoad, "大通り", false);
    s.put(29, makeTile(pal::ground, [](QPainter& p) { drawWay(p, Way::MainRoad, N | E | S | W); }),
          QStringLiteral("大通り十字(横断歩道なし)"));
    addDiagonals(s, Way::MainRoad, "大通り");
    addCrosswalks(s, Way::MainRoad, "大通り");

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

    // Row 12: JR-style diagonals and crossings of the two kinds of line.
    addDiagonals(s, Way::Rail, "JR線");
    s.add(makeTile(pal::ground,
                   [](QPainter& p) { drawCrossingLines(p, Way::Rail, Way::PrivateRail); }),
          QStringLiteral("JR線(横)×私鉄(縦)"));
    s.add(makeTile(pal::ground,
                   [](QPainter& p) { drawCrossingLines(p, Way::PrivateRail, Way::Rail); }),
          QStringLiteral("私鉄(横)×JR線(縦)"));

    // Row 13: private-railway diagonals and footbridges.
    addDiagonals(s, Way::PrivateRail, "私鉄");
    s.add(makeTile(pal::ground, drawFootbridge), QStringLiteral("歩道橋(大通り横)"));
    s.add(turned(makeTile(pal::ground, drawFootbridge), 1), QStringLiteral("歩道橋(大通り縦)"));

    // Rows 14-15: ordinary-road diagonals, alone and laid across straight roads. The halves of
    // a crossing lie as on the map: side by side for a straight road running east-west, one
    // above the other (columns 4 and 5) for one running north-south.
    for (int d : {E | S, N | W, N | E, S | W}) {
        addRoadWithDiagonal(s, E | W, d);
    }
    addRoadWithDiagonal(s, N | S, E | S);
    addRoadWithDiagonal(s, N | S, S | W);
    addDiagonals(s, Way::Road, "道路");
    addRoadWithDiagonal(s, N | S, N | W);
    addRoadWithDiagonal(s, N | S, N | E);
    return s;
}

} // namespace sheets
