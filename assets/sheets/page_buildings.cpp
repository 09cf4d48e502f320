// Page 2: buildings (front views standing on the ground) and large roofs,
// sites and car parks built from 3 x 3 blocks of joining cells.

#include "buildings.h"
#include "glyphs.h"
#include "network.h"
#include "pages.h"
#include "palette.h"
#include "pictograms.h"
#include "pixelart.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace sheets {

namespace {

using namespace bld;

// Both houses stand on the ground line at y = 28 (19 + 9 and 17 + 11), so the taller second house
// starts 2 px higher.
void houses(QPainter& p)
{
    house(p, {3, 19, 11, 9}, pal::roofBlue, pal::wall);
    house(p, {18, 17, 11, 11}, pal::roofRed, QColor(250, 238, 214));
}

void bigHouse(QPainter& p)
{
    // The body spans y 14..28, ending on the same ground line as the other front views.
    house(p, {6, 14, 20, 14}, pal::roofBrown, pal::wall);
    // The window call is given a narrower rectangle, x 15..24, so it covers only the right part of
    // the facade.
    windows(p, {15, 15.5, 9, 4}, pal::window, 1, 2);
}

void apartment(QPainter& p)
{
    // y 10 + height 18 = 28 keeps the base on the shared ground line.
    block(p, {4, 10, 24, 18}, QColor(242, 226, 200), pal::window, 2, 4);
    p.setPen(QPen(pal::outline, 1.0));
    // A full-width line across the facade at y = 19 splits the block into two storeys.
    p.drawLine(QPointF(4, 19), QPointF(28, 19));
    p.setPen(QPen(QColor(120, 100, 80), 1.0));
    // The half-pixel y lets the 1 px pen fill exactly one pixel row (y 27..28), giving a crisp
    // brown plinth along the bottom.
    p.drawLine(QPointF(4, 27.5), QPointF(28, 27.5));
}

void mansion(QPainter& p)
{
    // This is a tall, narrow block from y 3 to 28, with six window rows in three columns.
    block(p, {8, 3, 16, 25}, QColor(236, 230, 222), pal::window, 6, 3);
    p.setPen(QPen(QColor(180, 170, 160), 1.0));
    // The floor lines run at y 7.5, 11.5, … 27.5 (six lines), each a half-pixel centre, so each
    // one fills a single pixel row inside the block's 8..24 width.
    for (double y = 7.5; y < 28; y += 4) {
        p.drawLine(QPointF(8.5, y), QPointF(23.5, y));
    }
}

void office(QPainter& p)
{
    block(p, {5, 7, 22, 21}, QColor(206, 212, 222), QColor(100, 140, 190), 5, 4);
    // The door is 6 px wide at x 13..19, centred on x = 16, and touches the ground at y 28.
    p.fillRect(QRectF(13, 23, 6, 5), QColor(90, 110, 130));
}

void glassTower(QPainter& p)
{
    shadow(p, 9, 23, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(pal::glass);
    // The half-pixel edges put the 1 px outline on whole pixels; the tower spans x 9.5..22.5 and
    // reaches the ground at y 28.
    p.drawRect(QRectF(9.5, 2.5, 13, 25.5));
    p.setPen(QPen(QColor(120, 160, 200), 1.0));
    // Vertical mullions fall at x 12.5, 15.5, 18.5 and 21.5; each one stays inside the tower's
    // right edge at 22.5.
    for (double x = 12.5; x < 22; x += 3) {
        p.drawLine(QPointF(x, 3), QPointF(x, 28));
    }
    p.setPen(Qt::NoPen);
    // The white fill has alpha 110, so the glass colour still shows through the reflection
    // polygon.
    p.setBrush(QColor(255, 255, 255, 110));
    QPolygonF shine;
    shine << QPointF(10, 8) << QPointF(14, 3) << QPointF(17, 3) << QPointF(10, 12);
    p.drawPolygon(shine);
}

void towers(QPainter& p)
{
    // The two blocks differ in height but both end at y 28 (9 + 19 and 4 + 24).
    block(p, {3, 9, 12, 19}, QColor(214, 206, 196), pal::window, 5, 2);
    block(p, {16, 4, 13, 24}, QColor(196, 210, 226), QColor(90, 130, 180), 6, 3);
}

void shop(QPainter& p, const QColor& stripe)
{
    block(p, {4, 11, 24, 17}, pal::wall, pal::window, 1, 1);
    // This fill covers the block's inside but leaves its edge, hiding whatever block drew there
    // before the shop front goes on.
    p.fillRect(QRectF(5, 11.5, 22, 16), pal::wall);
    // The awning spans x 3..29, 1 px wider than the 4..28 block on each side, so it overhangs the
    // walls.
    awning(p, {3, 10, 26, 6}, stripe);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(pal::glass);
    // A glass shop window on the left and a brown door on the right are both drawn with the
    // outline pen set just above.
    p.drawRect(QRectF(6.5, 18.5, 9, 9.5));
    p.setBrush(QColor(150, 104, 70));
    p.drawRect(QRectF(18.5, 18.5, 7, 9.5));
}

void shoppingStreet(QPainter& p)
{
    const QColor stripes[] = {pal::red, pal::green, pal::blue};
    for (int i = 0; i < 3; ++i) {
        // The three shops start at x = 2, 11.5 and 21; each is 9 px wide, leaving a 0.5 px gap
        // between neighbours.
        const double x = 2 + i * 9.5;
        // Only the middle shop (i = 1) is shorter: its top is at 14 with height 14, while the
        // others have top 12 and height 16. All three end at y 28.
        block(p, {x, 12.0 + (i % 2) * 2, 9, 16.0 - (i % 2) * 2}, pal::wall, pal::window, 1, 1);
        // Each awning starts 0.5 px left of its shop and is 1 px wider, and it is drawn at the
        // same height y 17 whatever the shop's height.
        awning(p, {x - 0.5, 17, 10, 4}, stripes[i]);
        // The pen and brush are set inside the loop because block and awning run first on each
        // pass.
        p.setPen(QPen(pal::outline, 0.8));
        p.setBrush(pal::glass);
        p.drawRect(QRectF(x + 1.5, 22, 6, 6));
    }
}

void convenience(QPainter& p)
{
    shadow(p, 3, 29, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(pal::wall);
    p.drawRect(QRectF(3, 11, 26, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 90));
    // The green, orange and blue stripes stack with no gaps (12..14.5, 14.5..16, 16..17.5) just
    // under the roof edge.
    p.drawRect(QRectF(3.5, 12, 25, 2.5));
    p.setBrush(QColor(240, 140, 30));
    p.drawRect(QRectF(3.5, 14.5, 25, 1.5));
    p.setBrush(QColor(40, 90, 180));
    p.drawRect(QRectF(3.5, 16, 25, 1.5));
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(pal::glass);
    p.drawRect(QRectF(5.5, 19.5, 21, 8.5));
    // A vertical line at x = 16 splits the glass front into two doors.
    p.drawLine(QPointF(16, 19.5), QPointF(16, 28));
    drawText(p, QStringLiteral("24"), gothic(8), {23.5, 8}, {pal::red, {}, 0, 0.5});
}

void supermarket(QPainter& p)
{
    block(p, {2, 12, 28, 16}, QColor(246, 240, 226), pal::window, 1, 1);
    // This repaints the block's inside in the wall colour, so only its outline remains under the
    // sign and windows.
    p.fillRect(QRectF(2.5, 12.5, 27, 15), QColor(246, 240, 226));
    // A red board with a white shopping cart.
    p.fillRect(QRect(8, 5, 16, 8), pal::outline);
    // Integer QRect fills leave a 1 px dark border: the outer board is 8..24 × 5..13 and the red
    // face is 9..23 × 6..12.
    p.fillRect(QRect(9, 6, 14, 6), QColor(226, 80, 40));
    // The six pattern rows start at y = 6, matching the 6 px height of the red face.
    px::pattern(
        p, {11, 6},
        {"##........", ".#########", "..#######.", "..######..", "..#.......", "...#...#.."},
        pal::white);
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(pal::glass);
    p.drawRect(QRectF(4.5, 19, 23, 9));
    // Two dividers at x = 12 and 20 split the 23 px front into three panes.
    p.drawLine(QPointF(12, 19), QPointF(12, 28));
    p.drawLine(QPointF(20, 19), QPointF(20, 28));
}
void departmentStore(QPainter& p)
{
    block(p, {4, 6, 24, 22}, QColor(236, 222, 204), pal::window, 4, 5);
    p.setPen(QPen(pal::outline, 0.8));
    // Two poles rise from the roof at x = 8 and 24, to y 1.5.
    p.drawLine(QPointF(8, 6), QPointF(8, 1.5));
    p.drawLine(QPointF(24, 6), QPointF(24, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::red);
    // Each flag sits just right of its pole, from x + 0.5 for 4 px.
    p.drawRect(QRectF(8.5, 1.5, 4, 2.5));
    p.setBrush(pal::blue);
    p.drawRect(QRectF(24.5, 1.5, 4, 2.5));
    p.setBrush(QColor(200, 60, 60));
    // A red band across the facade at y 22..23.5 marks the ground-floor entrance level.
    p.drawRect(QRectF(4.5, 22, 23, 1.5));
}

void restaurant(QPainter& p)
{
    // Japanese-style eatery with a tiled roof and a noren curtain.
    block(p, {5, 14, 22, 14}, QColor(246, 236, 214), pal::window, 1, 1);
    // The block's inside is repainted in the wall colour before the roof and curtain go on top.
    p.fillRect(QRectF(5.5, 14.5, 21, 13), QColor(246, 236, 214));
    templeRoof(p, {5, 14, 22, 14}, QColor(90, 90, 100), 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 120));
    for (int i = 0; i < 3; ++i) {
        // The curtain strips start at x = 10, 14.2 and 18.4 and are 3.6 px wide, so the set ends
        // at x 22, matching the door's width below.
        p.drawRect(QRectF(10 + i * 4.2, 16, 3.6, 6));
    }
    p.setBrush(QColor(150, 104, 70));
    p.drawRect(QRectF(10, 22, 12, 6));
    p.setBrush(pal::red);
    // A red ellipse to the left of the door, at x 7.5.
    p.drawEllipse(QPointF(7.5, 19), 1.6, 2.2);
}

void station(QPainter& p)
{
    // The same repaint pattern as the restaurant keeps only the block outline.
    block(p, {2, 12, 28, 16}, QColor(240, 236, 226), pal::window, 1, 1);
    p.fillRect(QRectF(2.5, 12.5, 27, 15), QColor(240, 236, 226));
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(110, 120, 140));
    QPolygonF roof;
    // The roof polygon overhangs the body: it runs from x 0.5 to 31.5 at the eave and narrows to
    // 4..28 at its top.
    roof << QPointF(0.5, 12.5) << QPointF(4, 7.5) << QPointF(28, 7.5) << QPointF(31.5, 12.5);
    p.drawPolygon(roof);
    board(p, {9.5, 12.5, 13, 12}, pal::white, QStringLiteral("駅"), pal::ink, 11);
    p.setBrush(pal::glass);
    // The entrance sits at the bottom of the board area, y 24..28, after the board has been drawn.
    p.drawRect(QRectF(11, 24, 10, 4));
    p.setBrush(pal::window);
    p.drawRect(QRectF(4, 16, 4, 4));
    p.drawRect(QRectF(24, 16, 4, 4));
}

void schoolBuilding(QPainter& p)
{
    block(p, {2, 13, 28, 15}, QColor(244, 240, 230), pal::window, 2, 6);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(244, 240, 230));
    // The clock tower is centred on x = 16 (12..20) and overlaps the main block's top edge.
    p.drawRect(QRectF(12, 6, 8, 8));
    p.setBrush(pal::white);
    // The clock face centre (16, 10) is the tower's centre.
    p.drawEllipse(QPointF(16, 10), 2.7, 2.7);
    p.setPen(QPen(pal::ink, 0.8));
    // Hands run from the centre to the top (y 8.3) and to the right (x 17.3).
    p.drawLine(QPointF(16, 10), QPointF(16, 8.3));
    p.drawLine(QPointF(16, 10), QPointF(17.3, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 104, 70));
    p.drawRect(QRectF(14, 22, 4, 6));
}

void hospitalBuilding(QPainter& p)
{
    block(p, {4, 8, 24, 20}, pal::white, QColor(130, 170, 210), 4, 4);
    p.setPen(Qt::NoPen);
    // The white square is filled without a pen first and then outlined with no brush, so the
    // outline is stroked over the finished fill.
    p.setBrush(pal::white);
    p.drawRect(QRectF(11.5, 3.5, 9, 9));
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(11.5, 3.5, 9, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::red);
    // The vertical bar (15..17 × 4.5..11.5) and the horizontal bar (12.5..19.5 × 7..9) both centre
    // on (16, 8), the square's centre.
    p.drawRect(QRectF(15, 4.5, 2, 7));
    p.drawRect(QRectF(12.5, 7, 7, 2));
}

void cityHall(QPainter& p)
{
    block(p, {3, 11, 26, 17}, QColor(222, 214, 196), pal::window, 3, 6);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(222, 214, 196));
    p.drawRect(QRectF(11, 5, 10, 7));
    // The flagpole rises from the tower top at y 5 to y 0.5; the red flag hangs to its right from
    // x 16.5.
    p.drawLine(QPointF(16, 5), QPointF(16, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::red);
    p.drawRect(QRectF(16.5, 0.5, 5, 3));
    p.setBrush(pal::white);
    // A white disc is centred in the tower (11..21 × 5..12).
    p.drawEllipse(QPointF(16, 8.5), 2.2, 2.2);
    p.setBrush(QColor(110, 90, 70));
    p.drawRect(QRectF(13, 23, 6, 5));
}

void postOfficeBuilding(QPainter& p)
{
    block(p, {4, 11, 24, 17}, pal::wall, pal::window, 1, 1);
    // The block's inside is repainted in the wall colour so only the outline shows under the band.
    p.fillRect(QRectF(4.5, 11.5, 23, 16), pal::wall);
    // A red band with a white 〒.
    p.fillRect(QRect(5, 12, 22, 6), pal::red);
    // The eight-column pattern starts at x = 12, so it is centred on x = 16 within the band's
    // 5..27 span.
    px::pattern(p, {12, 12}, {"########", "", "########", "...##...", "...##..."}, pal::white);
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(pal::glass);
    p.drawRect(QRectF(7, 19, 8, 9));
    p.drawRect(QRectF(18, 19, 7, 6));
}
void policeBox(QPainter& p)
{
    // The house body spans x 8..24 and y 15..28.
    house(p, {8, 15, 16, 13}, QColor(120, 120, 130), pal::wall);
    // The red lamp over the door and a white board with the blue X of the police.
    px::pattern(p, {15, 5}, {".##.", "####", ".##."}, pal::red);
    // A 7 × 7 dark square with a 5 × 5 white inner square (17..22 × 18..23) leaves a 1 px frame.
    // The five 5-character rows below fill that inner square exactly.
    p.fillRect(QRect(16, 17, 7, 7), pal::outline);
    p.fillRect(QRect(17, 18, 5, 5), pal::white);
    px::pattern(p, {17, 18}, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}, pal::blue);
}
void fireStationBuilding(QPainter& p)
{
    block(p, {2, 12, 20, 16}, QColor(236, 230, 222), pal::window, 1, 3);
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(pal::red);
    for (int i = 0; i < 3; ++i) {
        // The three red garage doors start at x = 3.5, 9.5 and 15.5 and are 5 px wide, ending at
        // 20.5 inside the 2..22 block.
        p.drawRect(QRectF(3.5 + i * 6, 19, 5, 9));
    }
    // The narrow tower block (x 22..29) is drawn after the garage block, so its left edge lies on
    // that block's right edge.
    block(p, {22, 3, 7, 25}, QColor(236, 230, 222), pal::window, 5, 1);
}

// A temple hall: a tall tiled roof with curved, upturned eaves and ridge ends over a hall of
// vermilion pillars on a stone base with steps, so it does not read as a house.
void temple(QPainter& p)
{
    shadow(p, 3, 29, 28);
    // Each letter in the rows picks a colour from the map passed as the last argument. '.' has no
    // entry in that map.
    px::picture(p, {2, 7}, {".........r........r.........", ".........rrrrrrrrrr.........",
                            "........RRRRRRRRRRRR........", "........RRRRRRRRRRRR........",
                            ".......RRRRRRRRRRRRRR.......", "......RrrrrrrRRrrrrrrR......",
                            ".....RRRRRRRRRRRRRRRRRR.....", "....RRRRRRRRRRRRRRRRRRRR....",
                            "...RrrrrrrrrrRRrrrrrrrrrR...", ".RRRRRRRRRRRRRRRRRRRRRRRRRR.",
                            "rRRRRRRRRRRRRRRRRRRRRRRRRRRr", "..rrrrrrrrrrrrrrrrrrrrrrrr..",
                            "...PPPPPPPPPPPPPPPPPPPPPP...", "...PWWWPWWWPDDDDPWWWPWWWP...",
                            "...PWWWPWWWPDDDDPWWWPWWWP...", "...PWWWPWWWPDDDDPWWWPWWWP...",
                            "...PWWWPWWWPDDDDPWWWPWWWP...", "...PWWWPWWWPDDDDPWWWPWWWP...",
                            "...PWWWPWWWPDDDDPWWWPWWWP...", "..SSSSSSSSSSSSSSSSSSSSSSSS..",
                            ".SSSSSSSSSSssssssSSSSSSSSSS."},
                {{'R', QColor(78, 84, 98)},
                 {'r', QColor(128, 134, 148)},
                 {'P', QColor(170, 60, 40)},
                 {'W', QColor(244, 236, 218)},
                 {'D', QColor(96, 60, 40)},
                 {'S', QColor(168, 164, 156)},
                 {'s', QColor(200, 196, 188)}});
}
void shrine(QPainter& p)
{
    shadow(p, 14, 29, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(240, 232, 214));
    // The hall body fills the right half of the cell (x 16..28); the reduced torii stands to its
    // left.
    p.drawRect(QRectF(16, 17, 12, 11));
    templeRoof(p, {16, 17, 12, 11}, QColor(120, 100, 80), 8);
    p.save();
    // The translate and scale map the torii's 0..32 drawing space to x 2..19.6 and y 10..29.2 in
    // the cell.
    p.translate(2, 10);
    p.scale(0.55, 0.6);
    picto::torii(p, QColor(214, 70, 40));
    // restore() undoes the translate and scale so the transform does not leak into later tiles
    // drawn with this painter.
    p.restore();
}

void church(QPainter& p)
{
    house(p, {8, 16, 16, 12}, QColor(120, 90, 80), pal::wall);
    const QColor roof(120, 90, 80);
    // A dark 6 × 8 rectangle with a 4 × 7 wall-coloured inside forms the tower on the roof. Its
    // inner fill reaches y 17, just past the house top at 16.
    p.fillRect(QRect(13, 9, 6, 8), pal::outline);
    p.fillRect(QRect(14, 10, 4, 7), pal::wall);
    px::triangle(p, 12, 20, 9, 5, roof);
    // A bold cross of two-pixel strokes on the spire.
    p.fillRect(QRect(15, 0, 2, 6), pal::ink);
    p.fillRect(QRect(13, 2, 6, 2), pal::ink);
}
void castleKeep(QPainter& p)
{
    shadow(p, 4, 28, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(150, 140, 128));
    QPolygonF wall;
    // The trapezoid stone base is 24 px wide at the ground and narrows to 18 px (7..25) at y 22.
    wall << QPointF(4, 28) << QPointF(7, 22) << QPointF(25, 22) << QPointF(28, 28);
    p.drawPolygon(wall);
    const QColor roof(80, 100, 110);
    // The three white bodies narrow upward, 14, 10 and 6 px wide, all centred on x = 16. The brush
    // is set again before each body, after the previous templeRoof call.
    p.setBrush(pal::white);
    p.drawRect(QRectF(9, 17, 14, 5));
    templeRoof(p, {9, 17, 14, 5}, roof, 4);
    p.setBrush(pal::white);
    p.drawRect(QRectF(11, 11, 10, 5));
    templeRoof(p, {11, 11, 10, 5}, roof, 4);
    p.setBrush(pal::white);
    p.drawRect(QRectF(13, 5.5, 6, 4.5));
    templeRoof(p, {13, 5.5, 6, 4.5}, roof, 4);
}

void pagoda(QPainter& p)
{
    shadow(p, 8, 24, 28);
    const QColor roof(90, 80, 80);
    p.setPen(QPen(pal::outline, 0.8));
    for (int i = 0; i < 5; ++i) {
        // Tiers step up 4.4 px and lose 1.2 px of width each time: tops at 24, 19.6, 15.2, 10.8
        // and 6.4, widths 10 down to 5.2.
        const double y = 24 - i * 4.4;
        const double w = 10 - i * 1.2;
        p.setBrush(QColor(200, 70, 50));
        // Drawing bottom-up lets each higher tier and its roof paint over the tier below where
        // they overlap.
        p.drawRect(QRectF(16 - w / 2, y, w, 4));
        templeRoof(p, {16 - w / 2, y, w, 4}, roof, 2.5);
    }
    p.setPen(QPen(pal::ink, 1.0));
    // A finial line rises from y 4 to the top edge of the cell.
    p.drawLine(QPointF(16, 4), QPointF(16, 0));
}

void factoryBuilding(QPainter& p)
{
    shadow(p, 2, 26, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(150, 150, 150));
    // The chimney is drawn before the factory body so the body covers its lower part.
    p.drawRect(QRectF(21, 3, 4, 12));
    p.setBrush(QColor(210, 210, 206));
    QPolygonF saw;
    // The sawtooth outline rises from y 16 to 11 every 6 px, giving three full teeth between x 2
    // and 20 and a last slope to 26.
    saw << QPointF(2, 28) << QPointF(2, 16) << QPointF(8, 11) << QPointF(8, 16) << QPointF(14, 11)
        << QPointF(14, 16) << QPointF(20, 11) << QPointF(20, 16) << QPointF(26, 11)
        << QPointF(26, 28);
    p.drawPolygon(saw);
    p.setBrush(pal::window);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // The windows are at x = 4, 10, 16 and 22, one per 6 px bay.
        p.drawRect(QRectF(4 + i * 6, 19, 3, 3));
    }
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(QRectF(10, 23, 7, 5));
    p.setBrush(QColor(200, 200, 200, 180));
    // Two translucent grey ellipses (alpha 180) to the right of the chimney top.
    p.drawEllipse(QPointF(25, 2.5), 3, 2);
    p.drawEllipse(QPointF(29, 1.5), 2.5, 1.5);
}

void warehouse(QPainter& p)
{
    shadow(p, 3, 29, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(196, 196, 186));
    p.drawRect(QRectF(3, 13, 26, 15));
    QPainterPath arch;
    arch.moveTo(3, 13.5);
    // The curve's apex at t = 0.5 is 0.25·13.5 + 0.5·3 + 0.25·13.5 = 8.25, so the arch rises about
    // 5 px above the wall top.
    arch.quadTo(16, 3, 29, 13.5);
    arch.closeSubpath();
    p.setBrush(QColor(150, 160, 170));
    p.drawPath(arch);
    p.setPen(QPen(QColor(150, 150, 140), 1.0));
    // Ribs are drawn at x 9.5, 13.5, 17.5, 21.5 and 25.5. The door drawn next covers the one at
    // 9.5.
    for (double x = 9.5; x < 28; x += 4) {
        p.drawLine(QPointF(x, 18), QPointF(x, 28));
    }
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(5, 18, 8, 10));
}

void tanks(QPainter& p)
{
    shadow(p, 2, 30, 28);
    p.setPen(QPen(pal::outline, 1.0));
    for (QPointF c : {QPointF(9, 19), QPointF(23, 21)}) {
        // Only the left tank (x 9 < 16) gets radius 7.5; the right one gets 6.5.
        const double r = c.x() < 16 ? 7.5 : 6.5;
        p.setBrush(QColor(236, 236, 232));
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 200, 196), 1.0));
        // Qt angles are in 1/16 degree counter-clockwise from three o'clock, so 200° to 340° is an
        // arc across the lower part of each tank, inset 1.5 px.
        p.drawArc(QRectF(c.x() - r + 1.5, c.y() - r + 1.5, 2 * r - 3, 2 * r - 3), 200 * 16,
                  140 * 16);
        // The outline pen is restored at the end of each pass, because the second tank is filled
        // with whatever pen is current.
        p.setPen(QPen(pal::outline, 1.0));
    }
}

void tvTower(QPainter& p)
{
    // The legs run from the apex (16, 2) down to x 9 and 23 at y 29, spreading 7 px per side over
    // 27 px of height.
    p.setPen(QPen(QColor(200, 60, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 2), QPointF(9, 29));
    p.drawLine(QPointF(16, 2), QPointF(23, 29));
    p.setPen(QPen(QColor(200, 60, 40), 1.0));
    for (double y : {12.0, 19.0, 25.0}) {
        // This uses that slope, so each crossbar ends on the legs. At y = 12, half = 10·7/27 ≈
        // 2.59, giving x 13.4..18.6.
        const double half = (y - 2) * 7 / 27;
        p.drawLine(QPointF(16 - half, y), QPointF(16 + half, y));
    }
    // The bracing starts at the y = 12 crossbar ends, x 13.4 and 18.6.
    p.drawLine(QPointF(13.4, 12), QPointF(18.1, 19));
    p.drawLine(QPointF(18.6, 12), QPointF(13.9, 19));
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(pal::white);
    // The observation deck box sits just above the first crossbar, at y 9..12.
    p.drawRect(QRectF(12.5, 9, 7, 3));
    p.setPen(QPen(pal::ink, 1.0));
    p.drawLine(QPointF(16, 2), QPointF(16, 0));
}

void waterTower(QPainter& p)
{
    shadow(p, 10, 22, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(200, 200, 196));
    // The support column is drawn first, so the tank (y 4..13) covers its top 1 px.
    p.drawRect(QRectF(14, 12, 4, 16));
    p.setBrush(QColor(230, 232, 236));
    p.drawRoundedRect(QRectF(8, 4, 16, 9), 3, 3);
    p.setPen(QPen(QColor(120, 160, 200), 1.0));
    // A blue band across the tank at y 8.5.
    p.drawLine(QPointF(9, 8.5), QPointF(23, 8.5));
}

void greenhouse(QPainter& p)
{
    shadow(p, 3, 29, 28);
    QPainterPath h;
    h.moveTo(3, 28);
    h.lineTo(3, 18);
    // The curve peaks at 0.25·18 + 0.5·6 + 0.25·18 = 12 over x = 16.
    h.quadTo(16, 6, 29, 18);
    h.lineTo(29, 28);
    h.closeSubpath();
    p.setPen(QPen(QColor(120, 150, 150), 1.0));
    p.setBrush(QColor(220, 240, 236));
    p.drawPath(h);
    // Glazing bars are drawn at x 9.5, 16 and 22.5 from y 13 to the ground, over the filled shape.
    for (double x = 9.5; x < 29; x += 6.5) {
        p.drawLine(QPointF(x, 13), QPointF(x, 28));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pal::treeLeaf);
    // Seven plant dots at x 5, 8.3, … 24.8 line the floor at y 26.
    for (double x = 5; x < 28; x += 3.3) {
        p.drawEllipse(QPointF(x, 26), 1.4, 1.4);
    }
}

void gasStation(QPainter& p)
{
    shadow(p, 2, 30, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(240, 240, 236));
    // The canopy pillars are drawn first so the canopy at y 8..13 covers their tops.
    p.drawRect(QRectF(6, 13, 3, 15));
    p.drawRect(QRectF(23, 13, 3, 15));
    p.setBrush(QColor(30, 150, 90));
    p.drawRect(QRectF(1.5, 8, 29, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::yellow);
    // A yellow stripe across the lower part of the canopy.
    p.drawRect(QRectF(2, 11, 28, 1.5));
    for (double x : {12.0, 17.5}) {
        // The pen is set inside the loop because NoPen was set for the yellow stripe just before.
        p.setPen(QPen(pal::outline, 0.8));
        p.setBrush(pal::red);
        p.drawRect(QRectF(x, 19, 3.5, 9));
        p.setBrush(pal::white);
        p.drawRect(QRectF(x + 0.7, 20.5, 2.1, 2));
    }
}

void parkingLot(QPainter& p)
{
    // The lot fills the cell except a 1 px margin.
    p.fillRect(QRectF(1, 1, 30, 30), QColor(170, 172, 176));
    p.setPen(QPen(pal::white, 1.0));
    // Stall lines at x 1.5, 7.5, … 31.5 form an upper row (y 1..10) and a lower row (y 22..31). A
    // driving aisle lies between the bounding lines at 10.5 and 21.5.
    for (double x = 1.5; x < 32; x += 6) {
        p.drawLine(QPointF(x, 1), QPointF(x, 10));
        p.drawLine(QPointF(x, 22), QPointF(x, 31));
    }
    p.drawLine(QPointF(1, 10.5), QPointF(31, 10.5));
    p.drawLine(QPointF(1, 21.5), QPointF(31, 21.5));
    p.save();
    // The translation 16 − 16·0.3 = 11.2 maps the sign's centre point (16, 16) to the cell centre
    // after scaling by 0.3.
    p.translate(16 - 16 * 0.3, 16 - 16 * 0.3);
    p.scale(0.3, 0.3);
    picto::signSquare(p, pal::signBlue);
    picto::letterP(p, pal::white);
    p.restore();
}

void parkingTower(QPainter& p)
{
    // The block is drawn with one column of dark window rows. The slabs below then split these
    // into storeys.
    block(p, {4, 6, 24, 22}, QColor(210, 210, 206), QColor(90, 90, 96), 4, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 206));
    for (int i = 0; i < 4; ++i) {
        // Slabs in the wall colour, 1.2 px thick, are drawn every 5 px from y 11 to 26 across the
        // block.
        p.drawRect(QRectF(4.5, 11 + i * 5, 23, 1.2));
    }
    p.save();
    // The same offset trick as in parkingLot places the sign's centre (16, 16) at (22.5, 9), the
    // block's top-right corner.
    p.translate(22.5 - 16 * 0.3, 9 - 16 * 0.3);
    p.scale(0.3, 0.3);
    picto::signSquare(p, pal::signBlue);
    picto::letterP(p, pal::white);
    p.restore();
}

void gymnasium(QPainter& p)
{
    shadow(p, 2, 30, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(236, 232, 222));
    p.drawRect(QRectF(2.5, 16, 27, 12));
    QPainterPath arch;
    arch.moveTo(1.5, 16.5);
    // Both control points at y 6 put the roof's top at t = 0.5 at 0.125·16.5·2 + 0.375·6·2 =
    // 8.625.
    arch.cubicTo(6, 6, 26, 6, 30.5, 16.5);
    arch.closeSubpath();
    p.setBrush(QColor(90, 150, 160));
    p.drawPath(arch);
    // The window strip spans nearly the whole wall width, with one row of six windows.
    windows(p, {3, 18, 26, 4}, pal::window, 1, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 104, 70));
    p.drawRect(QRectF(13, 23, 6, 5));
}

void stadium(QPainter& p)
{
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(214, 210, 204));
    // Three nested ellipses, each drawn over the last: stands (1.5..30.5), track (5..27) and field
    // (9..23 × 11..21).
    p.drawEllipse(QRectF(1.5, 4.5, 29, 23));
    p.setBrush(QColor(200, 110, 80));
    p.drawEllipse(QRectF(5, 8, 22, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 100));
    p.drawEllipse(QRectF(9, 11, 14, 10));
    p.setPen(QPen(pal::white, 0.8));
    p.setBrush(Qt::NoBrush);
    // The halfway line crosses the field vertically at x = 16, exactly its height.
    p.drawLine(QPointF(16, 11), QPointF(16, 21));
}

// A pictogram sign of `size` px centred at `at` on a building.
void badge(QPainter& p, QPointF at, double size, const QColor& face,
           const std::function<void(QPainter&)>& icon)
{
    p.save();
    // After the translate and scale, the sign's 32-unit square maps onto a `size` px square
    // centred on `at`. For the hotel, size 9 at (16, 7) gives the span 11.5..20.5 × 2.5..11.5.
    p.translate(at.x() - size / 2, at.y() - size / 2);
    p.scale(size / 32.0, size / 32.0);
    picto::signSquare(p, face);
    p.translate(16, 16);
    // Scaling 0.75 about (16, 16) shrinks the icon inside the sign face, leaving a border of the
    // face colour around it.
    p.scale(0.75, 0.75);
    p.translate(-16, -16);
    icon(p);
    // restore() undoes the transforms set here, so callers keep their own painter state.
    p.restore();
}

void bank(QPainter& p)
{
    block(p, {4, 10, 24, 18}, QColor(226, 222, 212), pal::window, 2, 4);
    // Only the lower part of the block (y 19..27.5) is repainted, so the upper floors keep their
    // windows while the ground floor gets a glass entrance.
    p.fillRect(QRectF(4.5, 19, 23, 8.5), QColor(226, 222, 212));
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(pal::glass);
    p.drawRect(QRectF(11, 20, 10, 8));
    // A gold board with a white ¥ over the entrance.
    p.fillRect(QRect(11, 1, 10, 10), QColor(150, 100, 0));
    p.fillRect(QRect(12, 2, 8, 8), QColor(200, 150, 20));
    px::pattern(p, {13, 2},
                {"#....#", ".#..#.", "..##..", "######", "..##..", "######", "..##..", "..##.."},
                pal::white);
}
void hotel(QPainter& p)
{
    block(p, {7, 4, 18, 24}, QColor(240, 228, 210), pal::window, 6, 3);
    // The lambda adapts picto::bed to badge's icon callback, which draws in the badge's 32-unit
    // space.
    badge(p, {16, 7}, 9, pal::signBlue, [](QPainter& q) { picto::bed(q, pal::white); });
    p.fillRect(QRectF(13, 23, 6, 5), QColor(150, 104, 70));
}

void inn(QPainter& p)
{
    shadow(p, 3, 29, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(246, 236, 214));
    // Both storeys are filled before either roof, so the upper roof (drawn last) overlaps the
    // lower roof's ridge.
    p.drawRect(QRectF(4, 19, 24, 9));
    p.drawRect(QRectF(7, 11, 18, 6));
    templeRoof(p, {4, 19, 24, 9}, QColor(90, 90, 100), 4);
    templeRoof(p, {7, 11, 18, 6}, QColor(90, 90, 100), 5);
    // The upper-floor window strip uses a wood colour and sits inside the 7..25 upper storey.
    windows(p, {8, 12, 16, 4.5}, QColor(170, 130, 90), 1, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 120));
    p.drawRect(QRectF(13, 21, 6, 7));
}

void libraryBuilding(QPainter& p)
{
    block(p, {3, 12, 26, 16}, QColor(232, 222, 206), pal::window, 1, 5);
    // A blue board with a white open book.
    p.fillRect(QRect(10, 2, 12, 10), pal::outline);
    // The blue face has a 1 px dark frame (10..22 × 2..12 outside). This call passes signBlue as
    // an extra second colour after white.
    p.fillRect(QRect(11, 3, 10, 8), pal::signBlue);
    px::pattern(p, {12, 4},
                {"###..###", "#oo##oo#", "########", "#oo##oo#", "###..###", "...##..."},
                pal::white, pal::signBlue);
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(pal::glass);
    p.drawRect(QRectF(12, 20, 8, 8));
}
void museumBuilding(QPainter& p)
{
    shadow(p, 3, 29, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(236, 232, 222));
    QPolygonF roof;
    // A triangular pediment from x 2.5 to 29.5 peaks at (16, 5), above a beam (y 13..15) and a
    // base step (y 26..28).
    roof << QPointF(2.5, 13) << QPointF(16, 5) << QPointF(29.5, 13);
    p.drawPolygon(roof);
    p.drawRect(QRectF(4, 13, 24, 2));
    p.drawRect(QRectF(3, 26, 26, 2));
    for (int i = 0; i < 5; ++i) {
        // Five columns at x 5.5, 10.1, 14.7, 19.3 and 23.9, each 2.4 px wide, fill the gap between
        // beam and base. They share the pen and brush set above.
        p.drawRect(QRectF(5.5 + i * 4.6, 15, 2.4, 11));
    }
}

void kindergarten(QPainter& p)
{
    // The house body spans y 16..28; the yellow disc is drawn at (16, 11), above that body.
    house(p, {5, 16, 22, 12}, QColor(240, 150, 60), QColor(255, 246, 220));
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(16, 11), 2.5, 2.5);
    p.setBrush(QColor(120, 200, 240));
    p.drawEllipse(QPointF(21.5, 21), 2.2, 2.2);
}

void university(QPainter& p)
{
    block(p, {2, 14, 28, 14}, QColor(200, 130, 100), QColor(250, 240, 220), 2, 6);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(200, 130, 100));
    p.drawRect(QRectF(12, 3, 8, 11));
    QPolygonF top;
    // A pointed cap from x 11 to 21 peaks at y 0 on top of the tower (x 12..20).
    top << QPointF(11, 3.5) << QPointF(16, 0) << QPointF(21, 3.5);
    p.setBrush(QColor(90, 110, 100));
    p.drawPolygon(top);
    p.setBrush(pal::white);
    p.drawEllipse(QPointF(16, 7.5), 2.4, 2.4);
}

void communityHall(QPainter& p)
{
    shadow(p, 3, 29, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(240, 234, 220));
    p.drawRect(QRectF(3, 16, 26, 12));
    p.setBrush(QColor(130, 100, 80));
    QPolygonF roof;
    // The roof overhangs the wall by 2 px on each side at the eave (1..31 against 3..29).
    roof << QPointF(1, 16.5) << QPointF(6, 10) << QPointF(26, 10) << QPointF(31, 16.5);
    p.drawPolygon(roof);
    windows(p, {4, 18, 24, 4}, pal::window, 1, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 104, 70));
    p.drawRect(QRectF(13, 23, 6, 5));
}

void bathhouse(QPainter& p)
{
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(180, 170, 160));
    // The chimney is drawn before the restaurant picture so that picture paints over its lower
    // part.
    p.drawRect(QRectF(23, 2, 4, 16));
    // The whole restaurant tile is reused as the base of the bathhouse.
    restaurant(p);
    // A white curtain with a red ♨ over the door.
    p.fillRect(QRect(10, 14, 12, 9), pal::white);
    drawCrispText(p, QStringLiteral("♨"), 11, {16, 18.5}, pal::red);
}
void pharmacy(QPainter& p)
{
    block(p, {4, 11, 24, 17}, pal::wall, pal::window, 1, 1);
    // Repainting the inside leaves only the block outline under the green sign and the shop front.
    p.fillRect(QRectF(4.5, 11.5, 23, 16), pal::wall);
    board(p, {9.5, 11.5, 13, 12}, QColor(30, 150, 90), QStringLiteral("薬"), pal::white, 11);
    p.setPen(QPen(pal::outline, 0.8));
    p.setBrush(pal::glass);
    // A wide glass front across the bottom, y 23..28.
    p.drawRect(QRectF(7, 23, 18, 5));
}

void housingEstate(QPainter& p)
{
    // Two slab blocks side by side, heights 20 and 16, both ending at y 28.
    block(p, {2, 8, 13, 20}, QColor(236, 230, 216), pal::window, 5, 3);
    block(p, {17, 12, 13, 16}, QColor(226, 220, 206), pal::window, 4, 3);
}

void barn(QPainter& p)
{
    shadow(p, 5, 27, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(190, 70, 50));
    QPolygonF b;
    // The outline is a gambrel-style barn shape: walls up to y 15, then two slopes of different
    // pitch to the ridge at (16, 6).
    b << QPointF(5, 28) << QPointF(5, 15) << QPointF(9, 9) << QPointF(16, 6) << QPointF(23, 9)
      << QPointF(27, 15) << QPointF(27, 28);
    p.drawPolygon(b);
    p.setBrush(pal::white);
    p.drawRect(QRectF(11.5, 17, 9, 11));
    // Two diagonals across the white door rectangle draw the X bracing.
    p.drawLine(QPointF(11.5, 17), QPointF(20.5, 28));
    p.drawLine(QPointF(20.5, 17), QPointF(11.5, 28));
}

void hut(QPainter& p)
{
    // A small house, 12 px wide, centred on x = 16.
    house(p, {10, 19, 12, 9}, QColor(150, 120, 90), QColor(214, 186, 150));
}

void gate(QPainter& p)
{
    shadow(p, 4, 28, 28);
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(QColor(150, 100, 70));
    // Two wooden posts at x 7..10 and 22..25, plus low stone walls reaching the cell edges on both
    // sides.
    p.drawRect(QRectF(7, 14, 3, 14));
    p.drawRect(QRectF(22, 14, 3, 14));
    p.setBrush(QColor(200, 196, 186));
    p.drawRect(QRectF(1, 20, 6, 8));
    p.drawRect(QRectF(25, 20, 6, 8));
    // The roof rectangle is 1 px tall and spans the post tops at y 14, so the roof is placed over
    // the gateway across x 6..26.
    templeRoof(p, {6, 14, 20, 1}, QColor(90, 90, 100), 6);
}

void lighthouseBuilding(QPainter& p)
{
    shadow(p, 9, 23, 28);
    p.setPen(QPen(pal::outline, 1.0));
    QPolygonF t;
    // The tower tapers from x 11..21 at the ground to 13..19 at y 9.
    t << QPointF(11, 28) << QPointF(13, 9) << QPointF(19, 9) << QPointF(21, 28);
    p.setBrush(pal::white);
    p.drawPolygon(t);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::red);
    // The red bands are inset to follow the taper. At y 15 the left edge lies at 11 + 2·13/19 ≈
    // 12.37, hence x 12.3; at y 21.5 it lies at ≈ 11.68, hence 11.6.
    p.drawRect(QRectF(12.3, 15, 7.4, 3));
    p.drawRect(QRectF(11.6, 21.5, 8.8, 3));
    p.setPen(QPen(pal::outline, 1.0));
    p.setBrush(pal::yellow);
    p.drawRect(QRectF(13.5, 5, 5, 4));
    p.setBrush(pal::red);
    QPolygonF cap;
    // The red cap over the yellow lamp room peaks at (16, 1.5).
    cap << QPointF(12.5, 5) << QPointF(16, 1.5) << QPointF(19.5, 5);
    p.drawPolygon(cap);
}

void ferrisWheel(QPainter& p)
{
    p.setPen(QPen(pal::outline, 1.2));
    // Two support legs run from the hub (16, 14) to the ground at x 10 and 22.
    p.drawLine(QPointF(16, 14), QPointF(10, 29));
    p.drawLine(QPointF(16, 14), QPointF(22, 29));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 120, 140), 1.2));
    p.drawEllipse(QPointF(16, 14), 11.5, 11.5);
    const QColor cars[] = {pal::red, pal::yellow, pal::blue, pal::green};
    for (int i = 0; i < 8; ++i) {
        // Eight cars sit at 45° steps on the 11.5 px rim. With colours chosen by i % 4, opposite
        // cars (i and i + 4) share a colour.
        const double a = i * M_PI / 4;
        const QPointF c(16 + 11.5 * std::cos(a), 14 + 11.5 * std::sin(a));
        // Each spoke is drawn before its car, so the car covers the spoke's end.
        p.setPen(QPen(QColor(160, 160, 170), 0.8));
        p.drawLine(QPointF(16, 14), c);
        p.setPen(QPen(pal::outline, 0.8));
        p.setBrush(cars[i % 4]);
        p.drawEllipse(c, 2.2, 2.2);
    }
}

void publicToilet(QPainter& p)
{
    house(p, {8, 16, 16, 12}, QColor(120, 130, 140), pal::wall);
    // A blue board with a white man and woman.
    p.fillRect(QRect(11, 17, 10, 9), pal::outline);
    p.fillRect(QRect(12, 18, 8, 7), pal::signBlue);
    px::pattern(p, {12, 18},
                {".#....#.", "###..###", "###.####", "###.####", ".#....#.", ".#...#.#", ""},
                pal::white);
}
void parkingPiece(QPainter& p, int edges)
{
    // sitePiece draws the base ground for this block piece before the stall lines are drawn on
    // top.
    bld::sitePiece(p, edges, QColor(176, 178, 182), QColor(120, 120, 124));
    // Stall lines every 8 px along the top and bottom halves of each cell.
    p.setPen(QPen(pal::white, 1.0));
    // Pieces on a north or south outer edge keep a 4 px strip free of lines at that edge: lines
    // start at y 4 instead of 0 and end at 28 instead of 32.
    const double top = (edges & N) ? 4 : 0;
    const double bottom = (edges & S) ? 28 : 32;
    // Lines fall at x 4.5, 12.5, 20.5 and 28.5.
    for (double x = 4.5; x < 32; x += 8) {
        // On pieces with an east edge the x = 28.5 line is skipped, keeping the strip next to that
        // edge clear.
        if (((edges & W) && x < 4) || ((edges & E) && x > 28)) {
            continue;
        }
        // Each line is split into an upper stall (top..12) and a lower stall (20..bottom); the
        // band from 12 to 20 is left open as an aisle.
        p.drawLine(QPointF(x, top), QPointF(x, 12));
        p.drawLine(QPointF(x, 20), QPointF(x, bottom));
    }
}

} // namespace

Sheet buildBuildingPage()
{
    // The sheet is created with its output file name, its title, the shared page row count and the
    // ground colour as background.
    Sheet s(QStringLiteral("amapiconA2.bmp"), QStringLiteral("建物・施設"), kPageRows, pal::ground);
    // add captures the sheet by reference and appends tiles in call order, so the order of add
    // calls decides where each tile lands.
    auto add = [&](const DrawFn& draw, const char* name) {
        // fromUtf8 is needed because the tile names are non-ASCII UTF-8 string literals passed as
        // const char*.
        s.add(makeTile(pal::ground, draw), QString::fromUtf8(name));
    };
    // Rows 0-6: buildings seen from the front.
    add([](QPainter& p) { house(p, {8, 16, 16, 12}, pal::roofRed, pal::wall); }, "家(赤屋根)");
    add([](QPainter& p) { house(p, {8, 16, 16, 12}, pal::roofBlue, pal::wall); }, "家(青屋根)");
    add(
        [](QPainter& p) {
            house(p, {8, 16, 16, 12}, pal::roofGreen, QColor(250, 238, 214));
        },
        "家(緑屋根)");
    add([](QPainter& p) { house(p, {8, 16, 16, 12}, pal::roofBrown, pal::wall); }, "家(茶屋根)");
    // Named functions and capture-free lambdas are both accepted as DrawFn.
    add(houses, "家(2軒)");
    add(bigHouse, "家(大)");

    add(apartment, "アパート");
    add(mansion, "マンション");
    add(office, "ビル");
    add(glassTower, "高層ビル");
    add(towers, "ビル街");
    add([](QPainter& p) { shop(p, pal::red); }, "店(赤)");

    add([](QPainter& p) { shop(p, pal::green); }, "店(緑)");
    add([](QPainter& p) { shop(p, pal::blue); }, "店(青)");
    add(shoppingStreet, "商店街");
    add(convenience, "コンビニ");
    add(supermarket, "スーパー");
    add(departmentStore, "デパート");

    add(restaurant, "食堂・和食店");
    add(station, "駅舎");
    add(schoolBuilding, "学校");
    add(hospitalBuilding, "病院");
    add(cityHall, "役所");
    add(postOfficeBuilding, "郵便局");

    add(policeBox, "交番");
    add(fireStationBuilding, "消防署");
    add(temple, "寺");
    add(shrine, "神社");
    add(church, "教会");
    add(castleKeep, "城");

    add(pagoda, "五重塔");
    add(factoryBuilding, "工場");
    add(warehouse, "倉庫");
    add(tanks, "タンク");
    add(tvTower, "タワー");
    add(waterTower, "給水塔");

    add(gasStation, "ガソリンスタンド");
    add(parkingLot, "駐車場");
    add(parkingTower, "立体駐車場");
    add(gymnasium, "体育館");
    add(stadium, "競技場");
    add(greenhouse, "温室");

    // Rows 7-12: 3 x 3 blocks; the middle pieces repeat for any size.
    addNinePatch(
        s, 7, 0, "大きな建物(灰)",
        [](QPainter& p, int e) {
            // The lambda's int is the edge mask of the piece being drawn, passed on so roofPiece
            // can treat block edges differently.
            bld::roofPiece(p, e, QColor(214, 214, 218), QColor(120, 120, 130));
        },
        pal::ground);
    addNinePatch(
        s, 7, 3, "敷地(校庭など)",
        [](QPainter& p, int e) {
            bld::sitePiece(p, e, QColor(236, 222, 190), QColor(110, 110, 110));
        },
        pal::ground);
    addNinePatch(
        s, 10, 0, "大きな建物(茶)",
        [](QPainter& p, int e) {
            bld::roofPiece(p, e, QColor(226, 206, 182), QColor(150, 110, 80));
        },
        pal::ground);
    // parkingPiece already has the (painter, edges) signature, so it is passed directly.
    addNinePatch(s, 10, 3, "駐車場(大)", parkingPiece, pal::ground);

    // Rows 13-15: more buildings.
    s.moveTo(13 * kColumns);
    // These adds continue from the start of row 13, where moveTo placed the cursor after the 3 x 3
    // blocks were placed by row and column.
    add(bank, "銀行");
    add(hotel, "ホテル");
    add(inn, "旅館");
    add(libraryBuilding, "図書館");
    add(museumBuilding, "博物館・美術館");
    add(kindergarten, "幼稚園・保育園");

    add(university, "大学");
    add(communityHall, "公民館・集会所");
    add(bathhouse, "銭湯・温泉");
    add(pharmacy, "薬局");
    add(housingEstate, "団地");
    add(barn, "納屋・牛舎");

    add(hut, "小屋");
    add(gate, "門");
    add(lighthouseBuilding, "灯台");
    add(ferrisWheel, "観覧車");
    add(publicToilet, "公衆トイレ");
    add(
        [](QPainter& p) {
            p.save();
            // The translate and scale map the torii's 0..32 space to 1..31, leaving a 1 px margin
            // on every side of the tile.
            p.translate(1, 1);
            p.scale(30.0 / 32, 30.0 / 32);
            picto::torii(p, QColor(214, 70, 40));
            p.restore();
        },
        "鳥居");
    // The sheet is returned by value once every tile has been added.
    return s;
}

} // namespace sheets
