/*
 * Reads page 0 to 3 of the tile sheet and the tool sheet from the program folder into their
 * surfaces, and turns a sheet that cannot be read into a blank picture in its background colour.
 * It also copies the selected tile's pixels into a one-cell holder, which is painted at the map's
 * cursor. LoadAtStart must run first: it fixes the tool sheet's top at page 0's height, which
 * NextPage then gives to a page that cannot be read.
 */
#include "tools/Palette.h"

#include "base/Rounding.h"
#include "canvas/CellGeometry.h"
#include "canvas/MapCanvas.h"
#include "platform/PictureFile.h"
#include "tools/CellRule.h"

#include <algorithm>

namespace qev {

namespace {

// Stand-in sizes for sheets that cannot be read: a page of 16 rows and a tool sheet of 8, so
// that the palette keeps its shape and the tool cells keep their places.
constexpr QSize StandInPage{192, 16 * CellSize};
constexpr QSize StandInToolSheet{192, 8 * CellSize};

} // namespace

Palette::Palette(MapCanvas& canvas, QString programFolder)
    : m_canvas(canvas), m_programFolder(std::move(programFolder)),
      m_pictureA(colours::Blue, 0, Surface::Sizing::FollowsPicture),
      m_pictureB(colours::Blue, 0, Surface::Sizing::FollowsPicture),
      m_pictureImg1(colours::Black, 0, Surface::Sizing::Fixed, QSize(CellSize, CellSize))
{}

QString Palette::PageFile(int page) const
{
    return m_programFolder + QStringLiteral("/amapiconA%1.bmp").arg(page);
}

QString Palette::ToolSheetFile() const
{
    return m_programFolder + QStringLiteral("/amapiconB0.bmp");
}

// A path's error is added and SheetProblem emitted only on that path's first failure, because
// m_reported is never cleared, so cycling back to a missing page does not tell it again; the blank
// picture is still made every time.
bool Palette::LoadSheet(Surface& sheet, const QString& path, QSize standIn)
{
    // The sheets are the program's own files, shipped beside it: they are read in this
    // process, which also spares the start-up a decoding helper.
    const LoadedPicture loaded = LoadPictureFile(path, PictureUse::Drawn, Decoding::InProcess);
    if (loaded.Ok()) {
        sheet.SetPicture(loaded.picture);
        return true;
    }
    // Nothing to show: the sheet's background stands in for the missing bitmap.
    QImage blank(standIn, QImage::Format_RGB32);
    blank.fill(sheet.Background().ToRgb());
    sheet.SetPicture(blank);
    if (!m_reported.contains(path)) {
        m_reported.insert(path);
        m_problems.append(loaded.error);
        emit SheetProblem();
    }
    return false;
}

// Only whole cells are scanned, so a part-cell row or column at the edge never counts. A cell is
// plain when every pixel equals its top-left one, and the scan of a cell stops at the first pixel
// that differs.
void Palette::FindPlainCells()
{
    m_plainCells.clear();
    if (!m_pageLoaded)
        return;
    const QImage& page = m_pictureA.Pixels();
    for (int top = 0; top + CellSize <= m_pictureA.Height(); top += CellSize) {
        for (int left = 0; left + CellSize <= m_pictureA.Width(); left += CellSize) {
            const QRgb first = page.pixel(left, top);
            bool plain = true;
            for (int y = top; plain && y < top + CellSize; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
                for (int x = left; plain && x < left + CellSize; ++x)
                    plain = line[x] == first;
            }
            if (plain)
                m_plainCells.append(QPoint(left, top));
        }
    }
}

void Palette::LoadAtStart()
{
    m_page = 0;
    m_pageLoaded = LoadSheet(m_pictureA, PageFile(0), StandInPage);
    FindPlainCells();
    m_toolsLoaded = LoadSheet(m_pictureB, ToolSheetFile(), StandInToolSheet);
    m_toolSheetTop = m_pictureA.Height();
    emit PageChanged();
}

QString Palette::CellName(PaletteSheet sheet, QPoint cell) const
{
    const bool page = sheet == PaletteSheet::Page;
    if (!(page ? m_pageLoaded : m_toolsLoaded))
        return {};
    const Surface& bitmap = page ? m_pictureA : m_pictureB;
    const int columns = bitmap.Width() / CellSize;
    // Rows round up, so a part-cell bottom row still has names, while columns round down; with 6
    // columns, cell (2, 3) is name 3 x 6 + 2 = 20.
    const int rows = (bitmap.Height() + CellSize - 1) / CellSize;
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= columns || cell.y() >= rows)
        return {};
    const QString file = page ? PageFile(m_page) : ToolSheetFile();
    // The cache is keyed by the sheet's file, so each page's names file is read at most once, and
    // the page's file follows the page now shown.
    auto names = m_names.constFind(file);
    if (names == m_names.cend())
        names = m_names.insert(file, SheetNames::ForSheet(file));
    return names->Name(cell.y() * columns + cell.x());
}

QStringList Palette::TakeProblems()
{
    return std::exchange(m_problems, {});
}

void Palette::SelectTile(QPoint at)
{
    m_col = CellOf(at.x());
    m_row = CellOf(at.y());
    m_pictureImg1.PaintAt(m_pictureA.Pixels(), QRect(0, 0, CellSize, CellSize),
                          QRect(CellSize * m_col, CellSize * m_row, CellSize, CellSize));
    ApplyTile();
}

void Palette::ApplyTile()
{
    // Every cell of a selected range gets the tile.
    m_canvas.BeginEdit().PaintAtEach(m_pictureImg1.Pixels(), m_canvas.CursorCells());
    const QPoint marker(CellSize * m_col, CellSize * m_row);
    if (marker != m_marker) {
        m_marker = marker;
        emit MarkerMoved();
    }
}

void Palette::ReselectTile()
{
    // A point one pixel inside the selected cell gives back the same column and row; the pixels
    // are copied again from the page now shown, so after NextPage the tile may differ.
    SelectTile(QPoint(CellSize * m_col + 1, CellSize * m_row + 1));
}

void Palette::SelectPreviousTile()
{
    int col = m_col - 1;
    int row = m_row;
    if (col < 0) {
        // This moves to the previous row's last column, and from the top-left cell to the
        // bottom-right one: with a 192 x 512 page and 32-pixel cells, that is column 5 of row 15.
        col = RoundToInt(double(m_pictureA.Width()) / CellSize - 1);
        row = row - 1;
        if (row < 0)
            row = RoundToInt(double(m_pictureA.Height()) / CellSize - 1);
    }
    SelectTile(QPoint(CellSize * col + 1, CellSize * row + 1));
}

void Palette::SelectNextTile()
{
    int col = m_col + 1;
    int row = m_row;
    // Going past the last column moves to column 0 of the next row, and going past the last row
    // goes back to row 0.
    if (col > double(m_pictureA.Width()) / CellSize - 1) {
        col = 0;
        row = row + 1;
        if (row > double(m_pictureA.Height()) / CellSize - 1)
            row = 0;
    }
    SelectTile(QPoint(CellSize * col + 1, CellSize * row + 1));
}

void Palette::NextPage()
{
    m_page = m_page + 1 >= PageCount ? 0 : m_page + 1;
    // A missing page keeps page 0's height, so that it ends where the tool sheet begins.
    const QSize standIn =
        m_toolSheetTop > 0 ? QSize(StandInPage.width(), m_toolSheetTop) : StandInPage;
    m_pageLoaded = LoadSheet(m_pictureA, PageFile(m_page), standIn);
    FindPlainCells();
    emit PageChanged();
}

void Palette::SetScrollMaximum(int maximum)
{
    // ScrollChanged is emitted even when neither value changed.
    m_scrollMaximum = std::max(0, maximum);
    m_scrollValue = std::min(m_scrollValue, m_scrollMaximum);
    emit ScrollChanged();
}

void Palette::SetScrollValue(int value)
{
    m_scrollValue = std::clamp(value, 0, m_scrollMaximum);
    emit ScrollChanged();
}

QString PageNumberText(int page)
{
    return QStringLiteral("ページ %1 / %2").arg(page + 1).arg(Palette::PageCount);
}

QString PageButtonText(int page)
{
    return QStringLiteral("≫\n%1/%2").arg(page + 1).arg(Palette::PageCount);
}

} // namespace qev
