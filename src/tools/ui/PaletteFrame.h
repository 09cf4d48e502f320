#pragma once

#include <QWidget>

class QPushButton;
class QScrollBar;

namespace qev {

class KeyPresses;
class Palette;
class SheetStripView;
class ToolSheet;
struct PaletteLayout;

// `Picture3`: the palette frame on the left of the main window, holding the sheet strip, the
// page button `CommandANo` and the strip's scroll bar `VScrollImg`.
class PaletteFrame : public QWidget
{
    Q_OBJECT

public:
    PaletteFrame(Palette& palette, ToolSheet& toolSheet, const KeyPresses& keyPresses,
                 QWidget* parent = nullptr);

    // Places the frame and its parts as the layout says (window coordinates).
    void ApplyLayout(const PaletteLayout& layout);

    SheetStripView* Strip() const { return m_strip; }
    QPushButton* PageButton() const { return m_pageButton; }
    QScrollBar* ScrollBar() const { return m_scrollBar; }

signals:
    // The page button was pressed or the strip scrolled: the canvas takes the focus back.
    void FocusCanvasRequested();

private:
    void ShowPageNumber();

    Palette& m_palette;
    SheetStripView* m_strip;
    QPushButton* m_pageButton;
    QScrollBar* m_scrollBar;
};

} // namespace qev
