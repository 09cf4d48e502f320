#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace qev {

class KeyPresses;
class MapCanvas;

// The viewport `Picture4` with the canvas `Picture1` in it: paints the window-coloured
// background, the drop shadow `Label4`, the canvas's frame and map image, the dotted grid and
// the cell cursor `Shape1`, at the position the viewport model gives. A press of any button
// on the map places the cursor, and dragging with the left button held selects the rectangle
// of cells between the press and the pointer; a double-click with the left button asks for the
// held tile (unless a key was pressed between its two presses: then the second is a press of
// its own), over the whole range when it lands inside one; a double-click round the map
// selects the whole map. A drag held beyond the viewport's edge scrolls a larger map.
// The map is drawn pixel for pixel (nearest neighbour on high-density screens). The cell
// cursor shows that the keyboard works on the map; while other controls could hold the focus
// too (a panel is open), a ring round the canvas shows when the canvas holds it.
class ViewportView : public QWidget
{
    Q_OBJECT

public:
    ViewportView(MapCanvas& canvas, const KeyPresses& keyPresses, QWidget* parent = nullptr);

    // Top-left of the canvas's outer frame in this widget, in whole pixels.
    QPoint CanvasOrigin() const;
    // The part of the cell cursor (or range) that shows, in screen pixels.
    QRect CursorScreenRect() const;
    // Whether to ring the canvas while it has the keyboard focus.
    void SetFocusRingShown(bool shown);

signals:
    void CanvasDoubleClicked();
    // The pointer moved over the viewport or the canvas.
    void PointerMoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Map-image point under a widget position (may lie outside the map).
    QPoint MapPoint(QPoint widgetPos) const;
    bool OnMap(QPoint at) const;
    void ScrollTowardsDragPointer();
    void UpdateImageRect(const QRect& imageRect);

    MapCanvas& m_canvas;
    const KeyPresses& m_keyPresses;
    quint64 m_keysAtPress = 0;
    // Where a left-button press on the map began, while the button is held: dragging from
    // there selects a range of cells.
    std::optional<QPoint> m_dragAnchor;
    QRect m_rangeBeforePress;
    // While a drag holds the pointer beyond the viewport's edge, the map scrolls towards it a
    // cell at a time and the range follows.
    QTimer m_dragScroll;
    QPoint m_dragPointer;
    bool m_focusRingShown = false;
};

} // namespace qev
