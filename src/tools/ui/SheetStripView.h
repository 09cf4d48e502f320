#pragma once

#include <QWidget>

namespace qev {

class Palette;
class ToolSheet;

// `PictureImg`: the strip that shows the tile page `PictureA` with the selection marker
// `Shape2`, and the tool sheet `PictureB` beneath it, scrolled by the palette's value in whole
// cells. A press of any button on the page selects and places a tile; on the tool sheet it
// runs the cell. The second press of a double-click on the same cell does nothing, so a
// double-click places once and undo can take it back; a quick second click on another cell,
// or after a key was pressed (click a tile, Right, click it again), is a click of its own.
class SheetStripView : public QWidget
{
    Q_OBJECT

public:
    SheetStripView(Palette& palette, ToolSheet& toolSheet, QWidget* parent = nullptr);

    // Point in the strip's own coordinates (the container) under a widget position.
    QPoint ContainerPoint(QPoint widgetPos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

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

    Palette& m_palette;
    Target m_pressed;
    quint64 m_keysAtPress = 0;
    ToolSheet& m_toolSheet;
};

} // namespace qev
