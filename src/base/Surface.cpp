/*
 * Keeps a surface's pixels in an RGB32 store that may be larger than the surface, because
 * shrinking never drops store pixels; only the top-left Size() counts. Drawing writes straight
 * into the store's scanlines, clipped to Bounds(), and each drawing call ends by passing the
 * rectangle it touched to Changed. Changed cuts that rectangle to the surface, then either tells
 * the change listener or, while any Batch lives, adds it to one collected rectangle that the
 * outermost Batch reports when it ends. Size changes go through EnsureStore and tell the resize
 * listener.
 */
#include "base/Surface.h"

#include "base/OverWhite.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace qev {

namespace {

// Negative sizes become zero; a store that cannot be allocated comes back null, which callers
// check against a non-empty size.
QImage Blank(QSize size, Colour background)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    image.fill(background.ToRgb());
    return image;
}

// The source coordinate of destination offset d when `sourceLength` pixels are drawn over
// `targetLength`: nearest neighbour, computed exactly in integers.
int SourceOffset(qint64 d, qint64 sourceLength, qint64 targetLength)
{
    // The product is taken in 64 bits before dividing; for example, 3 source pixels over 5 target
    // pixels map offsets 0..4 to 0, 0, 1, 1, 2.
    return int(d * sourceLength / targetLength);
}

} // namespace

Surface::Surface(Colour background, int frame, Sizing sizing, QSize size)
    : m_background(background), m_frame(frame), m_sizing(sizing),
      m_size(size.expandedTo(QSize(0, 0))), m_store(Blank(m_size, background))
{}

void Surface::SetListeners(std::function<void(const QRect&)> changed, std::function<void()> resized)
{
    m_telling.changed = std::move(changed);
    m_telling.resized = std::move(resized);
}

void Surface::Changed(const QRect& rect)
{
    // Changes are only reported within the surface, and an empty rectangle is reported to nobody.
    const QRect cut = rect & Bounds();
    if (cut.isEmpty())
        return;
    if (m_telling.batchDepth > 0)
        m_telling.batched |= cut;
    else if (m_telling.changed)
        m_telling.changed(cut);
}

Surface::Batch::Batch(Surface& surface) : m_surface(surface)
{
    ++m_surface.m_telling.batchDepth;
}

Surface::Batch::~Batch()
{
    // Only the outermost Batch reports, with the union of everything collected; if nothing was
    // drawn, Changed drops the empty rectangle.
    if (--m_surface.m_telling.batchDepth > 0)
        return;
    const QRect batched = std::exchange(m_surface.m_telling.batched, QRect());
    m_surface.Changed(batched);
}

void Surface::Resized()
{
    if (m_telling.resized)
        m_telling.resized();
}

bool Surface::EnsureStore(QSize size)
{
    // The store only ever grows, taking the larger extent in each direction: a 100x50 store asked
    // for 80x60 becomes 100x60, so pixels cut off by a shrink survive.
    const QSize needed = size.expandedTo(m_store.size());
    if (needed == m_store.size())
        return true;
    QImage grown = Blank(needed, m_background);
    if (grown.isNull() && !needed.isEmpty())
        return false;
    QPainter painter(&grown);
    // Source mode copies the old pixels exactly into the new store.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_store);
    painter.end();
    m_store = grown;
    return true;
}

void Surface::SetSize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    // If the store cannot grow, the size stays as it was and nobody is told.
    if (size == m_size || !EnsureStore(size))
        return;
    m_size = size;
    Resized();
}

void Surface::SetOuterSize(QSize outer)
{
    // The frame is taken off each side; a negative result becomes 0 in SetSize.
    SetSize(outer - QSize(2 * m_frame, 2 * m_frame));
}

QImage Surface::TakeImage() const
{
    // Shared, not copied: the first drawing on either side copies it then (QImage's implicit
    // sharing), so a picture taken and never drawn on costs nothing.
    if (m_store.size() == m_size)
        return m_store;
    // When the store is larger than the surface, only the surface's part is copied out.
    return m_store.copy(Bounds());
}

void Surface::Release()
{
    // The resize listener is told only when the size was not already 0 x 0.
    m_store = QImage();
    if (std::exchange(m_size, QSize(0, 0)) != QSize(0, 0))
        Resized();
}

void Surface::SetPicture(const QImage& picture)
{
    // A fixed surface keeps its size; the picture is drawn at its top-left, either cut off or
    // padded with background.
    const QSize size = m_sizing == Sizing::FollowsPicture ? picture.size() : m_size;
    QImage store;
    if (picture.size() == size && picture.format() == QImage::Format_RGB32) {
        store = picture; // shared until either side draws
    } else {
        store = Blank(size, m_background);
        if (store.isNull() && !size.isEmpty())
            return; // no room for the picture: the surface stays as it was
        if (!picture.isNull()) {
            QPainter painter(&store);
            // Pictures with alpha are blended onto the background; opaque ones are copied as they
            // are.
            painter.setCompositionMode(picture.hasAlphaChannel()
                                           ? QPainter::CompositionMode_SourceOver
                                           : QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, picture);
        }
    }
    m_store = store;
    // The resize is reported before the change, so listeners already know the new size.
    const bool resized = size != m_size;
    m_size = size;
    if (resized)
        Resized();
    Changed(Bounds());
}

bool Surface::PaintAt(const QImage& picture, QPoint at)
{
    return PaintAt(picture, QRect(at, picture.size()), picture.rect());
}

bool Surface::PaintAt(const QImage& picture, const QRect& target)
{
    return PaintAt(picture, target, picture.rect());
}

bool Surface::PaintAt(const QImage& picture, const QRect& target, const QRect& source)
{
    // With nothing to draw, the call counts as a success.
    if (picture.isNull() || target.isEmpty() || source.isEmpty())
        return true;
    // Converting gives pixels that can be read as QRgb values; a failed conversion is null and
    // gives false.
    const QImage pixels = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                            : QImage::Format_RGB32);
    if (pixels.isNull() || m_store.isNull())
        return false;
    // Only the part of the target on the surface is visited, so nothing is allocated for a
    // target of any size; source pixels outside the picture are not drawn.
    const QRect visible = target & Bounds();
    if (visible.isEmpty())
        return true;
    // Each target column's source column is worked out once and then reused for every row.
    std::vector<int> columns(std::size_t(visible.width()));
    for (int x = visible.left(); x <= visible.right(); ++x)
        columns[std::size_t(x - visible.left())] =
            source.x() + SourceOffset(x - target.x(), source.width(), target.width());
    const bool flatten = pixels.hasAlphaChannel();
    QRect drawn;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const int sy = source.y() + SourceOffset(y - target.y(), source.height(), target.height());
        if (sy < 0 || sy >= pixels.height())
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(sy));
        auto* out = reinterpret_cast<QRgb*>(m_store.scanLine(y));
        int first = -1;
        int last = -1;
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const int sx = columns[std::size_t(x - visible.left())];
            if (sx < 0 || sx >= pixels.width())
                continue;
            // Pixels of an alpha picture go through OverWhite; opaque ones only get their alpha
            // byte forced to 0xFF, as the store is RGB32.
            out[x] = flatten ? OverWhite(in[sx]) : (in[sx] | 0xFF000000u);
            if (first < 0)
                first = x;
            last = x;
        }
        // Only pixels actually written widen the reported rectangle, so rows and columns that fall
        // outside the source do not.
        if (first >= 0)
            drawn |= QRect(first, y, last - first + 1, 1);
    }
    Changed(drawn);
    return true;
}

std::optional<Colour> Surface::ReadPixel(int x, int y) const
{
    if (!Bounds().contains(x, y))
        return std::nullopt;
    // Bounds() lies within the store, so the index stays inside the scanline.
    return Colour::FromRgb(reinterpret_cast<const QRgb*>(m_store.constScanLine(y))[x]);
}

void Surface::PaintKeyed(const QImage& picture, QPoint at, Colour key)
{
    // Alpha is dropped, and each pixel is compared with the key with its alpha byte forced to
    // 0xFF.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRect visible = QRect(at, pixels.size()) & Bounds();
    if (pixels.isNull() || visible.isEmpty())
        return;
    const QRgb keyRgb = key.ToRgb();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        // Because the visible area lies inside QRect(at, size), the picture indices stay within
        // the picture.
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y - at.y()));
        auto* to = reinterpret_cast<QRgb*>(m_store.scanLine(y));
        for (int x = visible.left(); x <= visible.right(); ++x) {
            if (const QRgb c = from[x - at.x()] | 0xFF000000u; c != keyRgb)
                to[x] = c;
        }
    }
    Changed(visible);
}

void Surface::WritePixel(int x, int y, Colour colour)
{
    if (!Bounds().contains(x, y))
        return;
    reinterpret_cast<QRgb*>(m_store.scanLine(y))[x] = colour.ToRgb();
    Changed(QRect(x, y, 1, 1));
}

void Surface::FillBox(int x1, int y1, int x2, int y2, Colour colour)
{
    // Whatever order the corners come in, they are put in order; (5,2) and (3,4) give the 3x3 box
    // x 3..5, y 2..4.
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
    // The new store is only Size() large, so pixels kept from a shrink are lost too.
    m_store = Blank(m_size, m_background);
    Changed(Bounds());
}

void Surface::WriteText(QPoint at, const QString& text, const PictureFont& font, Colour colour)
{
    if (text.isEmpty() || m_size.isEmpty())
        return;
    const QFontMetrics metrics(font.face);
    QPainter painter(&m_store);
    // The clip keeps glyphs off the part of the store beyond Size(), which holds pixels kept from
    // a shrink.
    painter.setClipRect(Bounds());
    painter.setFont(font.face);
    painter.setPen(QColor::fromRgb(colour.ToRgb()));
    // `at` is the top of the character cell, and drawText needs the baseline, which lies one
    // ascent lower.
    const QPoint baseline(at.x(), at.y() + metrics.ascent());
    painter.drawText(baseline, text);
    if (font.overstrike)
        painter.drawText(baseline + QPoint(1, 0), text);
    painter.end();
    // Glyphs can overhang their advance, so the union of the advance box and the ink box is
    // reported, and Changed then cuts it to the surface.
    const QRect advance(at, MeasureText(text, font));
    QRect ink = metrics.boundingRect(text).translated(baseline);
    if (font.overstrike)
        ink.setRight(ink.right() + 1);
    Changed(advance.united(ink));
}

QSize Surface::MeasureText(const QString& text, const PictureFont& font)
{
    const QFontMetrics metrics(font.face);
    // A bold drawn by overstriking is one pixel wider than the regular face.
    const int overstrike = font.overstrike ? 1 : 0;
    return QSize(metrics.horizontalAdvance(text) + overstrike, metrics.height());
}

} // namespace qev
