// Line networks that join at cell edges: roads, main roads, rivers, railways
// and footpaths. Every piece crosses a cell edge at the same place with the
// same width and the same dash phase, so neighbouring tiles join seamlessly:
// a line entering through the top edge is centred on x = 16 and straight for
// the first two pixels, and dash patterns are symmetric about each cell edge.
#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace sheets {

// Cell edges, combined as bit masks.
enum Edge : int
{
    N = 1,
    E = 2,
    S = 4,
    W = 8
};

enum class Way
{
    Road,
    MainRoad,
    River,
    Rail,
    PrivateRail,
    Path
};

// Full widths in pixels (outline included) of each way.
int wayWidth(Way way);

// Draws `way` joining the cell edges in `mask`. One edge gives a dead end
// with a round end at the centre, two adjacent edges a curve, two opposite
// edges a straight piece, three or four edges arms meeting at the centre.
void drawWay(QPainter& p, Way way, int mask);

// Draws a road junction whose arms are ordinary roads (`roadMask`) and main
// roads (`mainMask`). Ordinary roads open into the main road. With
// `crosswalks`, zebra crossings are painted on main-road arms near a junction.
void drawRoadJunction(QPainter& p, int roadMask, int mainMask, bool crosswalks);

// Zebra crossing across a straight way running north-south through the cell,
// centred on y = centreY.
void drawCrosswalk(QPainter& p, Way way, double centreY);

// Railings of a bridge that carries `way` east-west over the span x0..x1.
void drawBridgeRails(QPainter& p, Way way, double x0, double x1);

// A railway station box on a straight east-west line of `way`.
void drawStation(QPainter& p, Way way);

// The centre line of a two-edge piece (straight or curved) as used by
// drawWay, running from 2 px outside one edge to 2 px outside the other.
// Overlays that follow roads (route lines) are laid along it.
QPainterPath centreLine(int mask);

// The quarter turn that maps the north edge to `edge` (N 0, E 1, S 2, W 3).
int quarterOf(Edge edge);

} // namespace sheets
