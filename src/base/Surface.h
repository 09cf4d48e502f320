#pragma once

#include "base/Colour.h"
#include "base/PictureFont.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <optional>

namespace qev {

// A drawing surface: a picture that keeps what is drawn on it, a background colour, an
// optional frame around it and a flag that makes it take the size of a picture set into it.
// All coordinates are pixels of the drawing surface, (0, 0) at its top-left; the frame is
// only counted in OuterSize. Drawing outside the surface is cut off.
//
// When the surface shrinks, what is cut off is kept and comes back if it grows again, so that
// typing a size on the way to another does not lose the map; ClearSurface and SetPicture
// discard it.
class Surface
{
public:
    enum class Sizing
    {
        Fixed,
        FollowsPicture
    };

    explicit Surface(Colour background, int frame = 0, Sizing sizing = Sizing::Fixed,
                     QSize size = {});

    QSize Size() const { return m_size; }
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    QSize OuterSize() const { return m_size + QSize(2 * m_frame, 2 * m_frame); }
    int Frame() const { return m_frame; }
    Colour Background() const { return m_background; }
    bool IsEmpty() const { return m_size.isEmpty(); }

    // Resizes the drawing surface; what both sizes share keeps its content, new area shows
    // the background (or what an earlier shrink cut off).
    void SetSize(QSize size);
    void SetOuterSize(QSize outer);

    // An independent copy of everything drawn, at the size of the drawing surface.
    QImage TakeImage() const;
    // Drops the picture and its memory: the surface is empty (0 x 0) until a picture or a
    // size is set. For work areas once their work is done.
    void Release();
    // The whole image becomes the picture; a surface that follows its picture takes its size,
    // a fixed one shows it at the top-left. Transparent parts show the background. A picture
    // too large to hold leaves the surface as it was.
    void SetPicture(const QImage& picture);
    // Copies the picture with its top-left at `at`, at its own size. Every source pixel
    // replaces the one under it, without blending: a picture's transparent parts come out
    // white. False when the picture could not be prepared for drawing (nothing is drawn).
    bool PaintAt(const QImage& picture, QPoint at);
    // Copies the picture scaled to `target` (nearest neighbour, exact to the last row and
    // column).
    bool PaintAt(const QImage& picture, const QRect& target);
    // Copies the `source` rectangle of the picture scaled to `target`; parts of the source
    // that lie outside the picture are not drawn.
    bool PaintAt(const QImage& picture, const QRect& target, const QRect& source);
    // Copies the picture with its top-left at `at`, leaving out every pixel of the key colour
    // (its transparent colour); the others replace the ones under them, without blending.
    void PaintKeyed(const QImage& picture, QPoint at, Colour key);
    // The colour of one pixel; nothing outside the surface.
    std::optional<Colour> ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, Colour colour);
    // Fills the rectangle between the two corners, both included, in either order.
    void FillBox(int x1, int y1, int x2, int y2, Colour colour);
    // Erases everything drawn; the surface shows its background.
    void ClearSurface();
    // Draws the text with the top-left of its first character cell at `at`, glyphs only (the
    // background behind them stays), without anti-aliasing.
    void WriteText(QPoint at, const QString& text, const PictureFont& font, Colour colour);
    // Width (advance of the whole text) and height (line height) of a text in pixels, for the
    // font WriteText draws with.
    static QSize MeasureText(const QString& text, const PictureFont& font);

    // For views: the pixels; only the top-left Size() of it is the surface's content.
    const QImage& Pixels() const { return m_store; }

    // Told after every change with the changed rectangle (already cut to the surface), and
    // after every change of size.
    void SetListeners(std::function<void(const QRect&)> changed, std::function<void()> resized);

    // While a Batch lives, changes are collected and told once, as one rectangle, when it ends;
    // for drawing made of many single pixels.
    class Batch
    {
    public:
        explicit Batch(Surface& surface);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Surface& m_surface;
    };

private:
    QRect Bounds() const { return QRect(QPoint(0, 0), m_size); }
    // Grows the pixel store to hold `size`; false when there is no memory for it.
    bool EnsureStore(QSize size);
    void Changed(const QRect& rect);
    void Resized();

    Colour m_background;
    int m_frame;
    Sizing m_sizing;
    QSize m_size;
    QImage m_store;
    // Who is told of changes, and the changes a Batch collects. A copy of a surface is a
    // picture of its own: it tells nobody, and an assigned surface keeps its own listeners.
    struct Telling
    {
        Telling() = default;
        Telling(const Telling&) {}
        Telling& operator=(const Telling&) { return *this; }

        std::function<void(const QRect&)> changed;
        std::function<void()> resized;
        int batchDepth = 0;
        QRect batched;
    };
    Telling m_telling;
};

} // namespace qev
