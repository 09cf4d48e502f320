#pragma once

#include "base/Surface.h"
#include "canvas/TileStepper.h"
#include "tools/SheetNames.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>

namespace qev {

class MapCanvas;

// The two sheets of the palette strip.
enum class PaletteSheet
{
    Page,  // the tile sheet page shown
    Tools, // the tool sheet beneath it
};

// The tile palette: the page of the tile sheet shown (`PictureA`, pages 0 to 3), the tool sheet
// beneath it (`PictureB`), the selected tile (`PaletteCol`, `PaletteRow`) with its marker
// `Shape2`, the holder `PictureImg1` with the selected tile's pixels, and the scroll value of
// the strip that shows both sheets. Selecting a tile places it at the map's cursor at once.
class Palette : public QObject, public TileStepper
{
    Q_OBJECT

public:
    // Size of the strip that holds both sheets: 6 x 28 cells.
    static constexpr QSize ContainerSize{192, 896};
    // Pages of the tile sheet, 0 to 3.
    static constexpr int PageCount = 4;

    Palette(MapCanvas& canvas, QString programFolder);

    // Loads page 0 and the tool sheet; the tool sheet stays below page 0's height for good.
    void LoadAtStart();

    const Surface& PictureA() const { return m_pictureA; }
    const Surface& PictureB() const { return m_pictureB; }
    const Surface& PictureImg1() const { return m_pictureImg1; }
    // Top of the tool sheet in the strip.
    int ToolSheetTop() const { return m_toolSheetTop; }

    int PalettePage() const { return m_page; }
    int PaletteCol() const { return m_col; }
    int PaletteRow() const { return m_row; }
    // Top-left of the selection marker Shape2 on the page, in pixels.
    QPoint MarkerPos() const { return m_marker; }
    // Top-left corners of the page's plain cells (one colour throughout, such as the ground),
    // which the view frames so that they do not look like gaps; none for a missing page.
    const QVector<QPoint>& PlainCells() const { return m_plainCells; }

    // A mouse press on the page at (x, y): selects the tile under it and places it.
    void SelectTile(QPoint at);
    // Places the held tile at the cursor, with undo snapshot, and moves the marker to the
    // selection.
    void ApplyTile();
    void ReselectTile() override;
    void SelectPreviousTile() override;
    void SelectNextTile() override;
    // Shows the next page (0, 1, 2, 3, 0, ...); the selection and the held tile stay.
    void NextPage();

    int ScrollValue() const { return m_scrollValue; }
    int ScrollMaximum() const { return m_scrollMaximum; }
    void SetScrollMaximum(int maximum);
    // The strip then shows its rows from `value` on (its top at -32 x value).
    void SetScrollValue(int value);

    // Sheet files that could not be read, each told once; empty when all were read.
    QStringList TakeProblems();

    QString PageFile(int page) const;
    QString ToolSheetFile() const;

    // The name of a cell (column, row) of the page shown or of the tool sheet, from the names
    // file beside the sheet's bitmap, read when a name of that sheet is first asked for.
    // Empty when the cell has no name, lies outside the sheet, or the sheet's bitmap could not
    // be read (its stand-in shows no cells).
    QString CellName(PaletteSheet sheet, QPoint cell) const;

signals:
    void PageChanged();
    void MarkerMoved();
    void ScrollChanged();
    // A sheet file could not be read (see TakeProblems).
    void SheetProblem();

private:
    // Shows the sheet's bitmap, or a blank stand-in of that size; false for the stand-in.
    bool LoadSheet(Surface& sheet, const QString& path, QSize standIn);
    void FindPlainCells();

    MapCanvas& m_canvas;
    QString m_programFolder;
    Surface m_pictureA;
    Surface m_pictureB;
    Surface m_pictureImg1;
    int m_toolSheetTop = 0;
    int m_page = 0;
    int m_col = 0;
    int m_row = 0;
    QPoint m_marker;
    int m_scrollValue = 0;
    int m_scrollMaximum = 0;
    QStringList m_problems;
    QSet<QString> m_reported;
    bool m_pageLoaded = false;
    QVector<QPoint> m_plainCells;
    bool m_toolsLoaded = false;
    mutable QHash<QString, SheetNames> m_names; // by sheet file, read on first use
};

// How the page button names the page shown: "ページ 1 / 4" for page 0 ... "ページ 4 / 4".
QString PageNumberText(int page);
// The page button's caption: the arrow to the next page over the page shown ("1/4").
QString PageButtonText(int page);

} // namespace qev
