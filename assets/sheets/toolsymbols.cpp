/*
 * Draws nine map symbols on the 32-pixel cell, most of them from whole-pixel rectangles, masks or
 * pixel rows, and lists them with their labels. The ring symbols first call face for a filled
 * centre and a coloured rim, then put their mark inside. toolSymbols pairs each drawing function
 * with its UTF-8 label in the order the tool sheet uses.
 */
#include "toolsymbols.h"

#include "glyphs.h"
#include "palette.h"
#include "pixelart.h"

#include <QPainter>

#include <cstdlib>

namespace sheets {

namespace {

const QPointF kCentre(16, 16);

// A ring symbol's round white face with its coloured rim.
void face(QPainter& p, const QColor& rim, const QColor& inside = pal::white)
{
    // The inside fills radius 10.5 and the rim spans 10.5 to 13 around it, both about the cell
    // centre.
    px::disc(p, kCentre, 10.5, inside);
    px::ring(p, kCentre, 10.5, 13, rim);
}

void school(QPainter& p)
{
    drawCrispText(p, QStringLiteral("文"), 22, kCentre, pal::ink, true);
}

void postOffice(QPainter& p)
{
    face(p, pal::red);
    px::pattern(p, {10, 10},
                {"############", "############", "", "############", "############", ".....##.....",
                 ".....##.....", ".....##.....", ".....##.....", ".....##.....", ".....##....."},
                pal::red);
}

void policeBox(QPainter& p)
{
    // Marks every pixel within one step of either diagonal of the square 6..25, giving a
    // 3-pixel-wide X. The corner (6, 25) counts because 6 + 25 = 31.
    for (int y = 6; y <= 25; ++y) {
        for (int x = 6; x <= 25; ++x) {
            if (std::abs(x - y) <= 1 || std::abs(x + y - 31) <= 1) {
                p.fillRect(QRect(x, y, 1, 1), pal::blue);
            }
        }
    }
}

void hospital(QPainter& p)
{
    face(p, pal::red);
    // Two 4-pixel bars, each 14 long, crossing at the centre: x 14..17 and y 14..17.
    p.fillRect(QRect(14, 9, 4, 14), pal::red);
    p.fillRect(QRect(9, 14, 14, 4), pal::red);
}

void shrine(QPainter& p)
{
    const QColor vermilion(214, 70, 40);
    px::pattern(p, {4, 5},
                {"##....................##", "########################", ".######################.",
                 ".....###...##...###.....", ".....###...##...###.....", ".....###...##...###.....",
                 "..####################..", "..####################..", ".....###........###.....",
                 ".....###........###.....", ".....###........###.....", ".....###........###.....",
                 ".....###........###.....", ".....###........###.....", ".....###........###.....",
                 ".....###........###.....", ".....###........###.....", ".....###........###.....",
                 ".....###........###.....", ".....###........###.....", ".....###........###.....",
                 "....#####......#####...."},
                vermilion);
}

// 卍: a cross of 4-pixel strokes whose arms turn: the top one left, the right one up, the
// bottom one right, the left one down.
void temple(QPainter& p)
{
    const QColor brown(110, 70, 40);
    // The first two rectangles form a cross spanning 4..27 on each axis. The other four are
    // 14-pixel arms, each flush with the end of a cross bar.
    const QRect strokes[] = {{14, 4, 4, 24}, {4, 14, 24, 4},  {4, 4, 14, 4},
                             {24, 4, 4, 14}, {14, 24, 14, 4}, {4, 14, 4, 14}};
    for (const QRect& r : strokes) {
        p.fillRect(r, brown);
    }
}

void cityHall(QPainter& p)
{
    face(p, pal::ink);
    // A second ring at radii 4 to 6.5 inside the face gives the double circle.
    px::ring(p, kCentre, 4, 6.5, pal::ink);
}

void bank(QPainter& p)
{
    const QColor gold(190, 140, 20);
    face(p, gold, QColor(255, 246, 210));
    px::pattern(p, {10, 10},
                {"##........##", ".##......##.", "..##....##..", "...##..##...", "....####....",
                 ".....##.....", ".##########.", ".....##.....", ".##########.", ".....##.....",
                 ".....##.....", ".....##....."},
                QColor(150, 100, 0));
}

// A round stop sign on a pole with a bus seen from the front.
void busStop(QPainter& p)
{
    const QColor pole(110, 110, 110);
    const QColor red(220, 50, 40);
    // A 2-pixel pole at x 15..16 and an 8-pixel foot at y 27..28, both centred on x = 16.
    p.fillRect(QRect(15, 19, 2, 8), pole);
    p.fillRect(QRect(12, 27, 8, 2), pole);
    const QPointF sign(16, 11);
    // Drawn from the outside in: an ink ring from 8 to 9, a white ring from 7 to 8, then the red
    // disc.
    px::ring(p, sign, 8, 9, pal::ink);
    px::ring(p, sign, 7, 8, pal::white);
    px::disc(p, sign, 7, red);
    px::pattern(p, {12, 7},
                {".######.", "########", "#oooooo#", "#oooooo#", "########", "#o####o#", "########",
                 ".#....#."},
                pal::white, red);
}

} // namespace

std::vector<ToolSymbol> toolSymbols()
{
    // The label becomes the cell name, which put requires to be free of line breaks.
    return {{school, "文(学校)"},    {postOffice, "〒(郵便局)"}, {policeBox, "X(交番)"},
            {hospital, "病院"},      {shrine, "鳥居(神社)"},     {temple, "卍(寺院)"},
            {cityHall, "◎(市役所)"}, {bank, "¥(銀行)"},          {busStop, "バス停"}};
}

} // namespace sheets
