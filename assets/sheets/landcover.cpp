/*
 * Adds one sheet cell per land cover, each on its own ground colour and drawn by a tree, field or
 * other drawing function. drawTrees and drawMixedWood place 12 px trees at fixed spots: five for
 * dense woods and two for open ones. The mixed wood uses the same five spots as the dense woods,
 * with conifers and broadleaf trees alternating.
 */
#include "landcover.h"

#include "palette.h"
#include "terrain.h"

#include <QPainter>

namespace sheets {

namespace {

void drawTrees(QPainter& p, Tree kind, bool dense)
{
    if (dense) {
        const QPointF spots[] = {{8, 13}, {24, 11}, {16, 22}, {6, 29}, {27, 28}};
        for (QPointF s : spots) {
            drawTree(p, kind, s, 12);
        }
    } else {
        drawTree(p, kind, {10, 15}, 12);
        drawTree(p, kind, {23, 27}, 12);
    }
}

void drawMixedWood(QPainter& p)
{
    drawTree(p, Tree::Conifer, {8, 13}, 12);
    drawTree(p, Tree::Broadleaf, {24, 11}, 12);
    drawTree(p, Tree::Broadleaf, {16, 22}, 12);
    drawTree(p, Tree::Conifer, {6, 29}, 12);
    drawTree(p, Tree::Conifer, {27, 28}, 12);
}

} // namespace

void addLandCovers(Sheet& s)
{
    // The order of this table is the order of the cells on the sheet, and each name becomes the
    // cell's label.
    const struct
    {
        QColor ground;
        DrawFn draw;
        const char* name;
    } covers[] = {
        {pal::park, [](QPainter& p) { drawTrees(p, Tree::Round, false); }, "公園(木)"},
        {pal::forest, [](QPainter& p) { drawTrees(p, Tree::Broadleaf, true); }, "広葉樹林"},
        {pal::forest, [](QPainter& p) { drawTrees(p, Tree::Conifer, true); }, "針葉樹林"},
        {pal::forest, drawMixedWood, "混交林"},
        {pal::grass, drawBamboo, "竹林"},
        {pal::park, [](QPainter& p) { drawTrees(p, Tree::Blossom, false); }, "桜"},
        {pal::field, drawField, "畑"},
        {pal::paddy, drawPaddy, "田"},
        {pal::grass, drawOrchard, "果樹園"},
        {pal::grass, drawTea, "茶畑"},
        {pal::grass, drawFlowerBed, "花畑"},
        {pal::ground, drawWasteland, "荒地"},
    };
    for (const auto& c : covers) {
        // Each add takes the next free cell, so the table's twelve entries fill two rows in the
        // order listed.
        s.add(makeTile(c.ground, c.draw), QString::fromUtf8(c.name));
    }
}

} // namespace sheets
