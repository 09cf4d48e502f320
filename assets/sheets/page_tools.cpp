// The tool sheet: overlay symbols on the key colour, the two road-number
// plates and the three tool buttons (fill, import picture, text).

#include "glyphs.h"
#include "network.h"
#include "pages.h"
#include "palette.h"
#include "pictograms.h"
#include "pixelart.h"
#include "toolsymbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace sheets {

namespace {

// Cells whose function is fixed by the editor.
constexpr int kNationalPlate = 11;
constexpr int kPrefecturalPlate = 17;
constexpr int kFillTool = 45;
constexpr int kPictureTool = 46;
constexpr int kTextTool = 47;

const QColor kRoute(228, 20, 60);
const QColor kPlateBlue(0, 82, 164);
const QColor kDark(40, 30, 30);

DrawFn scaled(double k, const DrawFn& draw)
{
    return [k, draw](QPainter& p) {
        p.translate(16, 16);
        p.scale(k, k);
        p.translate(-16, -16);
        draw(p);
    };
}

// A pictogram in white, scaled by `k`, on a square sign of colour `face`.
DrawFn sign(const QColor& face, double k, const DrawFn& draw)
{
    return [face, k, draw](QPainter& p) {
        picto::signSquare(p, face);
        scaled(k, draw)(p);
    };
}

// A bold arrow pointing up, turned by `degrees` clockwise.
void arrow(QPainter& p, double degrees)
{
    p.translate(16, 16);
    p.rotate(degrees);
    p.translate(-16, -16);
    QPolygonF a;
    a << QPointF(16, 2.5) << QPointF(28, 15) << QPointF(20.5, 15) << QPointF(20.5, 29.5)
      << QPointF(11.5, 29.5) << QPointF(11.5, 15) << QPointF(4, 15);
    if (std::fmod(degrees, 90.0) != 0.0) {
        // Diagonal arrows are a little shorter so the tips stay inside the cell.
        QTransform t;
        t.translate(16, 16);
        t.scale(0.9, 0.9);
        t.translate(-16, -16);
        a = t.map(a);
    }
    QPainterPath path;
    path.addPolygon(a);
    path.closeSubpath();
    p.strokePath(path, QPen(kDark, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.strokePath(path, QPen(pal::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.fillPath(path, pal::red);
}

// A number or letter in a disc: a dark ring outside a white ring, so the disc stands out on
// light and dark tiles alike; all whole pixels, so the rings stay unbroken.
void circled(QPainter& p, const QString& text, const QColor& face)
{
    px::ring(p, {16, 16}, 13.5, 15, kDark);
    px::ring(p, {16, 16}, 12, 13.5, pal::white);
    px::disc(p, {16, 16}, 12, face);
    drawCrispText(p, text, 17, {16, 16}, pal::white, true);
}

// A balloon with a short label whose tip points at the spot below it.
void balloon(QPainter& p, const QString& text, const QColor& face)
{
    QPainterPath b;
    b.addRoundedRect(QRectF(0.5, 3.5, 31, 17), 4, 4);
    QPolygonF tip;
    tip << QPointF(11, 20) << QPointF(21, 20) << QPointF(16, 29);
    b.addPolygon(tip);
    b = b.simplified();
    p.strokePath(b, QPen(kDark, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(b, face);
    drawCrispText(p, text, 10, {16, 12}, pal::white);
}

void hereTarget(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setBrush(pal::white);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setBrush(pal::red);
    p.drawEllipse(QPointF(16, 16), 11, 11);
    p.setBrush(pal::white);
    p.drawEllipse(QPointF(16, 16), 7.5, 7.5);
    p.setBrush(pal::red);
    p.drawEllipse(QPointF(16, 16), 5, 5);
}

void pin(QPainter& p, const QColor& face)
{
    QPainterPath pin;
    pin.moveTo(16, 30);
    pin.cubicTo(12, 22, 5, 18, 5, 12);
    pin.arcTo(QRectF(5, 1, 22, 22), 180, -180);
    pin.cubicTo(27, 18, 20, 22, 16, 30);
    p.strokePath(pin, QPen(kDark, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(pin, face);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::white);
    p.drawEllipse(QPointF(16, 12), 4.5, 4.5);
}

void flag(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    p.drawRect(QRectF(5, 2, 3, 28));
    p.drawRect(QRectF(3, 28, 8, 2.5));
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(pal::red);
    p.drawRect(QRectF(8, 3, 20, 14));
}

void label(QPainter& p, const QString& text, const QColor& face)
{
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(pal::white);
    p.drawRoundedRect(QRectF(0.5, 7.5, 31, 17), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(2, 9, 28, 14), 3, 3);
    drawCrispText(p, text, 12, {16, 16}, pal::white, true);
}

void roundSign(QPainter& p, const QColor& rim)
{
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(pal::white);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(QPointF(16, 16), 13, 13);
}

void noEntry(QPainter& p)
{
    roundSign(p, pal::red);
    p.setBrush(pal::white);
    p.drawRect(QRectF(7, 13.5, 18, 5));
}

// The stop sign: a red triangle on its point with a white rim and a dark outline, and 止まれ
// across its wide top in sharp narrowed letters that stay inside the red.
void stopSign(QPainter& p)
{
    px::triangle(p, 0, 32, 0, 31, kDark);
    px::triangle(p, 1.5, 30.5, 1, 29, pal::white);
    px::triangle(p, 3, 29, 2, 27, pal::red);
    drawCrispText(p, QStringLiteral("止まれ"), 10, {16, 7}, pal::white, false, 70);
}

void caution(QPainter& p)
{
    QPolygonF d;
    d << QPointF(16, 1) << QPointF(31, 16) << QPointF(16, 31) << QPointF(1, 16);
    p.setPen(QPen(kDark, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(pal::yellow);
    p.drawPolygon(d);
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    p.drawRoundedRect(QRectF(14.2, 7, 3.6, 12), 1.5, 1.5);
    p.drawEllipse(QPointF(16, 23), 2.2, 2.2);
}

void construction(QPainter& p)
{
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(pal::yellow);
    p.drawRect(QRectF(1.5, 9.5, 29, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    for (int i = 0; i < 5; ++i) {
        QPolygonF s;
        const double x = 2 + i * 7;
        s << QPointF(x, 19) << QPointF(x + 3.5, 19) << QPointF(x + 9.5, 10) << QPointF(x + 6, 10);
        p.drawPolygon(s.intersected(QPolygonF(QRectF(2, 10, 28, 9))));
    }
    p.setBrush(kDark);
    p.drawRect(QRectF(5, 19.5, 2.5, 11));
    p.drawRect(QRectF(24.5, 19.5, 2.5, 11));
}

void oneWay(QPainter& p)
{
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(pal::white);
    p.drawRect(QRectF(0.5, 8.5, 31, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::signBlue);
    p.drawRect(QRectF(2, 10, 28, 12));
    QPolygonF a;
    a << QPointF(5, 14.5) << QPointF(19, 14.5) << QPointF(19, 11.5) << QPointF(27, 16)
      << QPointF(19, 20.5) << QPointF(19, 17.5) << QPointF(5, 17.5);
    p.setBrush(pal::white);
    p.drawPolygon(a);
}

// The crosswalk sign: a blue square inside a white margin and a dark outline; in it a white
// triangle, kept clear of the blue edge, with a walker on the stripes.
void crossingSign(QPainter& p)
{
    p.fillRect(QRect(2, 1, 28, 30), kDark);
    p.fillRect(QRect(1, 2, 30, 28), kDark);
    p.fillRect(QRect(2, 2, 28, 28), pal::white);
    p.fillRect(QRect(4, 4, 24, 24), pal::signBlue);
    px::triangle(p, 6, 26, 25, 6, pal::white);
    px::pattern(p, {12, 10},
                {"....##..", "....##..", "...####.", "..#.##.#", ".#..##..", "....##..", "...#..#.",
                 "..#....#", ".#.....#"},
                kDark);
    for (int x : {9, 13, 17, 21}) {
        p.fillRect(QRect(x, 20, 2, 3), kDark);
    }
}

// Route dots along the centre line of a two-edge piece; the spacing repeats
// with the cell so a route joins across cells like the roads beneath it.
void routeLine(QPainter& p, int mask)
{
    const QPainterPath path = centreLine(mask);
    const double inner = path.length() - 4.0;
    for (double d : {4.0, 12.0, 20.0, 28.0}) {
        const QPointF c = path.pointAtPercent(path.percentAtLength(2.0 + d * inner / 32.0));
        p.setPen(Qt::NoPen);
        p.setBrush(pal::white);
        p.drawEllipse(c, 4.0, 4.0);
        p.setBrush(kRoute);
        p.drawEllipse(c, 2.8, 2.8);
    }
}

// A straight route with an arrowhead pointing east, turned by q quarter turns.
void routeArrow(QPainter& p, int q)
{
    p.translate(16, 16);
    p.rotate(90.0 * q);
    p.translate(-16, -16);
    for (double x : {4.0, 28.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::white);
        p.drawEllipse(QPointF(x, 16), 4.0, 4.0);
        p.setBrush(kRoute);
        p.drawEllipse(QPointF(x, 16), 2.8, 2.8);
    }
    QPolygonF head;
    head << QPointF(10, 8) << QPointF(22, 16) << QPointF(10, 24) << QPointF(12, 16);
    QPainterPath h;
    h.addPolygon(head);
    h.closeSubpath();
    p.strokePath(h, QPen(pal::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(h, kRoute);
}

void highlightRing(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::white, 5.0));
    p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
    p.setPen(QPen(kRoute, 3.0));
    p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
}

void nationalPlate(QPainter& p)
{
    QPolygonF outer;
    outer << QPointF(1.5, 2.5) << QPointF(30.5, 2.5) << QPointF(30.5, 19) << QPointF(16, 30.5)
          << QPointF(1.5, 19);
    p.setPen(QPen(kDark, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(pal::white);
    p.drawPolygon(outer);
    QPolygonF face;
    face << QPointF(3.5, 4.5) << QPointF(28.5, 4.5) << QPointF(28.5, 18.1) << QPointF(16, 28)
         << QPointF(3.5, 18.1);
    p.setPen(Qt::NoPen);
    p.setBrush(kPlateBlue);
    p.drawPolygon(face);
}

void prefecturalPlate(QPainter& p)
{
    QPolygonF outer;
    outer << QPointF(0.5, 14.5) << QPointF(7, 3) << QPointF(25, 3) << QPointF(31.5, 14.5)
          << QPointF(25, 26) << QPointF(7, 26);
    p.setPen(QPen(kDark, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(pal::white);
    p.drawPolygon(outer);
    QPolygonF face;
    face << QPointF(2.8, 14.5) << QPointF(8.2, 5) << QPointF(23.8, 5) << QPointF(29.2, 14.5)
         << QPointF(23.8, 24) << QPointF(8.2, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(kPlateBlue);
    p.drawPolygon(face);
}

// The face of a tool button: raised, light grey, clearly not a map symbol.
void button(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(206, 210, 218));
    p.fillRect(QRect(0, 0, 32, 32), g);
    p.setPen(QColor(90, 96, 110));
    p.drawRect(QRect(0, 0, 31, 31));
    p.setPen(pal::white);
    p.drawLine(1, 1, 30, 1);
    p.drawLine(1, 1, 1, 30);
    p.setPen(QColor(160, 166, 178));
    p.drawLine(2, 30, 30, 30);
    p.drawLine(30, 2, 30, 30);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void fillTool(QPainter& p)
{
    button(p);
    // A tipped paint bucket pouring onto a colour patch.
    p.fillRect(QRectF(4, 24, 24, 4), QColor(60, 140, 230));
    p.setPen(QPen(QColor(40, 60, 100), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 24, 24, 4));
    p.save();
    p.translate(13, 13);
    p.rotate(-35);
    p.setPen(QPen(QColor(50, 50, 60), 1.2));
    p.setBrush(QColor(230, 230, 236));
    p.drawRect(QRectF(-6, -6, 12, 12));
    p.setBrush(QColor(60, 140, 230));
    p.drawRect(QRectF(-6, -6, 12, 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-5, -12, 10, 10), 0, 180 * 16);
    p.restore();
    QPainterPath drip;
    drip.moveTo(22, 9);
    drip.cubicTo(25, 13, 25, 17, 23.5, 20);
    drip.cubicTo(22, 22, 20, 20, 21, 17);
    drip.closeSubpath();
    p.setPen(QPen(QColor(30, 80, 160), 0.8));
    p.setBrush(QColor(60, 140, 230));
    p.drawPath(drip);
}

void pictureTool(QPainter& p)
{
    button(p);
    const QRectF photo(4, 7, 20, 17);
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    p.setBrush(QColor(160, 210, 250));
    p.drawRect(photo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(9, 12), 2.2, 2.2);
    QPolygonF hill;
    hill << QPointF(4.5, 23.5) << QPointF(12, 15) << QPointF(16, 19) << QPointF(19, 16.5)
         << QPointF(23.5, 21) << QPointF(23.5, 23.5);
    p.setBrush(QColor(80, 160, 80));
    p.drawPolygon(hill);
    // An arrow bringing the picture into the cell.
    QPolygonF a;
    a << QPointF(29, 3) << QPointF(29, 6) << QPointF(24, 11) << QPointF(26.5, 13.5)
      << QPointF(18, 14) << QPointF(18.5, 5.5) << QPointF(21, 8) << QPointF(26, 3);
    p.setPen(QPen(QColor(20, 100, 40), 1.0));
    p.setBrush(QColor(40, 170, 70));
    p.drawPolygon(a);
}

void textTool(QPainter& p)
{
    button(p);
    drawText(p, QStringLiteral("文字"), gothic(14), {16, 15.5}, {pal::white, pal::rail, 3.0, 0.6});
    p.setPen(QPen(QColor(60, 60, 70), 1.0));
    p.drawLine(QPointF(6, 26.5), QPointF(26, 26.5));
}

} // namespace

Sheet buildToolSheet()
{
    Sheet s(QStringLiteral("amapiconB0.bmp"), QStringLiteral("ツール・重ね記号"), kToolRows,
            pal::key);
    s.numberCells();
    auto add = [&](const DrawFn& draw, const char* name) {
        s.add(makeOverlay(draw), QString::fromUtf8(name));
    };

    // Rows 0-1: arrows in eight directions, "you are here" and a pin.
    const char* arrows[] = {"矢印↑", "矢印↗", "矢印→", "矢印↘", "矢印↓", "矢印↙", "矢印←", "矢印↖"};
    for (int i = 0; i < 8; ++i) {
        add([i](QPainter& p) { arrow(p, 45.0 * i); }, arrows[i]);
    }
    add([](QPainter& p) { balloon(p, QStringLiteral("現在地"), pal::red); }, "現在地(吹き出し)");
    add(hereTarget, "現在地(丸)");
    add([](QPainter& p) { pin(p, pal::red); }, "ピン");
    s.put(kNationalPlate, makeOverlay(nationalPlate), QStringLiteral("国道番号板"));

    // Row 2: flag, star, traffic light, toilet and wheelchair signs.
    add(flag, "旗");
    add(
        [](QPainter& p) {
            p.setPen(QPen(kDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            picto::star(p, pal::yellow, {16, 17}, 15, 6.2);
        },
        "星");
    add([](QPainter& p) { picto::trafficLight(p, false); }, "信号機");
    add(sign(pal::signBlue, 0.8, [](QPainter& q) { picto::toilet(q, pal::white, pal::white); }),
        "トイレ");
    add(sign(pal::signBlue, 0.8, [](QPainter& q) { picto::wheelchair(q, pal::white); }), "車いす");
    s.put(kPrefecturalPlate, makeOverlay(prefecturalPlate), QStringLiteral("県道番号板"));

    // Rows 3-5: numbers and letters in circles, parking, entrance, exit, information, north.
    const QColor numbers(210, 30, 40);
    const QColor letters(20, 90, 180);
    for (int n = 1; n <= 9; ++n) {
        s.add(makeOverlay([&](QPainter& p) { circled(p, QString::number(n), numbers); }),
              QStringLiteral("丸数字%1").arg(n));
    }
    for (const char* l : {"A", "B", "C", "D"}) {
        s.add(makeOverlay([&](QPainter& p) { circled(p, QString::fromLatin1(l), letters); }),
              QStringLiteral("丸文字") + QString::fromLatin1(l));
    }
    add(
        [](QPainter& p) {
            picto::signSquare(p, pal::signBlue);
            picto::letterP(p, pal::white);
        },
        "駐車場P");
    add([](QPainter& p) { label(p, QStringLiteral("入口"), pal::green); }, "入口");
    add([](QPainter& p) { label(p, QStringLiteral("出口"), QColor(226, 110, 20)); }, "出口");
    add(sign(pal::green, 0.8, [](QPainter& q) { picto::info(q, pal::white); }), "案内所i");
    add(px::haloed([](QPainter& p) { picto::compass(p, kDark); }, pal::white, 1), "方位(北)");

    // Rows 6-7: map symbols to lay over parks, blocks and buildings, then the three tool
    // buttons.
    for (const ToolSymbol& sym : toolSymbols()) {
        add(px::haloed(sym.draw, pal::white, 2), sym.name);
    }
    s.put(kFillTool, makeTile(pal::white, fillTool), QStringLiteral("塗り潰し"));
    s.put(kPictureTool, makeTile(pal::white, pictureTool), QStringLiteral("画像読込"));
    s.put(kTextTool, makeTile(pal::white, textTool), QStringLiteral("文字"));

    // Rows 8-9: route lines that follow the road pieces.
    const struct
    {
        int mask;
        const char* name;
    } routes[] = {{E | W, "経路 横"},  {N | S, "経路 縦"},  {E | S, "経路 角┌"},
                  {S | W, "経路 角┐"}, {N | E, "経路 角└"}, {N | W, "経路 角┘"}};
    for (const auto& r : routes) {
        add([&](QPainter& p) { routeLine(p, r.mask); }, r.name);
    }
    const char* routeArrows[] = {"経路 矢印→", "経路 矢印↓", "経路 矢印←", "経路 矢印↑"};
    for (int q = 0; q < 4; ++q) {
        add([q](QPainter& p) { routeArrow(p, q); }, routeArrows[q]);
    }
    add(highlightRing, "囲み(丸)");
    add([](QPainter& p) { balloon(p, QStringLiteral("目的地"), pal::blue); }, "目的地(吹き出し)");

    // Row 10: traffic signs.
    add(noEntry, "進入禁止");
    add(stopSign, "一時停止");
    add(caution, "注意");
    add(construction, "工事中");
    add(oneWay, "一方通行");
    add(crossingSign, "横断歩道");

    // Row 11: places to visit.
    add(sign(pal::green, 0.78, [](QPainter& q) { picto::camera(q, pal::white, pal::green); }),
        "撮影スポット");
    add(sign(QColor(226, 110, 20), 0.78, [](QPainter& q) { picto::cup(q, pal::white); }), "カフェ");
    add(sign(QColor(226, 110, 20), 0.78, [](QPainter& q) { picto::cutlery(q, pal::white); }),
        "食事");
    add(sign(QColor(226, 110, 20), 0.78, [](QPainter& q) { picto::cart(q, pal::white); }),
        "買い物");
    add(sign(pal::red, 0.78, [](QPainter& q) { picto::hospital(q, pal::white, false); }),
        "病院・医療");
    add(px::haloed(
            [](QPainter& p) { picto::sakura(p, QColor(246, 160, 190), QColor(220, 80, 120)); },
            pal::white, 1),
        "桜");
    return s;
}

} // namespace sheets
