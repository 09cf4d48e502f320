/*
 * Imports a picture file chosen by the user into the map at the canvas cursor. PNG files go
 * through the PNG reader and all other files through the general loader, and a file that cannot be
 * read raises a warning. A picture larger than a cell may be fitted to one cell, pasted at its own
 * size, or dropped.
 */
#include "tools/ImageImport.h"

#include "canvas/CellGeometry.h"
#include "canvas/MapCanvas.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "tools/CellFit.h"
#include "tools/PictureFolder.h"
#include "tools/PngFile.h"

namespace qev {

const QString ImageImport::PictureFilter =
    QStringLiteral("ピクチャ (*.bmp;*.jpg;*.png;*.gif;*.ico)|*.bmp;*.jpg;*.png;*.gif;*.ico");

ImageImport::ImageImport(Context context) : m_context(std::move(context)) {}

void ImageImport::ImportImage()
{
    const std::optional<QString> chosen = m_context.dialogs.OpenFile(
        OpenFileRequest{PictureFilter, OpenFileReadOnly, {}, m_context.folder.StartFolder()});
    // A cancelled dialog or an empty name ends the import before the folder is remembered.
    if (!chosen || chosen->isEmpty())
        return;
    m_context.folder.Remember(*chosen);
    if (!ReadPicture(*chosen))
        return;
    PaintPictureAtCursor();
    // The picture is not needed once it is painted (or declined): its memory goes now.
    m_picture.Release();
}

void ImageImport::PaintPictureAtCursor()
{
    MapCanvas& canvas = m_context.canvas;
    // The picture's pixels are painted straight from it: a large picture is not copied.
    const QRect picture(QPoint(0, 0), m_picture.Size());
    const QPoint cursor = canvas.CursorPos();
    // Only a picture larger than a cell on either side brings up the question; one of CellSize or
    // less is pasted at its own size.
    if (picture.width() > CellSize || picture.height() > CellSize) {
        const int workText = AskToFit();
        if (workText == AnswerCancel)
            return;
        if (workText == AnswerYes) {
            const QImage fitted =
                FitPicture(m_picture.Pixels(), picture, QSize(CellSize, CellSize));
            if (fitted.isNull())
                return;
            MapEdit edit = canvas.BeginEdit();
            edit.Map().PaintAt(fitted, cursor);
            return;
        }
    }
    MapEdit edit = canvas.BeginEdit();
    edit.Map().PaintAt(m_picture.Pixels(), QRect(cursor, picture.size()), picture);
}

bool ImageImport::ReadPicture(const QString& name)
{
    // Only the last four characters are compared, ignoring case, so "A.PNG" takes the PNG path
    // while "a.jpeg" goes to the general loader.
    if (name.right(4).toLower() == QStringLiteral(".png")) {
        const PngFileRead png = ReadPngFile(name, m_picture, m_context.decoding);
        if (png.failure == 0)
            return true;
        Warn(UnreadablePictureText(name, png.reason));
        return false;
    }
    const LoadedPicture loaded = LoadPictureFile(name, PictureUse::Drawn, m_context.decoding);
    if (!loaded.Ok()) {
        Warn(loaded.error);
        return false;
    }
    // The loader's 32-bit picture is taken as it is, without a copy.
    m_picture.SetPicture(loaded.picture);
    return true;
}

void ImageImport::Warn(const QString& why)
{
    qev::Warn(m_context.dialogs,
              m_context.caption + QStringLiteral(" では読み込めないファイルです\n\n") + why,
              m_context.caption);
}

int ImageImport::AskToFit()
{
    return AskOrCancel(m_context.dialogs,
                       QStringLiteral("画像サイズを縮小・拡大してマスに合わせて読み込みますか？"),
                       QStringLiteral("画像読込"), MessageIcon::Warning);
}

} // namespace qev
