// Page 3: Japanese map symbols and pictogram signs on plain ground, a compass, land
// covers, name plates, plain colour tiles and patterns.

#include "glyphs.h"
#include "landcover.h"
#include "network.h"
#include "pages.h"
#include "palette.h"
#include "pictograms.h"
#include "terrain.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace sheets {

namespace {

// Map symbols are drawn a little smaller than the cell so they keep a margin.
DrawFn symbol(const DrawFn& draw, double scale = 0.86)
{
    // The returned function keeps its own copies of draw and scale. It scales about the centre, so
    // 0.86 shrinks a 32 px drawing to about 27.5 px and leaves roughly 2.2 px of margin on each
    // side.
    return [draw, scale](QPainter& p) {
        p.translate(16, 16);
        p.scale(scale, scale);
        p.translate(-16, -16);
        draw(p);
    };
}

// A pictogram in white on a coloured square sign.
DrawFn sign(const QColor& face, const std::function<void(QPainter&, const QColor&)>& draw)
{
    // The square is drawn at full size, and then the pictogram is scaled to 0.72 about the centre.
    // The face colour is passed on so that a pictogram can cut details back out in the sign's
    // colour.
    return [face, draw](QPainter& p) {
        picto::signSquare(p, face);
        p.translate(16, 16);
        p.scale(0.72, 0.72);
        p.translate(-16, -16);
        draw(p, face);
    };
}

void tent(QPainter& p, const QColor& ink)
{
    QPolygonF t;
    t << QPointF(16, 4) << QPointF(29, 27) << QPointF(3, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(t);
    QPolygonF door;
    door << QPointF(16, 12) << QPointF(21, 27) << QPointF(11, 27);
    // The door is filled with pal::green, which is the face colour this tent is used on, so it
    // reads as an opening.
    p.setBrush(pal::green);
    p.drawPolygon(door);
}

void parasol(QPainter& p, const QColor& ink)
{
    QPainterPath top;
    top.moveTo(3, 15);
    top.cubicTo(5, 3, 27, 3, 29, 15);
    top.closeSubpath();
    // The canopy is a closed curve filled in the ink colour, with a pole and a ground line stroked
    // under it.
    p.fillPath(top, ink);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 14), QPointF(16, 28));
    p.drawLine(QPointF(4, 28), QPointF(28, 28));
}

void fish(QPainter& p, const QColor& ink)
{
    QPainterPath f;
    f.moveTo(3, 16);
    f.cubicTo(9, 7, 19, 7, 24, 16);
    f.cubicTo(19, 25, 9, 25, 3, 16);
    f.moveTo(22, 16);
    f.lineTo(30, 9);
    f.lineTo(30, 23);
    f.closeSubpath();
    // The tail subpath starts at x = 22, inside the body that ends at 24. simplified() merges the
    // overlapping parts, so the fill has no hole where they cross.
    p.fillPath(f.simplified(), ink);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::signBlue);
    // The eye is painted in pal::signBlue, which is the face colour this fish is used on, so it
    // looks cut out.
    p.drawEllipse(QPointF(9, 14.5), 1.6, 1.6);
}

void mountainPicto(QPainter& p, const QColor& ink)
{
    QPolygonF m;
    m << QPointF(2, 27) << QPointF(12, 8) << QPointF(17, 16) << QPointF(21, 11) << QPointF(30, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(m);
}

// A plate for the text tool: white text with a black outline reads well on it.
void plate(QPainter& p, const QColor& face, int edges)
{
    // An end that is in edges is closed at 1.5 or 30.5. An open end extends to -4 or 36, past the
    // cell, so the rounded corner falls outside and the board runs straight into the neighbouring
    // piece. A middle piece (edges 0) spans -4 to 36, which is 40 px.
    const double l = (edges & W) ? 1.5 : -4;
    const double r = (edges & E) ? 30.5 : 36;
    p.setPen(QPen(pal::ink, 1.0));
    p.setBrush(pal::white);
    p.drawRoundedRect(QRectF(l, 6.5, r - l, 19), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    // The face is inset 1.5 px, so a white rim of that width frames it.
    p.drawRoundedRect(QRectF(l + 1.5, 8, r - l - 3, 16), 3, 3);
}

void hatch(QPainter& p, const QColor& back, const QColor& line)
{
    p.fillRect(QRectF(0, 0, 32, 32), back);
    p.setPen(QPen(line, 1.5));
    // Lines 8 px apart at 45 degrees repeat with the cell.
    for (int k = -32; k <= 32; k += 8) {
        // Each line rises at 45° from (k - 2, 34) to (k + 34, -2), running 2 px past the edges.
        // Nine lines for k = -32 to 32 in steps of 8 cover the cell, and 32 is a multiple of the 8
        // px spacing.
        p.drawLine(QPointF(k - 2, 34), QPointF(k + 34, -2));
    }
}

void dots(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 32, 32), QColor(255, 244, 214));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 170, 90));
    for (int y = 4; y < 32; y += 8) {
        // Rows fall at y = 4, 12, 20 and 28. Odd rows start 4 px further right: y = 12 gives x =
        // 8, 16, 24 and 32. The value 32 wraps to 0 through % 32.
        for (int x = (y / 8 % 2) * 4 + 4; x < 36; x += 8) {
            p.drawEllipse(QPointF(x % 32, y), 1.5, 1.5);
        }
    }
}

void grid(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 32, 32), QColor(240, 244, 250));
    p.setPen(QPen(QColor(170, 190, 220), 1.0));
    // Lines are drawn at 0.5, 8.5, 16.5 and 24.5 along the left and top of each square only, so
    // neighbouring cells supply the far edges.
    for (int v = 0; v < 32; v += 8) {
        p.drawLine(QPointF(v + 0.5, 0), QPointF(v + 0.5, 32));
        p.drawLine(QPointF(0, v + 0.5), QPointF(32, v + 0.5));
    }
}

void brick(QPainter& p)
{
    // Courses 8 px high and bricks 16 px long repeat with the cell.
    p.fillRect(QRectF(0, 0, 32, 32), QColor(200, 110, 80));
    p.setPen(QPen(QColor(236, 220, 200), 1.0));
    for (int y = 0; y < 32; y += 8) {
        p.drawLine(QPointF(0, y + 0.5), QPointF(32, y + 0.5));
    }
    for (int y = 0, row = 0; y < 32; y += 8, ++row) {
        // Row parity shifts the head joints. Even courses have joints at x = 0 and 16, odd courses
        // at 8 and 24.
        for (int x = (row % 2) * 8; x < 32; x += 16) {
            p.drawLine(QPointF(x + 0.5, y), QPointF(x + 0.5, y + 8));
        }
    }
}

void stripes(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 32, 32), pal::yellow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    for (int k = -32; k <= 32; k += 16) {
        QPolygonF band;
        // Each band is a parallelogram 8 px wide along an edge, and bands repeat every 16 px. Five
        // values of k, from -32 to 32, cover the cell.
        band << QPointF(k, 32) << QPointF(k + 8, 32) << QPointF(k + 40, 0) << QPointF(k + 32, 0);
        p.drawPolygon(band);
    }
}

void gravel(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 32, 32), QColor(214, 208, 196));
    p.setPen(Qt::NoPen);
    // A fixed scatter (no randomness) kept off the cell edges.
    unsigned v = 12345;
    for (int i = 0; i < 40; ++i) {
        v = v * 1103515245u + 12345u;
        const double x = 2 + (v >> 8) % 28;
        v = v * 1103515245u + 12345u;
        const double y = 2 + (v >> 8) % 28;
        // Stones alternate between dark and light.
        p.setBrush(i % 2 ? QColor(170, 164, 152) : QColor(240, 236, 228));
        p.drawEllipse(QPointF(x, y), 1.0, 1.0);
    }
}

void deck(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 32, 32), QColor(196, 150, 100));
    p.setPen(QPen(QColor(150, 106, 66), 1.0));
    for (int y = 0; y < 32; y += 4) {
        p.drawLine(QPointF(0, y + 0.5), QPointF(32, y + 0.5));
    }
    for (int y = 0, row = 0; y < 32; y += 4, ++row) {
        // End joints shift by 11 px per row, modulo 32: 0.5, 11.5, 22.5, then 1.5 (33 % 32), 12.5,
        // and so on.
        const double x = (row * 11) % 32 + 0.5;
        p.drawLine(QPointF(x, y), QPointF(x, y + 4));
    }
}

void snow(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 32, 32), QColor(248, 250, 255));
    p.setPen(QPen(QColor(200, 214, 236), 1.0));
    // Four small 4 px crosses are set at fixed points as snowflakes.
    for (QPointF c : {QPointF(8, 9), QPointF(23, 21), QPointF(22, 6), QPointF(9, 25)}) {
        p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
        p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
    }
}

void sportsGround(QPainter& p)
{
    // A sandy ground colour with four fixed specks.
    p.fillRect(QRectF(0, 0, 32, 32), QColor(222, 196, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 178, 132));
    p.drawEllipse(QPointF(9, 11), 1.0, 1.0);
    p.drawEllipse(QPointF(24, 8), 1.0, 1.0);
    p.drawEllipse(QPointF(18, 24), 1.0, 1.0);
    p.drawEllipse(QPointF(6, 26), 1.0, 1.0);
}

} // namespace

Sheet buildSymbolPage()
{
    Sheet s(QStringLiteral("amapiconA3.bmp"), QStringLiteral("地図記号・サイン・土地・色"),
            kPageRows, pal::ground);
    // Every tile on this page from this helper is drawn on pal::ground.
    auto add = [&](const DrawFn& draw, const char* name) {
        s.add(makeTile(pal::ground, draw), QString::fromUtf8(name));
    };
    const QColor ink = pal::ink;
    const QColor white = pal::white;
    const QColor red = pal::red;

    // Rows 0-4: map symbols.
    add(symbol([&](QPainter& p) { picto::school(p, ink, false); }), "小・中学校(文)");
    add(symbol([&](QPainter& p) { picto::school(p, ink, true); }), "高等学校");
    add(symbol([&](QPainter& p) { picto::postOffice(p, red); }), "郵便局(〒)");
    add(symbol([&](QPainter& p) { picto::police(p, pal::blue, true); }), "警察署");
    add(symbol([&](QPainter& p) { picto::police(p, pal::blue, false); }), "交番");
    add(symbol([&](QPainter& p) { picto::fireStation(p, red); }), "消防署");

    add(symbol([&](QPainter& p) { picto::hospital(p, red, true); }), "病院");
    add(symbol([&](QPainter& p) { picto::hospital(p, red, false); }), "診療所");
    add(symbol([&](QPainter& p) { picto::torii(p, QColor(214, 70, 40)); }), "神社(鳥居)");
    add(symbol([&](QPainter& p) { picto::manji(p, QColor(110, 70, 40)); }), "寺院(卍)");
    add(symbol([&](QPainter& p) { picto::townHall(p, ink, true); }), "市役所(◎)");
    add(symbol([&](QPainter& p) { picto::townHall(p, ink, false); }), "町村役場(○)");

    add(symbol([&](QPainter& p) { picto::court(p, ink); }), "裁判所");
    add(symbol([&](QPainter& p) { picto::factory(p, QColor(90, 90, 100), pal::ground); }), "工場");
    add(symbol([&](QPainter& p) { picto::powerPlant(p, QColor(90, 90, 100), pal::ground); }),
        "発電所");
    add(symbol([&](QPainter& p) { picto::lighthouse(p, ink); }), "灯台");
    add(symbol([&](QPainter& p) { picto::hotSpring(p, red); }), "温泉(♨)");
    add(symbol([&](QPainter& p) { picto::castle(p, ink); }), "城跡");

    add(symbol([&](QPainter& p) { picto::monument(p, ink); }), "記念碑");
    add(symbol([&](QPainter& p) { picto::cemetery(p, ink); }), "墓地");
    add(symbol([&](QPainter& p) { picto::museum(p, ink); }), "博物館");
    add(symbol([&](QPainter& p) { picto::library(p, pal::blue); }), "図書館");
    add(symbol([&](QPainter& p) { picto::nursingHome(p, ink); }), "老人ホーム");
    add(symbol([&](QPainter& p) { picto::radioTower(p, ink); }), "電波塔");

    add(symbol([&](QPainter& p) { picto::windmill(p, ink); }), "風車");
    add(symbol([&](QPainter& p) { picto::church(p, ink); }), "教会");
    // The coin is drawn within symbol's 0.86 scale, and the yen mark is scaled again by 0.68. The
    // mark ends up at about 0.58 of the cell.
    add(symbol([&](QPainter& p) {
            p.setPen(QPen(QColor(190, 140, 20), 2.2));
            p.setBrush(QColor(255, 244, 200));
            p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
            p.translate(16, 16);
            p.scale(0.68, 0.68);
            p.translate(-16, -16);
            picto::yen(p, QColor(170, 120, 10));
        }),
        "銀行(¥)");
    // A scale of 1.0 leaves no margin, so the traffic light and the bus stop use the whole cell.
    add(symbol([&](QPainter& p) { picto::trafficLight(p, true); }, 1.0), "信号機");
    add(symbol([&](QPainter& p) { picto::busStop(p); }, 1.0), "バス停");
    // The compass is not wrapped in symbol, so it is drawn at full size.
    add([&](QPainter& p) { picto::compass(p, ink); }, "方位(北)");

    // Rows 5-7: pictogram signs. Signs that the tool sheet has as overlays (parking, toilet,
    // food, café, shopping, information, wheelchair, camera, first aid, cherry blossom) are
    // laid from there onto any tile.
    const QColor blue = pal::signBlue;
    const QColor green = pal::green;
    const QColor orange(226, 110, 20);
    const QColor wine(190, 40, 60);
    // Pictograms that take no face colour ignore the second parameter.
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::bed(p, white); }), "ホテル");
    add(sign(green, [&](QPainter& p, const QColor& f) { picto::fuelPump(p, white, f); }),
        "ガソリンスタンド");
    add(sign(orange, [&](QPainter& p, const QColor& f) { picto::shopFront(p, white, f); }),
        "コンビニ・商店");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::train(p, white, f); }), "駅(電車)");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::bus(p, white, f); }), "バス");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::taxi(p, white, f); }), "タクシー");

    add(sign(blue, [&](QPainter& p, const QColor&) { picto::bicycle(p, white); }), "駐輪場");
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::plane(p, white); }), "空港");
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::anchor(p, white); }), "港");
    add(sign(green, [&](QPainter& p, const QColor&) { picto::playground(p, white); }), "遊び場");
    add(sign(green, [&](QPainter& p, const QColor& f) { picto::ball(p, white, f); }), "運動場");
    add(sign(wine, [&](QPainter& p, const QColor& f) { picto::pill(p, white, f); }), "薬局");

    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::atm(p, white, f); }), "ATM");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::book(p, white, f); }), "書店・図書");
    add(sign(green, [&](QPainter& p, const QColor&) { tent(p, white); }), "キャンプ場");
    add(sign(blue, [&](QPainter& p, const QColor&) { parasol(p, white); }), "海水浴場");
    add(sign(green, [&](QPainter& p, const QColor&) { mountainPicto(p, white); }),
        "山・ハイキング");
    add(sign(blue, [&](QPainter& p, const QColor&) { fish(p, white); }), "釣り・水族館");

    // Rows 8-9: land covers.
    addLandCovers(s);

    // Row 10: plates for the text tool; row 11: plates that join into long
    // name boards (left end, middle, right end).
    const struct
    {
        QColor face;
        const char* name;
    } plates[] = {{QColor(30, 50, 110), "紺"}, {QColor(200, 40, 40), "赤"},
                  {QColor(30, 120, 60), "緑"}, {QColor(220, 110, 20), "橙"},
                  {QColor(120, 80, 50), "茶"}, {QColor(70, 70, 70), "灰"}};
    // The single plates are closed at both ends (E | W), one for each colour.
    for (const auto& pl : plates) {
        s.add(makeTile(pal::ground, [&](QPainter& p) { plate(p, pl.face, E | W); }),
              QStringLiteral("名札(") + QString::fromUtf8(pl.name) + QStringLiteral(")"));
    }
    // Only the first two colours get long-board pieces: a left end closed on the west, an open
    // middle and a right end closed on the east.
    for (int k : {0, 1}) {
        const QColor face = plates[k].face;
        const QString colour = QString::fromUtf8(plates[k].name);
        s.add(makeTile(pal::ground, [&](QPainter& p) { plate(p, face, W); }),
              QStringLiteral("長い名札(%1)左").arg(colour));
        s.add(makeTile(pal::ground, [&](QPainter& p) { plate(p, face, 0); }),
              QStringLiteral("長い名札(%1)中").arg(colour));
        s.add(makeTile(pal::ground, [&](QPainter& p) { plate(p, face, E); }),
              QStringLiteral("長い名札(%1)右").arg(colour));
    }

    // Rows 12-13: plain colours for areas.
    struct Plain
    {
        QColor colour;
        const char* name;
    };
    const Plain plains[] = {
        {pal::ground, "地面"},
        {pal::white, "白"},
        {QColor(226, 226, 226), "薄灰"},
        {QColor(176, 176, 176), "灰(舗装)"},
        {pal::park, "芝・公園"},
        {pal::water, "水"},
        {pal::sand, "砂"},
        {pal::plaza, "広場"},
        {QColor(255, 240, 190), "薄黄"},
        {QColor(255, 218, 222), "薄桃"},
        {QColor(212, 230, 250), "薄青"},
        {QColor(220, 240, 210), "薄緑"},
    };
    for (const Plain& pl : plains) {
        // An empty draw leaves just the ground colour, giving a plain area tile.
        s.add(makeTile(pl.colour, [](QPainter&) {}), QString::fromUtf8(pl.name));
    }

    // Rows 14-15: patterns that repeat from cell to cell.
    add([](QPainter& p) { hatch(p, QColor(255, 236, 236), QColor(226, 90, 90)); }, "斜線(赤)");
    add([](QPainter& p) { hatch(p, QColor(240, 240, 240), QColor(160, 160, 160)); }, "斜線(灰)");
    add(dots, "水玉");
    add(grid, "方眼");
    add(brick, "レンガ");
    add(stripes, "工事区域");
    add(gravel, "砂利");
    add(deck, "ウッドデッキ");
    // Stone paving in a grey-brown colour, drawn by the shared paving routine.
    add([](QPainter& p) { drawPaving(p, QColor(200, 194, 184)); }, "石畳");
    add(snow, "雪");
    add(sportsGround, "グラウンド(土)");
    add([](QPainter& p) { drawGrass(p); }, "草地");
    return s;
}

} // namespace sheets
