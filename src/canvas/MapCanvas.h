#pragma once

#include "base/Surface.h"
#include "canvas/CanvasViewport.h"
#include "canvas/CellGeometry.h"
#include "canvas/MapEdit.h"

#include <QLine>
#include <QObject>
#include <QPoint>
#include <QVector>

namespace qev {

// The map and everything that belongs to it: the canvas `Picture1` whose drawing surface is
// the map image (32 W x 32 H pixels inside a one-pixel frame), the undo snapshot
// `PictureUndo`, the cell cursor `Shape1` (one cell or a range of cells), the drop shadow, the
// size shown in the window, the grid, the viewport that places the canvas and the preview of a
// change being prepared. Tools keep their own work pictures.
// The map image is written only here: every change the user can undo goes through BeginEdit,
// which takes the undo snapshot itself; a new map, an opened map, a size change and undo have
// their own calls and take none. The view and the settings panel listen to the signals.
class MapCanvas : public QObject
{
    Q_OBJECT

public:
    MapCanvas();

    // The map image, to read; it is written through BeginEdit and the calls below.
    const Surface& Picture1() const { return m_picture1; }
    // The undo snapshot, to read.
    const Surface& PictureUndo() const { return m_pictureUndo; }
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

    // Gives the map a size in cells (MinMapColumns..MaxMapColumns x MinMapRows..MaxMapRows):
    // the canvas (keeping what fits, the gained area white), the shadow, the size label, the
    // cursor back to (0, 0) and the viewport, even when the size is the one the map has.
    // Returns false, and changes nothing, for a size out of range.
    bool Resize(QSize cells);
    // The map's size in cells as last given by Resize or an opened map; empty before the
    // first. Undo, which brings back a picture of its own size, leaves it as it is.
    QSize SizeCells() const { return m_sizeCells; }

    // Starts a change of the map image that undo takes back: copies the map into the undo
    // snapshot and returns the edit to draw it through. Every edit of the map starts here. While
    // another edit is open, the new one joins it and takes no snapshot.
    [[nodiscard]] MapEdit BeginEdit();
    // The map as it is now becomes what undo brings back, without a change of its own (before
    // a sibling program makes a picture that will come back as a paste). Nothing happens
    // while an edit is open: that edit's snapshot stands.
    void KeepForUndo();
    // The picture becomes the whole map, at its size; the undo snapshot stays as it was.
    void LoadMap(const QImage& picture);
    // An opened map file: the picture becomes the map, which then takes the whole cells of the
    // picture's outer size (a picture that is no whole number of cells shows its top-left
    // part). A size out of range leaves the map at the picture's size, but is still the size
    // in cells that SizeCells gives and MapSized tells. The undo snapshot stays as it was.
    void OpenMap(const QImage& picture);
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
    // The map was given a size in cells (see SizeCells).
    void MapSized(QSize cells);
    void ShadowResized();
    // The canvas position in the viewport or a scroll bar changed.
    void ViewportChanged();
    // The preview changed within `rect` (map-image pixels).
    void PreviewChanged(const QRect& rect);

private:
    friend class MapEdit;
    void TakeUndoSnapshot();
    // Resizes the canvas to `cells`, which are in range.
    void ApplySize(QSize cells);

    Surface m_picture1;
    Surface m_pictureUndo;
    CanvasViewport m_viewport;
    void SetCursorRect(QPoint topLeft, QSize cells);

    QPoint m_cursor;
    QSize m_cursorCells{1, 1};
    QSize m_shadowSize;
    QString m_sizeLabel;
    QSize m_sizeCells;
    QVector<QLine> m_grid;
    int m_openEdits = 0;
    QImage m_preview;
    QPoint m_previewAt;
};

} // namespace qev
