// Cell canvases and the sheet they are collected into.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace sheets {

constexpr int kCell = 32;   // cell edge in pixels
constexpr int kColumns = 6; // cells per sheet row

using DrawFn = std::function<void(QPainter&)>;

// An opaque 32x32 tile: the ground colour, then `draw` with antialiasing on.
QImage makeTile(const QColor& ground, const DrawFn& draw);

// A 32x32 overlay cell on the key colour. `draw` paints on transparency with
// antialiasing; afterwards every pixel becomes either fully opaque (its own
// colour, never blended with the key) or exactly the key colour. Blends
// between the symbol's own colours stay, so the inside looks smooth while the
// outer edge is hard and leaves no fringe when laid over a tile.
QImage makeOverlay(const DrawFn& draw);

// The cell turned clockwise by quarterTurns * 90 degrees (pixel exact).
QImage turned(const QImage& cell, int quarterTurns);

// The cell mirrored left to right.
QImage mirrored(const QImage& cell);

// A sheet of kColumns x rows cells that is filled cell by cell.
class Sheet
{
public:
    Sheet(QString fileName, QString title, int rows, QColor blank);

    // Places a cell at index (row * kColumns + column) with its short name, which the editor
    // shows over the cell and the manual lists beside the sheet's picture.
    void put(int index, const QImage& cell, const QString& name);
    // Places a cell at the next free index.
    void add(const QImage& cell, const QString& name);
    // Moves the next free index to the start of the next row unless already there.
    void newRow();
    // Moves the next free index to `index`.
    void moveTo(int index) { next_ = index; }
    // Makes the layout show each cell's index before its name (the tool sheet's cells are
    // known by their index).
    void numberCells() { numbered_ = true; }

    int rows() const { return rows_; }
    const QString& fileName() const { return fileName_; }
    const QString& title() const { return title_; }
    const QImage& image() const { return image_; }
    // Name of the cell at `index`; empty for a cell that holds nothing.
    const QString& name(int index) const { return names_.at(static_cast<size_t>(index)); }
    // The names file beside the bitmap: amapiconA0.bmp -> amapiconA0.txt.
    QString namesFileName() const;

    // Writes the sheet as a 24-bit BMP into `folder` and its names file beside it: UTF-8,
    // one line per cell in index order, an empty line for a cell without a name.
    bool save(const QString& folder) const;
    // The layout as a Markdown table: one line per row, names per column.
    QString layoutMarkdown() const;

private:
    QString fileName_;
    QString title_;
    int rows_;
    QImage image_;
    std::vector<QString> names_;
    int next_ = 0;
    bool numbered_ = false;
};

} // namespace sheets
