// Page 1: rivers, bridges, sea and coast, footpaths, park and wood blocks and places in
// the outdoors.

#include "buildings.h"
#include "network.h"
#include "pages.h"
#include "palette.h"
#include "terrain.h"
#include "wayset.h"

#include <QPainter>
#include <QPainterPath>

namespace sheets {

namespace {

// Turns the painter by q quarter turns about the cell centre (16, 16), so the 32 px cell still
// maps onto itself. With q = 1, a point 5 px east of the centre, (21, 16), lands 5 px south of it
// at (16, 21). An east-west drawing therefore comes out north-south.
void turnPainter(QPainter& p, int q)
{
    p.translate(16, 16);
    p.rotate(90.0 * q);
    p.translate(-16, -16);
}

// `way` running east-west on a bridge over a river running north-south.
void drawBridge(QPainter& p, Way way, bool wayVertical)
{
    // For a vertical way the whole cell is turned first. The same east-west way then runs
    // north-south, and the north-south river runs east-west.
    if (wayVertical) {
        turnPainter(p, 1);
    }
    // The river goes down first so that the way and the rails cover it where they cross.
    drawWay(p, Way::River, N | S);
    // The rails are placed at 16 minus and plus half the river width, so they span exactly the
    // water the way crosses. A width of 12 would put them at 10 and 22.
    const double river = wayWidth(Way::River) / 2.0;
    drawWay(p, way, E | W);
    drawBridgeRails(p, way, 16 - river, 16 + river);
}

// A river from the north flowing into the sea in the south half.
void drawMouth(QPainter& p)
{
    // The sea takes the south half. The arm starts at y = -2 so that, with flat caps, the river
    // has no gap at the north edge.
    drawCoast(p, SE | SW);
    QPainterPath arm;
    arm.moveTo(16, -2);
    arm.lineTo(16, 17);
    p.strokePath(arm, QPen(pal::bank, wayWidth(Way::River), Qt::SolidLine, Qt::FlatCap));
    arm.lineTo(16, 19);
    // The arm is first stroked in bank colour to y = 17. It is then extended to y = 19 and stroked
    // 2 px narrower in water colour. The water runs past the bank's end, so no bank line closes
    // off the mouth.
    p.strokePath(arm, QPen(pal::water, wayWidth(Way::River) - 2, Qt::SolidLine, Qt::FlatCap));
    // Shore lines bend into the river banks.
    p.setPen(QPen(pal::bank, 1.5));
    p.setBrush(Qt::NoBrush);
    const double r = wayWidth(Way::River) / 2.0;
    // Angles are in sixteenths of a degree. The left arc sweeps clockwise from its 3 o'clock point
    // (on the bank at x = 16 - r) down to its 6 o'clock point at y = 16. The right arc runs from 9
    // o'clock to 6 o'clock, mirroring it.
    p.drawArc(QRectF(16 - r - 6, 10, 6, 6), 0, -90 * 16);
    p.drawArc(QRectF(16 + r, 10, 6, 6), 180 * 16, 90 * 16);
}

// A pond on plain ground, with a sand rim, a bank outline and two light ripple strokes.
void drawPond(QPainter& p)
{
    QPainterPath pond;
    pond.moveTo(6, 16);
    pond.cubicTo(5, 7, 14, 4, 20, 6);
    pond.cubicTo(27, 8, 28, 14, 26, 20);
    pond.cubicTo(24, 27, 16, 28, 11, 26);
    pond.cubicTo(7, 24, 6.5, 20, 6, 16);
    // The 5 px sand stroke is laid under the water fill, which covers its inner half. That leaves
    // a sand rim of about 2.5 px outside the bank line, which is stroked last.
    p.strokePath(pond, QPen(pal::sand, 5));
    p.fillPath(pond, pal::water);
    p.strokePath(pond, QPen(pal::bank, 1.3));
    p.setPen(QPen(pal::waterLight, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 13), QPointF(17, 13));
    p.drawLine(QPointF(16, 20), QPointF(21, 20));
}

// The mountain is a two-peaked polygon with ridge lines dropped from the peaks at (13, 7) and (21,
// 10). drawLookout relies on the higher peak being at (13, 7).
void drawMountain(QPainter& p)
{
    QPolygonF m;
    m << QPointF(2, 27) << QPointF(13, 7) << QPointF(18, 14) << QPointF(21, 10) << QPointF(30, 27);
    p.setPen(QPen(QColor(110, 90, 60), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 186, 110));
    p.drawPolygon(m);
    p.setPen(QPen(QColor(110, 150, 80), 1.0));
    p.drawLine(QPointF(13, 7), QPointF(12, 27));
    p.drawLine(QPointF(21, 10), QPointF(22, 27));
}

void drawPier(QPainter& p)
{
    // The pier sits on open water with waves.
    p.fillRect(QRectF(0, 0, 32, 32), pal::water);
    drawWaves(p, false);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(196, 170, 130));
    // The deck runs from y = -1, past the north edge, so it meets whatever lies north of the cell.
    p.drawRect(QRectF(11.5, -1, 9, 27));
    p.setPen(QPen(QColor(150, 120, 80), 1.0));
    // Planks are drawn every 3 px from y = 3.5 to 24.5, which gives eight lines. The .5 offsets
    // put 1 px lines on whole pixel rows.
    for (double y = 3.5; y < 26; y += 3) {
        p.drawLine(QPointF(12, y), QPointF(20, y));
    }
}

void drawQuay(QPainter& p)
{
    // Concrete harbour edge: land in the south half, sea in the north.
    p.fillRect(QRectF(0, 0, 32, 16), pal::water);
    // The darker 2 px strip at y = 16–18 marks the quay edge against the water.
    p.fillRect(QRectF(0, 16, 32, 16), pal::concrete);
    p.fillRect(QRectF(0, 16, 32, 2), pal::concrete.darker(125));
    p.setPen(QPen(pal::concrete.darker(115), 1.0));
    // Joints fall at x = 3.5, 11.5, 19.5 and 27.5, which is 8 px apart.
    for (double x = 3.5; x < 32; x += 8) {
        p.drawLine(QPointF(x, 18), QPointF(x, 32));
    }
}

void drawBoat(QPainter& p)
{
    // A boat on water: a white trapezoid hull, a red cabin on the hull line and two windows.
    p.fillRect(QRectF(0, 0, 32, 32), pal::water);
    drawWaves(p, false);
    QPainterPath hull;
    hull.moveTo(4, 18);
    hull.lineTo(28, 18);
    hull.lineTo(24, 24);
    hull.lineTo(8, 24);
    hull.closeSubpath();
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(pal::white);
    p.drawPath(hull);
    p.setBrush(pal::red);
    p.drawRect(QRectF(11, 12, 10, 6));
    p.setBrush(pal::window);
    p.drawRect(QRectF(13, 13.5, 2.5, 2));
    p.drawRect(QRectF(17, 13.5, 2.5, 2));
}

// One cell of a park with a hedge around it, in a 3 x 3 block.
void parkPiece(QPainter& p, int edges)
{
    // The leaf-coloured shape from blockShape(edges, 1, 4) is overlaid by the park-coloured shape
    // from blockShape(edges, 3, 3). Where the two differ, a leaf band shows as the hedge.
    p.fillPath(bld::blockShape(edges, 1, 4), pal::treeLeaf);
    p.fillPath(bld::blockShape(edges, 3, 3), pal::park);
    // Only exact masks match. The north-west corner and the south-east corner each get one tree.
    // The centre piece (no edges) gets two grass tufts, which repeat wherever the middle is tiled.
    // Every other piece stays plain.
    if (edges == (N | W)) {
        drawTree(p, Tree::Round, {11, 19}, 12);
    } else if (edges == (S | E)) {
        drawTree(p, Tree::Round, {20, 26}, 12);
    } else if (edges == 0) {
        p.setPen(QPen(pal::grassDark, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 12), QPointF(9, 9));
        p.drawLine(QPointF(10, 12), QPointF(11, 9));
        p.drawLine(QPointF(22, 23), QPointF(21, 20));
        p.drawLine(QPointF(22, 23), QPointF(23, 20));
    }
}

// One cell of a wood with a soft, rounded edge, in a 3 x 3 block.
void woodPiece(QPainter& p, int edges)
{
    // Each spot is a tree's base point. The check treats the tree as reaching 12 px up and 6 px to
    // each side.
    p.fillPath(bld::blockShape(edges, 2, 9), pal::forest);
    // Trees 12 px tall and at most 12 px wide stand wholly inside the cell, so none is cut
    // where pieces meet; next to the wood's border they keep 3 px of the border clear.
    const QPointF spots[] = {{9, 13}, {23, 14}, {16, 22}, {7, 30}, {24, 30}};
    for (QPointF s : spots) {
        // A spot is dropped when its tree would come within 3 px of an outer edge. For example,
        // (9, 13) in a north-edge piece gives 13 - 12 = 1 < 3 and is skipped. (16, 22) is never
        // dropped. Spots at y = 30 go on south-edge pieces.
        const bool nearOuter = ((edges & N) && s.y() - 12 < 3) || ((edges & S) && s.y() > 29) ||
                               ((edges & W) && s.x() - 6 < 3) || ((edges & E) && s.x() + 6 > 29);
        if (!nearOuter) {
            // Even x gives a broadleaf tree, at 16 and 24. Odd x gives a conifer, at 9, 23 and 7.
            drawTree(p, (int(s.x()) % 2 == 0) ? Tree::Broadleaf : Tree::Conifer, s, 12);
        }
    }
}

void drawFountain(QPainter& p)
{
    // The fountain is a stone rim ellipse on paving, an inner water ellipse, a vertical jet from y
    // = 17 up to 6, and a spray arc over the upper part from 30° to 150°.
    drawPaving(p, QColor(210, 204, 194));
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(220, 220, 216));
    p.drawEllipse(QPointF(16, 18), 12, 9);
    p.setBrush(pal::water);
    p.drawEllipse(QPointF(16, 18), 9.5, 6.5);
    p.setPen(QPen(pal::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 17), QPointF(16, 6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(10, 5, 12, 14), 30 * 16, 120 * 16);
}

void drawRocks(QPainter& p)
{
    p.setPen(QPen(QColor(100, 96, 90), 1.0));
    p.setBrush(QColor(176, 170, 160));
    QPolygonF a;
    a << QPointF(4, 26) << QPointF(7, 17) << QPointF(13, 14) << QPointF(17, 20) << QPointF(16, 26);
    QPolygonF b;
    b << QPointF(15, 27) << QPointF(18, 19) << QPointF(24, 16) << QPointF(29, 22)
      << QPointF(28, 27);
    p.drawPolygon(a);
    // b is drawn second, so it overlaps a's right side; a reaches x = 17 and b starts at x = 15.
    p.drawPolygon(b);
}

void drawWaterfall(QPainter& p)
{
    // The ledge and the falls are laid over a north-south river: a grey band across x = 8–24.
    // Below it, white streaks at x = 10, 13, 16, 19 and 22 run from y = 15 to 23.
    drawWay(p, Way::River, N | S);
    p.fillRect(QRectF(8, 12, 16, 3), QColor(120, 110, 100));
    p.setPen(QPen(pal::white, 1.2));
    for (double x = 10; x < 23; x += 3) {
        p.drawLine(QPointF(x, 15), QPointF(x, 23));
    }
}

void drawTent(QPainter& p)
{
    // An orange tent triangle on grass with a darker door triangle inside it.
    p.fillRect(QRectF(0, 0, 32, 32), pal::grass);
    QPolygonF t;
    t << QPointF(16, 6) << QPointF(28, 26) << QPointF(4, 26);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(240, 140, 40));
    p.drawPolygon(t);
    QPolygonF door;
    door << QPointF(16, 12) << QPointF(20, 26) << QPointF(12, 26);
    p.setBrush(QColor(150, 70, 20));
    p.drawPolygon(door);
}

void drawGolf(QPainter& p)
{
    // A lighter green ellipse on grass, with a pole at x = 15, a red flag from the pole top and a
    // dark hole at the pole's foot.
    p.fillRect(QRectF(0, 0, 32, 32), pal::grass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 210, 120));
    p.drawEllipse(QPointF(16, 24), 12, 6);
    p.setPen(QPen(pal::ink, 1.2));
    p.drawLine(QPointF(15, 24), QPointF(15, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::red);
    QPolygonF f;
    f << QPointF(15.5, 5) << QPointF(24, 8) << QPointF(15.5, 11);
    p.drawPolygon(f);
    p.setBrush(pal::ink);
    p.drawEllipse(QPointF(15, 24), 1.5, 1);
}

void drawLookout(QPainter& p)
{
    // The lookout box (x 10–16) sits on the mountain's higher peak at (13, 7). A short post links
    // it down to y = 9.
    drawMountain(p);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(pal::white);
    p.drawRect(QRectF(10, 2.5, 6, 5));
    p.setPen(QPen(pal::outline, 1.0));
    p.drawLine(QPointF(13, 7.5), QPointF(13, 9));
}

// Footpaths: the set of pieces, footpaths crossing and meeting ordinary roads, a dead end.
void addFootpaths(Sheet& s)
{
    // The plain footpath pieces come first, then the six road joins, then the dead end.
    addWaySet(s, Way::Path, "小道", false);
    const struct
    {
        int road;
        int path;
        const char* name;
    } joins[] = {
        {E | W, N | S, "道路横×小道"}, {N | S, E | W, "道路縦×小道"}, {E | W, N, "道路横+小道(上)"},
        {E | W, S, "道路横+小道(下)"}, {N | S, E, "道路縦+小道(右)"}, {N | S, W, "道路縦+小道(左)"},
    };
    for (const auto& j : joins) {
        s.add(makeTile(pal::ground,
                       [&](QPainter& p) {
                           // The path is drawn before the road, so the road lies on top where they
                           // meet.
                           drawWay(p, Way::Path, j.path);
                           drawWay(p, Way::Road, j.road);
                       }),
              QString::fromUtf8(j.name));
    }
    // The dead end has a path that leaves only through the north edge.
    s.add(makeTile(pal::ground, [](QPainter& p) { drawWay(p, Way::Path, N); }),
          QStringLiteral("小道 行止り"));
}

} // namespace

Sheet buildNaturePage()
{
    // Creates the sheet with its file name, title, kPageRows rows and a ground colour.
    Sheet s(QStringLiteral("amapiconA1.bmp"), QStringLiteral("川・海・小道・公園"), kPageRows,
            pal::ground);
    // Adds a tile drawn on the given ground under a name decoded from UTF-8.
    auto add = [&](const QColor& ground, const DrawFn& draw, const char* name) {
        s.add(makeTile(ground, draw), QString::fromUtf8(name));
    };

    // Rows 0-1: rivers.
    struct Piece
    {
        int mask;
        const char* name;
    };
    // Eleven river masks are followed by a null-named entry. Its slot is filled with the pond, so
    // the pond sits right after the river joins.
    const Piece rivers[] = {
        {E | W, "川 横"},     {N | S, "川 縦"},     {N | E | S | W, "川 十字"},
        {E | S, "川 角┌"},    {S | W, "川 角┐"},    {N | E, "川 角└"},
        {N | W, "川 角┘"},    {E | S | W, "川 T┬"}, {N | E | W, "川 T┴"},
        {N | E | S, "川 T├"}, {N | S | W, "川 T┤"}, {0, nullptr},
    };
    for (const Piece& r : rivers) {
        if (r.name == nullptr) {
            add(pal::ground, drawPond, "池");
            continue;
        }
        add(
            pal::ground, [&](QPainter& p) { drawWay(p, Way::River, r.mask); }, r.name);
    }
    // Row 2: river diagonals, a lone tree and a hill.
    addDiagonals(s, Way::River, "川");
    add(
        pal::ground,
        [](QPainter& p) {
            // drawTree takes a base point and a height, as the bound check in woodPiece treats it.
            // A 24 px tree stands on y = 28.
            drawTree(p, Tree::Round, {16, 28}, 24);
        },
        "木(1本)");
    add(
        pal::ground, [](QPainter& p) { drawMountain(p); }, "山");

    // Row 3: bridges.
    add(
        pal::ground, [](QPainter& p) { drawBridge(p, Way::Road, false); }, "橋 道路(横)");
    add(
        pal::ground, [](QPainter& p) { drawBridge(p, Way::Road, true); }, "橋 道路(縦)");
    add(
        pal::ground, [](QPainter& p) { drawBridge(p, Way::MainRoad, false); }, "橋 大通り(横)");
    add(
        pal::ground, [](QPainter& p) { drawBridge(p, Way::MainRoad, true); }, "橋 大通り(縦)");
    add(
        pal::ground, [](QPainter& p) { drawBridge(p, Way::Rail, false); }, "鉄橋 JR(横)");
    add(
        pal::ground, [](QPainter& p) { drawBridge(p, Way::Rail, true); }, "鉄橋 JR(縦)");
    // Row 4: more bridges and river mouths.
    add(
        pal::ground, [](QPainter& p) { drawBridge(p, Way::PrivateRail, false); }, "鉄橋 私鉄(横)");
    add(
        pal::ground, [](QPainter& p) { drawBridge(p, Way::PrivateRail, true); }, "鉄橋 私鉄(縦)");
    // The names list where the sea lies for q = 0 to 3. They assume each step of q moves
    // drawMouth's southern sea one side clockwise: below, left, above, right.
    const char* mouths[] = {"河口(海は下)", "河口(海は左)", "河口(海は上)", "河口(海は右)"};
    for (int q = 0; q < 4; ++q) {
        s.add(turned(makeTile(pal::ground, drawMouth), q), QString::fromUtf8(mouths[q]));
    }

    // Rows 5-7: coast. Names say where the sea is.
    struct Coast
    {
        int sea;
        const char* name;
    };
    // Each mask names the corner quarters that are sea. All four means open sea, and 0 is handled
    // as waves on water.
    const Coast coasts[] = {
        {NW | NE, "海岸(海は上)"},
        {NE | SE, "海岸(海は右)"},
        {SE | SW, "海岸(海は下)"},
        {SW | NW, "海岸(海は左)"},
        {NW | NE | SE | SW, "海"},
        {0, "海(波)"},
        {NE, "海岸 出角(海は右上)"},
        {SE, "海岸 出角(海は右下)"},
        {SW, "海岸 出角(海は左下)"},
        {NW, "海岸 出角(海は左上)"},
        {NE | SW, "海岸(海は右上と左下)"},
        {NW | SE, "海岸(海は左上と右下)"},
        {NW | NE | SE, "海岸 入角(陸は左下)"},
        {NE | SE | SW, "海岸 入角(陸は左上)"},
        {SE | SW | NW, "海岸 入角(陸は右上)"},
        {SW | NW | NE, "海岸 入角(陸は右下)"},
    };
    for (const Coast& c : coasts) {
        // A mask of 0 is not drawn through drawCoast. It becomes a water tile with waves instead.
        if (c.sea == 0) {
            add(
                pal::water, [](QPainter& p) { drawWaves(p, true); }, c.name);
            continue;
        }
        add(
            pal::ground, [&](QPainter& p) { drawCoast(p, c.sea); }, c.name);
    }
    // An empty draw on sand ground yields a plain beach tile.
    add(
        pal::sand, [](QPainter&) {}, "砂浜");
    add(pal::ground, drawQuay, "岸壁(海は上)");
    // The north-facing quay image is kept so that row 8 can add turned copies of it rather than
    // drawing it again.
    const QImage quay = makeTile(pal::ground, drawQuay);

    // Row 8: harbour and water extras.
    add(pal::water, drawPier, "桟橋");
    add(pal::water, drawBoat, "船");
    add(
        pal::ground,
        [](QPainter& p) {
            p.fillRect(QRectF(0, 0, 32, 32), pal::sand);
            drawTree(p, Tree::Palm, {12, 26}, 18);
        },
        "砂浜(ヤシ)");
    s.add(turned(quay, 1), QStringLiteral("岸壁(海は右)"));
    s.add(turned(quay, 2), QStringLiteral("岸壁(海は下)"));
    s.add(turned(quay, 3), QStringLiteral("岸壁(海は左)"));

    // Rows 9-11: footpaths and where they meet ordinary roads.
    addFootpaths(s);

    // Rows 12-14: 3 x 3 blocks; the middle pieces repeat for any size.
    bld::addNinePatch(s, 12, 0, "公園(生垣)", parkPiece, pal::ground);
    bld::addNinePatch(s, 12, 3, "森", woodPiece, pal::ground);

    // Row 15: places in the outdoors.
    s.moveTo(15 * kColumns);
    add(pal::ground, drawFountain, "噴水");
    add(pal::ground, drawRocks, "岩");
    add(pal::ground, drawWaterfall, "滝(縦の川)");
    add(pal::grass, drawTent, "キャンプ場");
    add(pal::grass, drawGolf, "ゴルフ場");
    add(pal::ground, drawLookout, "展望台");
    return s;
}

} // namespace sheets
