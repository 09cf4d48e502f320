#pragma once

#include <QWidget>

namespace qev {

// A hover highlight `ShapeCMask`: a rectangle drawn in mask mode over whatever lies beneath it
// (each pixel ANDed with 0x80FFFF, which tints it yellow). It takes no mouse input, so the image
// under it still gets its moves and clicks.
class HoverHighlight : public QWidget
{
public:
    explicit HoverHighlight(QWidget* parent = nullptr);

    // Covers the given rectangle of the parent and shows itself.
    void ShowOver(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qev
