/*
 * Draws in whole pixels on a kCell by kCell cell: each routine decides per pixel whether to fill
 * it with a 1 by 1 fillRect, so no edge is partly covered. ring tests pixel centres against two
 * radii, picture and pattern map characters to colours, triangle fills one span per row, and
 * haloed wraps a DrawFn so that its drawing is rendered to a transparent image and then grown into
 * a halo beneath it.
 */
#include "pixelart.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace sheets::px {

void ring(QPainter& p, QPointF centre, double inner, double outer, const QColor& c)
{
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            // Distance is measured from the pixel's centre; with centre (16, 16), pixel (15, 15)
            // lies at about 0.71.
            const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (d >= inner && d < outer) {
                p.fillRect(QRect(x, y, 1, 1), c);
            }
        }
    }
}

void picture(QPainter& p, QPoint topLeft, std::initializer_list<const char*> rows,
             std::initializer_list<Ink> colours)
{
    int y = topLeft.y();
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            for (const Ink& ink : colours) {
                // Every matching Ink fills the pixel, so with a repeated key the last one wins.
                if (ink.key == row[x]) {
                    p.fillRect(QRect(topLeft.x() + x, y, 1, 1), ink.colour);
                }
            }
        }
        ++y;
    }
}

void pattern(QPainter& p, QPoint topLeft, std::initializer_list<const char*> rows,
             const QColor& ink, const QColor& back)
{
    if (back.isValid()) {
        picture(p, topLeft, rows, {{'#', ink}, {'o', back}});
    } else {
        picture(p, topLeft, rows, {{'#', ink}});
    }
}

void triangle(QPainter& p, double x0, double x1, int yFlat, int yPoint, const QColor& c)
{
    const int step = yPoint > yFlat ? 1 : -1;
    const int rows = std::abs(yPoint - yFlat);
    const double mid = (x0 + x1) / 2.0;
    for (int i = 0; i <= rows; ++i) {
        // The half-width shrinks to half a pixel at the point: x0 = 4, x1 = 12 over three rows
        // gives spans 4-12, 5-11, 6-10 and 7-9.
        const double half = (x1 - x0) / 2.0 * (rows - i + 0.5) / (rows + 0.5);
        const int left = static_cast<int>(std::lround(mid - half));
        const int right = static_cast<int>(std::lround(mid + half));
        if (right > left) {
            p.fillRect(QRect(left, yFlat + i * step, right - left, 1), c);
        }
    }
}

DrawFn haloed(const DrawFn& draw, const QColor& halo, int width)
{
    return [draw, halo, width](QPainter& p) {
        QImage ink(kCell, kCell, QImage::Format_ARGB32);
        ink.fill(Qt::transparent);
        {
            QPainter q(&ink);
            draw(q);
        }
        QImage mask = ink;
        // Each pass reads `mask` and writes `grown`, so a pass grows the shape by exactly one
        // pixel.
        for (int w = 0; w < width; ++w) {
            QImage grown = mask;
            for (int y = 0; y < kCell; ++y) {
                for (int x = 0; x < kCell; ++x) {
                    // The dy test ends once this pass has set the pixel, and the break leaves the
                    // dx loop.
                    for (int dy = -1; dy <= 1 && qAlpha(grown.pixel(x, y)) == 0; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx;
                            const int ny = y + dy;
                            if (nx >= 0 && ny >= 0 && nx < kCell && ny < kCell &&
                                qAlpha(mask.pixel(nx, ny)) != 0) {
                                grown.setPixel(x, y, halo.rgba());
                                break;
                            }
                        }
                    }
                }
            }
            mask = grown;
        }
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // The halo fills only where the ink is empty, and the ink is then laid over it.
                if (qAlpha(mask.pixel(x, y)) != 0 && qAlpha(ink.pixel(x, y)) == 0) {
                    p.fillRect(QRect(x, y, 1, 1), halo);
                }
            }
        }
        p.drawImage(0, 0, ink);
    };
}

} // namespace sheets::px
