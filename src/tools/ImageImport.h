#pragma once

#include "base/Surface.h"
#include "platform/DecodeHelper.h"

#include <QString>

namespace qev {

class Dialogs;
class MapCanvas;
class PictureFolder;

// Puts a picture file into the map with its top-left at the cursor's cell: a BMP, JPEG, PNG,
// GIF or icon file chosen in the open-file dialog is read into the import's own picture (PNG files,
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
        QString caption;       // the main window's caption: the warning's title and first words
        PictureFolder& folder; // where the open-file dialog starts, and what it remembers
        Decoding decoding = Decoding::Helper; // where the picture is decoded
    };

    explicit ImageImport(Context context);

    // A cancelled dialog or Cancel to the size question changes nothing and says nothing; a
    // file that cannot be read is told, with the reason. The undo snapshot is taken just
    // before the picture is painted; that picture is emptied when the import is done.
    void ImportImage();

    // The open-file dialog's one filter entry.
    static const QString PictureFilter;

    // Whether a picture read is still held (never once an import has ended).
    bool HoldsPicture() const { return !m_picture.IsEmpty(); }

private:
    // Reads the chosen file into the import's own picture; false (told) when there is nothing to
    // paint.
    bool ReadPicture(const QString& name);
    // Paints that picture at the cursor, fitted into the cell if the user wants.
    void PaintPictureAtCursor();
    // The warning that the file cannot be read, and why.
    void Warn(const QString& why);
    // Asks whether a picture larger than a cell is fitted into it.
    int AskToFit();

    Context m_context;
    // The picture read, until it is painted or declined.
    Surface m_picture{colours::White, 1, Surface::Sizing::FollowsPicture};
};

} // namespace qev
