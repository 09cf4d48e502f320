#pragma once

#include <QWidget>

#include <optional>

namespace qev {

class KeyPresses;
class Palette;
class ToolSheet;

// `PictureImg`: the strip that shows the tile page `PictureA` with the selection marker
// `Shape2`, and the tool sheet `PictureB` beneath it, scrolled by the palette's value in whole
// cells. A press of any button on the page selects and places a tile; on the tool sheet it
// runs the cell. The second press of a double-click on the same cell does nothing, so a
// double-click places once and undo can take it back; a quick second click on another cell,
// or after a key was pressed (click a tile, Right, click it again), is a click of its own.
// The cell under the pointer gives its name as the tooltip and as the strip's accessible
// name (whose change Qt announces), so that a screen reader hears what the pointer is over.
class SheetStripView : public QWidget
{
    Q_OBJECT

public:
    SheetStripView(Palette& palette, ToolSheet& toolSheet, const KeyPresses& keyPresses,
                   QWidget* parent = nullptr);

    // The accessible name while the pointer is over no named cell.
    static constexpr const char16_t* StripName = u"パレット";

    // Point in the strip's own coordinates (the container) under a widget position.
    QPoint ContainerPoint(QPoint widgetPos) const;
    // Name of the cell under a widget position; empty for an unnamed cell or none.
    QString CellNameAt(QPoint widgetPos) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // What a press at a widget position falls on: a point and cell of the page or of the
    // tool sheet, in that sheet's pixels, or nothing.
    struct Target
    {
        enum Sheet
        {
            None,
            Page,
            ToolSheet
        } sheet = None;
        QPoint point;
        QPoint cell;
    };
    Target TargetAt(QPoint widgetPos) const;
    void Press(const Target& target);
    // The pointer is at a widget position (and a screen position): names the cell there, and
    // changes a tooltip already shown to the new cell's name.
    void Hover(QPoint widgetPos, QPoint globalPos);
    // The cells moved under a pointer that stayed (page change, scrolling).
    void HoverWherePointerIs();
    // Shows the name as the tooltip at a screen position, or hides the tooltip for no name.
    void ShowTip(const QString& name, QPoint globalPos);

    Palette& m_palette;
    Target m_pressed;
    ToolSheet& m_toolSheet;
    const KeyPresses& m_keyPresses;
    quint64 m_keysAtPress = 0;
    std::optional<QPoint> m_pointer; // where the pointer is over the strip; none when away
};

} // namespace qev
