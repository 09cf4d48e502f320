#pragma once

#include <QRect>

namespace qev {

// The main window's fixed measures, in pixels.
namespace layout {
inline constexpr QSize WindowInner{798, 573};
inline constexpr int CanvasBarsTop = 64; // VScroll1's top
inline constexpr int ViewportLeft = 232;
inline constexpr int ViewportTop = 72;
inline constexpr int ScrollBarThickness = 17; // width of VScroll1, height of HScroll1
inline constexpr int ToolbarImageSize = 48;
inline constexpr int BottomRowLeft = 8; // left of the first bottom-row image
inline constexpr QPoint PaletteFrameTopLeft{8, 72};
inline constexpr int PaletteBarWidth = 24;
inline constexpr int PageButtonHeight = 49;
inline constexpr int VersionBarHeight = 64;
inline constexpr QPoint SettingsPanelPos{416, 64};
inline constexpr QPoint FilePanelPos{0, 0};
} // namespace layout

// Positions that start-up computes from the window's inner size.
struct MainLayout
{
    QRect vScroll1;   // canvas vertical bar, along the right edge
    QRect hScroll1;   // canvas horizontal bar, along the bottom edge
    QRect viewport;   // Picture4, reaching both bars
    int bottomRowTop; // top of the lower toolbar row: as far from the bottom as from the left
};

// Lays the main window out for an inner size, with the scroll bars' thickness and the
// bottom row's image height and left edge.
MainLayout LayOutMainWindow(QSize inner, int scrollBarThickness = layout::ScrollBarThickness,
                            int bottomImageHeight = layout::ToolbarImageSize,
                            int bottomRowLeft = layout::BottomRowLeft);

} // namespace qev
