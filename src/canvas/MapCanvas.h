#pragma once

#include "base/Surface.h"
#include "canvas/CanvasViewport.h"
#include "canvas/CellGeometry.h"
#include "canvas/MapEdit.h"

#include <QLine>
#include <QObject>
#include <QPoint>
#include <QStringView>
#include <QVector>

#include <array>

namespace qev {

// The map and everything that belongs to it: the canvas `Picture1` whose drawing surface is
// the map image (32 W x 32 H pixels inside a one-pixel frame), the undo snapshot
// `PictureUndo`, the shared scratch picture `Picture2`, the cell cursor `Shape1`, the drop
// shadow `Label4`, the size label `LabelS`, the grid and the viewport that places the canvas.
// The map image is written only here: every change the user can undo goes through BeginEdit,
// which takes the undo snapshot itself; a new map, an opened map, a size change and undo have
// their own calls and take none. The view listens to the signals.
class MapCanvas : public QObject
{
    Q_OBJECT

public:
    MapCanvas();

    // The map image, to read; it is written through BeginEdit and the calls below.
    const Surface& Picture1() const { return m_picture1; }
    // The undo snapshot, to read.
    const Surface& PictureUndo() const { return m_pictureUndo; }
    Surface& Picture2() { return m_picture2; }
    CanvasViewport& Viewport() { return m_viewport; }
    const CanvasViewport& Viewport() const { return m_viewport; }

    // Top-left of the cell cursor Shape1 in map-image pixels (a multiple of 32); with a range
    // of cells selected, the range's top-left cell.
    QPoint CursorPos() const { return m_cursor; }
    // Puts the cursor on one cell; a selected range ends.
    void SetCursorPos(QPoint pos);
    // Places the cursor on the cell under a mouse press at `at` on the drawing surface.
    void PlaceCursor(QPoint at);
    // The cells the cursor covers, in map-image pixels: one cell, or a selected range.
    QRect CursorRect() const { return QRect(m_cursor, m_cursorCells * CellSize); }
    // The top-left corner of every cell the cursor covers, row by row.
    QVector<QPoint> CursorCells() const;
    bool IsRangeSelected() const { return m_cursorCells != QSize(1, 1); }
    // Selects the rectangle of cells between the cell under `anchor` (which must lie on the
    // map, or nothing happens) and the cell under `at`, which is taken to the nearest cell of
    // the map when it lies beyond an edge. Both are points of the drawing surface.
    void SelectCells(QPoint anchor, QPoint at);
    void SelectWholeMap();
    // Ends a selected range: the cursor stays on the range's top-left cell.
    void CollapseCursor() { SetCursorPos(m_cursor); }

    // Outer size of the drop shadow Label4; set by the size rule only.
    QSize ShadowSize() const { return m_shadowSize; }
    // Caption of the size label LabelS.
    QString SizeLabel() const { return m_sizeLabel; }

    // Lays out the grid lines over the drawing surface of a canvas of that outer size: 31
    // vertical and 23 horizontal dotted lines, one every 32 pixels. Run once at start, before
    // the first map size; the lines are not moved again.
    void LayOutGrid(QSize outer);
    const QVector<QLine>& GridLines() const { return m_grid; }

    // The texts of the two size fields `Text1(0)` (columns) and `Text1(1)` (rows); empty until
    // start-up writes them. The settings panel shows and edits them.
    QString SizeText(int index) const { return m_sizeTexts.at(std::size_t(index)); }
    // Changes one size field's text and runs the size rule, as every change of a field does.
    void SetSizeText(int index, const QString& text);

    // The size rule, run for every change of either size field. Applies a valid size (canvas,
    // shadow, size label, cursor to (0, 0), viewport) and returns true; ignores anything else.
    bool SetMapSize();
    bool SetMapSize(QStringView widthText, QStringView heightText);

    // Starts a change of the map image that undo takes back: copies the map into the undo
    // snapshot and returns the edit to draw it through. Every edit of the map starts here.
    MapEdit BeginEdit();
    // The picture becomes the whole map, at its size, as when a map file is opened; the undo
    // snapshot stays as it was.
    void LoadMap(const QImage& picture);
    // Copies the snapshot back into the map image, with the snapshot's size; nothing happens
    // before the first snapshot.
    void RestoreUndoSnapshot();
    // Makes the whole map image white; size, cursor and snapshot stay.
    void ClearMap();

    // A picture shown over the map at `at` (map-image pixels) in the view only: what a change
    // being prepared will look like. The map image and the undo snapshot do not change.
    void ShowPreview(const QImage& patch, QPoint at);
    void ClearPreview();
    const QImage& PreviewPatch() const { return m_preview; }
    QPoint PreviewAt() const { return m_previewAt; }

signals:
    // The map image was copied into the undo snapshot (once per edit).
    void UndoSnapshotTaken();
    // Part of the map image changed (rectangle in map-image pixels).
    void ImageChanged(const QRect& rect);
    // The canvas's size changed.
    void CanvasResized();
    void CursorMoved();
    void SizeLabelChanged();
    // The text of size field `index` changed.
    void SizeTextChanged(int index);
    void ShadowResized();
    // The canvas position in the viewport or a scroll bar changed.
    void ViewportChanged();
    // The preview changed within `rect` (map-image pixels).
    void PreviewChanged(const QRect& rect);

private:
    void TakeUndoSnapshot();

    Surface m_picture1;
    Surface m_pictureUndo;
    Surface m_picture2;
    CanvasViewport m_viewport;
    void SetCursorRect(QPoint topLeft, QSize cells);

    QPoint m_cursor;
    QSize m_cursorCells{1, 1};
    QSize m_shadowSize;
    QString m_sizeLabel;
    std::array<QString, 2> m_sizeTexts;
    QVector<QLine> m_grid;
    QImage m_preview;
    QPoint m_previewAt;
};

} // namespace qev
