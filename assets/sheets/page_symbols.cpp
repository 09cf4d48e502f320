// Page 3: Japanese map symbols and pictogram signs on plain ground, a compass
// and plain colour tiles.

#include "glyphs.h"
#include "pages.h"
#include "palette.h"
#include "pictograms.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace sheets {

namespace {

// Map symbols are drawn a little smaller than the cell so they keep a margin.
DrawFn symbol(const DrawFn& draw, double scale = 0.86)
{
    return [draw, scale](QPainter& p) {
        p.translate(16, 16);
        p.scale(scale, scale);
        p.translate(-16, -16);
        // A pale disc keeps the symbol readable on any ground colour.
        draw(p);
    };
}

// A pictogram in white on a coloured square sign.
DrawFn sign(const QColor& face, const std::function<void(QPainter&, const QColor&)>& draw)
{
    return [face, draw](QPainter& p) {
        picto::signSquare(p, face);
        p.translate(16, 16);
        p.scale(0.72, 0.72);
        p.translate(-16, -16);
        draw(p, face);
    };
}

void compass(QPainter& p)
{
    p.setPen(QPen(pal::ink, 1.0));
    p.setBrush(pal::white);
    p.drawEllipse(QPointF(16, 18), 8.5, 8.5);
    QPolygonF north;
    north << QPointF(16, 8) << QPointF(19.5, 18) << QPointF(12.5, 18);
    QPolygonF south;
    south << QPointF(16, 27) << QPointF(19.5, 18) << QPointF(12.5, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::red);
    p.drawPolygon(north);
    p.setBrush(pal::ink);
    p.drawPolygon(south);
    drawText(p, QStringLiteral("N"), gothic(9), {16, 4.5}, {pal::ink, {}, 0, 0.6});
}

} // namespace

Sheet buildSymbolPage()
{
    Sheet s(QStringLiteral("amapiconA3.bmp"), QStringLiteral("地図記号・サイン・色"), kPageRows,
            pal::ground);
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
    add(symbol([&](QPainter& p) { picto::trafficLight(p, true); }, 1.0), "信号機");
    add(symbol([&](QPainter& p) { picto::busStop(p); }, 1.0), "バス停");
    add(compass, "方位(北)");

    // Rows 5-8: pictogram signs.
    const QColor blue = pal::signBlue;
    const QColor green = pal::green;
    const QColor orange(226, 110, 20);
    const QColor wine(190, 40, 60);
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::letterP(p, white); }), "駐車場(P)");
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::toilet(p, white, white); }), "トイレ");
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::bed(p, white); }), "ホテル");
    add(sign(green, [&](QPainter& p, const QColor& f) { picto::fuelPump(p, white, f); }),
        "ガソリンスタンド");
    add(sign(orange, [&](QPainter& p, const QColor&) { picto::cutlery(p, white); }), "レストラン");
    add(sign(orange, [&](QPainter& p, const QColor&) { picto::cup(p, white); }), "カフェ");

    add(sign(orange, [&](QPainter& p, const QColor&) { picto::cart(p, white); }), "スーパー");
    add(sign(orange, [&](QPainter& p, const QColor& f) { picto::shopFront(p, white, f); }),
        "コンビニ・商店");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::train(p, white, f); }), "駅(電車)");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::bus(p, white, f); }), "バス");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::taxi(p, white, f); }), "タクシー");
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::bicycle(p, white); }), "駐輪場");

    add(sign(blue, [&](QPainter& p, const QColor&) { picto::plane(p, white); }), "空港");
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::anchor(p, white); }), "港");
    add(sign(green, [&](QPainter& p, const QColor&) { picto::info(p, white); }), "案内所(i)");
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::wheelchair(p, white); }),
        "バリアフリー");
    add(sign(green, [&](QPainter& p, const QColor& f) { picto::camera(p, white, f); }),
        "撮影スポット");
    add(sign(green, [&](QPainter& p, const QColor&) { picto::playground(p, white); }),
        "遊び場");

    add(sign(green, [&](QPainter& p, const QColor& f) { picto::ball(p, white, f); }), "運動場");
    add(sign(wine, [&](QPainter& p, const QColor& f) { picto::pill(p, white, f); }), "薬局");
    add(sign(wine, [&](QPainter& p, const QColor&) { picto::hospital(p, white, false); }),
        "救急・医療");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::atm(p, white, f); }), "ATM");
    add(sign(blue, [&](QPainter& p, const QColor&) { picto::phone(p, white); }), "電話");
    add(sign(blue, [&](QPainter& p, const QColor& f) { picto::book(p, white, f); }), "書店・図書");

    // Rows 14-15: plain colours for areas.
    s.moveTo(14 * kColumns);
    struct Plain
    {
        QColor colour;
        const char* name;
    };
    const Plain plains[] = {
        {pal::ground, "地面"},          {pal::white, "白"},
        {QColor(226, 226, 226), "薄灰"}, {QColor(176, 176, 176), "灰(舗装)"},
        {pal::park, "芝・公園"},         {pal::water, "水"},
        {pal::sand, "砂"},              {pal::plaza, "広場"},
        {QColor(255, 240, 190), "薄黄"}, {QColor(255, 218, 222), "薄桃"},
        {QColor(212, 230, 250), "薄青"}, {QColor(220, 240, 210), "薄緑"},
    };
    for (const Plain& pl : plains) {
        s.add(makeTile(pl.colour, [](QPainter&) {}), QString::fromUtf8(pl.name));
    }
    return s;
}

} // namespace sheets
