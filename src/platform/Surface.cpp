/*
 * Keeps a 32-bit RGB picture with a background colour and a visible size, which every drawing call
 * clips to Bounds(). The store can be larger than the visible size, since growing only ever
 * enlarges it; shrinking leaves the outside pixels in place. Each drawing call reports the changed
 * rectangle, cut to the bounds, to the changed listener. While any Batch is alive these rectangles
 * are united instead, and are reported once when the outermost Batch ends. A change of size calls
 * the resized listener before the change is reported.
 */
#include "platform/Surface.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace qev {

namespace {

// A negative width or height becomes 0, so the result is an empty image rather than an invalid
// size.
QImage Blank(QSize size, Colour background)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    image.fill(background.ToRgb());
    return image;
}

// Nearest-neighbour copy of `source` (a rectangle inside `picture`) at `size`: destination
// pixel d takes source pixel floor(d * sourceSize / size).
QImage ScaleNearest(const QImage& picture, const QRect& source, QSize size)
{
    // The output keeps an alpha channel only when the picture has one; converting the source to
    // the same format lets pixels be copied as plain QRgb values.
    QImage out(size, picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QImage src =
        picture.format() == out.format() ? picture : picture.convertToFormat(out.format());
    for (int y = 0; y < size.height(); ++y) {
        // Example: a source 10 rows high scaled to 4 rows reads source rows 0, 2, 5 and 7.
        const int sy = source.y() + int(qint64(y) * source.height() / size.height());
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = in[source.x() + int(qint64(x) * source.width() / size.width())];
    }
    return out;
}

} // namespace

Surface::Surface(Colour background, int frame, Sizing sizing, QSize size)
    : m_background(background), m_frame(frame), m_sizing(sizing),
      m_size(size.expandedTo(QSize(0, 0))), m_store(Blank(m_size, background))
{}

void Surface::SetListeners(std::function<void(const QRect&)> changed, std::function<void()> resized)
{
    m_changed = std::move(changed);
    m_resized = std::move(resized);
}

// Changes wholly outside the bounds are dropped; inside a batch they are only collected.
void Surface::Changed(const QRect& rect)
{
    const QRect cut = rect & Bounds();
    if (cut.isEmpty())
        return;
    if (m_batchDepth > 0)
        m_batched |= cut;
    else if (m_changed)
        m_changed(cut);
}

Surface::Batch::Batch(Surface& surface) : m_surface(surface)
{
    ++m_surface.m_batchDepth;
}

// Only the outermost batch reports, once, with the union of everything collected; an empty union
// reports nothing.
Surface::Batch::~Batch()
{
    if (--m_surface.m_batchDepth > 0)
        return;
    const QRect batched = std::exchange(m_surface.m_batched, QRect());
    m_surface.Changed(batched);
}

void Surface::Resized()
{
    if (m_resized)
        m_resized();
}

// The store grows to the larger of each dimension and never shrinks: a 100x50 store asked for
// 80x70 becomes 100x70. Old pixels are copied exactly, and the new area is background.
void Surface::EnsureStore(QSize size)
{
    const QSize needed = size.expandedTo(m_store.size());
    if (needed == m_store.size())
        return;
    QImage grown = Blank(needed, m_background);
    QPainter painter(&grown);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_store);
    m_store = grown;
}

// Shrinking keeps the store, so pixels beyond the new size reappear if the surface grows back.
void Surface::SetSize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (size == m_size)
        return;
    EnsureStore(size);
    m_size = size;
    Resized();
}

// The frame is taken off both sides: outer 200x100 with frame 2 gives 196x96; a negative result is
// clamped by SetSize.
void Surface::SetOuterSize(QSize outer)
{
    SetSize(outer - QSize(2 * m_frame, 2 * m_frame));
}

QImage Surface::TakeImage() const
{
    if (m_store.size() == m_size)
        return m_store.copy();
    return m_store.copy(Bounds());
}

// A surface that follows the picture takes its size; otherwise the picture is cut or padded with
// background to the current size. The store is replaced at exactly that size, dropping any larger
// store.
void Surface::SetPicture(const QImage& picture)
{
    const QSize size = m_sizing == Sizing::FollowsPicture ? picture.size() : m_size;
    QImage store;
    if (picture.size() == size && picture.format() == QImage::Format_RGB32) {
        store = picture; // shared until either side draws
    } else {
        store = Blank(size, m_background);
        if (!picture.isNull()) {
            QPainter painter(&store);
            // A picture with alpha is laid over the background; an opaque one replaces the pixels
            // exactly.
            painter.setCompositionMode(picture.hasAlphaChannel()
                                           ? QPainter::CompositionMode_SourceOver
                                           : QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, picture);
        }
    }
    m_store = store;
    const bool resized = size != m_size;
    m_size = size;
    if (resized)
        Resized();
    Changed(Bounds());
}

void Surface::PaintAt(const QImage& picture, QPoint at)
{
    PaintAt(picture, QRect(at, picture.size()), picture.rect());
}

void Surface::PaintAt(const QImage& picture, const QRect& target)
{
    PaintAt(picture, target, picture.rect());
}

// The source is scaled to the target. Example: picture 20x20, source (-5,0,10,10) and target
// (0,0,20,20) give a scale of 2 and inside (0,0,5,10). That draws at (10,0) with size 10x20,
// leaving the missing left half undrawn.
void Surface::PaintAt(const QImage& picture, const QRect& target, const QRect& source)
{
    if (picture.isNull() || target.width() <= 0 || target.height() <= 0 || source.width() <= 0 ||
        source.height() <= 0)
        return;
    // Keep the part of the source that lies in the picture, and the matching part of the
    // target, so that what is missing from the source is simply not drawn.
    const QRect inside = source & picture.rect();
    if (inside.isEmpty())
        return;
    const double sx = double(target.width()) / source.width();
    const double sy = double(target.height()) / source.height();
    QRect dest(QPoint(target.x() + int((inside.x() - source.x()) * sx),
                      target.y() + int((inside.y() - source.y()) * sy)),
               QSize(int(inside.width() * sx), int(inside.height() * sy)));
    if (dest.isEmpty())
        return;
    // At equal size the picture is used unscaled, and the whole picture is used without a copy;
    // any other size is scaled nearest-neighbour.
    const QImage piece = dest.size() == inside.size()
                             ? (inside == picture.rect() ? picture : picture.copy(inside))
                             : ScaleNearest(picture, inside, dest.size());

    QPainter painter(&m_store);
    painter.setClipRect(Bounds());
    painter.setCompositionMode(piece.hasAlphaChannel() ? QPainter::CompositionMode_SourceOver
                                                       : QPainter::CompositionMode_Source);
    painter.drawImage(dest.topLeft(), piece);
    painter.end();
    // The reported rectangle is cut to the bounds by Changed.
    Changed(dest);
}

std::optional<Colour> Surface::ReadPixel(int x, int y) const
{
    if (!Bounds().contains(x, y))
        return std::nullopt;
    return Colour::FromRgb(reinterpret_cast<const QRgb*>(m_store.constScanLine(y))[x]);
}

void Surface::WritePixel(int x, int y, Colour colour)
{
    if (!Bounds().contains(x, y))
        return;
    reinterpret_cast<QRgb*>(m_store.scanLine(y))[x] = colour.ToRgb();
    Changed(QRect(x, y, 1, 1));
}

// The corners may come in any order and both are included: (5,3) and (2,1) fill x 2..5, y 1..3.
void Surface::FillBox(int x1, int y1, int x2, int y2, Colour colour)
{
    const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                            QPoint(std::max(x1, x2), std::max(y1, y2))) &
                      Bounds();
    if (box.isEmpty())
        return;
    const QRgb rgb = colour.ToRgb();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_store.scanLine(y));
        std::fill(line + box.left(), line + box.right() + 1, rgb);
    }
    Changed(box);
}

void Surface::ClearSurface()
{
    // The store is rebuilt at the visible size, so pixels kept outside it are dropped.
    m_store = Blank(m_size, m_background);
    Changed(Bounds());
}

// The text's top sits at at.y, since the baseline is put at at.y plus the ascent. It is drawn
// without anti-aliasing.
void Surface::WriteText(QPoint at, const QString& text, const TextFont& font, Colour colour)
{
    if (text.isEmpty() || m_size.isEmpty())
        return;
    QFont f = MakeFont(font);
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(f);
    QPainter painter(&m_store);
    painter.setClipRect(Bounds());
    painter.setFont(f);
    painter.setPen(QColor::fromRgb(colour.ToRgb()));
    painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), text);
    painter.end();
    // The report covers both the advance box and the ink, because glyphs can reach outside their
    // advance.
    const QRect advance(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect ink = metrics.boundingRect(text).translated(at.x(), at.y() + metrics.ascent());
    Changed(advance.united(ink));
}

QSize Surface::MeasureText(const QString& text, const TextFont& font)
{
    QFont f = MakeFont(font);
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(f);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

} // namespace qev
