// Pictograms and map symbols, each drawn in a 32 x 32 box in one ink colour
// (`ink`) with details cut out in `back`. Callers scale or move the painter
// to draw them smaller, on a tile or on an overlay.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace sheets::picto {

// Signs: a rounded square or disc in `face` with a white border.
void signSquare(QPainter& p, const QColor& face, const QRectF& box = {2, 2, 28, 28});
void signDisc(QPainter& p, const QColor& face, const QRectF& box = {2, 2, 28, 28});

// Figures and vehicles.
void car(QPainter& p, const QColor& ink, const QColor& back);
void taxi(QPainter& p, const QColor& ink, const QColor& back);
void bus(QPainter& p, const QColor& ink, const QColor& back);
void train(QPainter& p, const QColor& ink, const QColor& back);
void bicycle(QPainter& p, const QColor& ink);
void wheelchair(QPainter& p, const QColor& ink);
void toilet(QPainter& p, const QColor& man, const QColor& woman);
void plane(QPainter& p, const QColor& ink);
void anchor(QPainter& p, const QColor& ink);

// Everyday services.
void trafficLight(QPainter& p, bool onPole);
void bed(QPainter& p, const QColor& ink);
void cup(QPainter& p, const QColor& ink);
void cutlery(QPainter& p, const QColor& ink);
void cart(QPainter& p, const QColor& ink);
void camera(QPainter& p, const QColor& ink, const QColor& back);
void fuelPump(QPainter& p, const QColor& ink, const QColor& back);
void info(QPainter& p, const QColor& ink);
void letterP(QPainter& p, const QColor& ink);
void busStop(QPainter& p);
void shopFront(QPainter& p, const QColor& ink, const QColor& back);
void book(QPainter& p, const QColor& ink, const QColor& back);
void sakura(QPainter& p, const QColor& ink, const QColor& centre);
void atm(QPainter& p, const QColor& ink, const QColor& back);
void playground(QPainter& p, const QColor& ink);
void ball(QPainter& p, const QColor& ink, const QColor& back);
void pill(QPainter& p, const QColor& ink, const QColor& back);

// Japanese map symbols.
void school(QPainter& p, const QColor& ink, bool circled);
void postOffice(QPainter& p, const QColor& ink);
void police(QPainter& p, const QColor& ink, bool circled);
void fireStation(QPainter& p, const QColor& ink);
void hospital(QPainter& p, const QColor& ink, bool circled);
void torii(QPainter& p, const QColor& ink);
void manji(QPainter& p, const QColor& ink);
void townHall(QPainter& p, const QColor& ink, bool city);
void court(QPainter& p, const QColor& ink);
void factory(QPainter& p, const QColor& ink, const QColor& back);
void powerPlant(QPainter& p, const QColor& ink, const QColor& back);
void lighthouse(QPainter& p, const QColor& ink);
void hotSpring(QPainter& p, const QColor& ink);
void castle(QPainter& p, const QColor& ink);
void monument(QPainter& p, const QColor& ink);
void cemetery(QPainter& p, const QColor& ink);
void museum(QPainter& p, const QColor& ink);
void library(QPainter& p, const QColor& ink);
void nursingHome(QPainter& p, const QColor& ink);
void radioTower(QPainter& p, const QColor& ink);
void windmill(QPainter& p, const QColor& ink);
void church(QPainter& p, const QColor& ink);
void yen(QPainter& p, const QColor& ink);
// A compass: a north needle in red and a south needle in `ink` over a white disc, and an N.
void compass(QPainter& p, const QColor& ink);
// A bold capital N (north) drawn as strokes, centred on `centre`.
void northLetter(QPainter& p, const QColor& ink, const QPointF& centre, double height);
void star(QPainter& p, const QColor& ink, const QPointF& centre, double outer, double inner);

} // namespace sheets::picto
