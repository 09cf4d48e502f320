#pragma once

#include <QString>

namespace qev {

class Dialogs;
class MapCanvas;

// Puts a picture file into the map with its top-left at the cursor's cell: a BMP, JPEG, PNG,
// GIF or icon file chosen in the open-file dialog is read into the scratch picture (PNG files,
// known by the name's ending, through the PNG reader; the others through the picture loader)
// and painted at its own size, or, for a picture larger than a cell and the user's Yes,
// fitted into the cell.
class ImageImport
{
public:
    struct Context
    {
        MapCanvas& canvas;
        Dialogs& dialogs;
        QString caption; // the main window's caption: the warning's title and first words
    };

    explicit ImageImport(Context context);

    // A cancelled dialog, an unreadable non-PNG file or Cancel to the size question changes
    // nothing and says nothing; a PNG that cannot be read is told. The undo snapshot is taken
    // just before the picture is painted.
    void ImportImage();

    // The open-file dialog's one filter entry.
    static const QString PictureFilter;

private:
    // Reads the chosen file into the scratch picture; false when there is nothing to paint.
    bool ReadIntoScratch(const QString& name);
    // Asks whether a picture larger than a cell is fitted into it.
    int AskToFit();

    Context m_context;
};

} // namespace qev
