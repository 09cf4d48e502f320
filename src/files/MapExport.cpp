/*
 * Puts the map image on the clipboard, or saves it as a PNG named after the current time on the
 * desktop and can open it afterwards. SavePngToDesktop writes the file and returns its path, or
 * warns and returns an empty string. ExportAndTell adds the report box. The two opening variants
 * then hand the path to the launcher, and NotOpenedTeller builds the warning it runs if the launch
 * fails.
 */
#include "files/MapExport.h"

#include "canvas/MapCanvas.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Messages.h"
#include "platform/PaintProgram.h"
#include "platform/PictureFile.h"

namespace qev {

namespace {
const QString ExportTitle = QStringLiteral("png保存");
}

MapExport::MapExport(Context context) : m_context(std::move(context)) {}

void MapExport::Copy()
{
    // The notice appears only when PutPicture reports success; a failed copy is not reported.
    if (m_context.clipboard.PutPicture(m_context.canvas.Picture1().TakeImage()))
        m_context.dialogs.Notify(QStringLiteral("地図をクリップボードにコピーしました"));
}

QString MapExport::PngFileName(const QDateTime& moment)
{
    // The name goes down to the second only, so two exports within the same second get the same
    // path.
    return moment.toString(QStringLiteral("yyyy年MM月dd日_HH時mm分ss秒")) + QStringLiteral(".png");
}

QString MapExport::SavePngToDesktop()
{
    const QString& desktop = m_context.desktopFolder;
    const QString path = desktop + u'/' + PngFileName(m_context.clock.Now());
    // Many desktops have no desktop folder until something is put there; it is made where the
    // user's folder settings place it, as the desktop's own tools make it.
    FileWriteResult written = MakeFolderPath(desktop);
    // why stays empty only when both the folder and the file were written; the first failure fills
    // it and decides the warning.
    QString why;
    if (!written.Ok())
        why = QStringLiteral("デスクトップのフォルダ「%1」を作れませんでした（%2）。")
                  .arg(desktop, written.reason);
    else if (written = SavePngFile(m_context.canvas.Picture1().TakeImage(), path); !written.Ok())
        why = WriteFailureText(written, desktop);
    if (why.isEmpty())
        return path;
    Warn(m_context.dialogs, QStringLiteral("正しく保存できていない可能性があります\r\n") + why,
         ExportTitle, MessageIcon::Error);
    return {};
}

QString MapExport::ExportAndTell(const QString& lastLine)
{
    const QString path = SavePngToDesktop();
    // An empty path means SavePngToDesktop has already warned, so nothing more is told.
    if (path.isEmpty())
        return {};
    QString shortName = path;
    // The desktop prefix is stripped, so the box shows only the file name.
    shortName.remove(m_context.desktopFolder + u'/');
    Tell(m_context.dialogs,
         QStringList{QStringLiteral("デスクトップに"), shortName,
                     QStringLiteral("という名称で保存しました"), lastLine}
             .join(QStringLiteral("\r\n")),
         ExportTitle);
    return path;
}

void MapExport::SavePngAndOpen()
{
    // The viewer starts once the box has been closed.
    const QString path = ExportAndTell(QStringLiteral("既定のアプリで起動します"));
    if (!path.isEmpty())
        m_context.launcher.OpenDocument(path, NotOpenedTeller(path));
}

void MapExport::SavePngAndPaint()
{
    const QString path = ExportAndTell(QStringLiteral("ペイントで起動します"));
    if (path.isEmpty())
        return;
    // When no paint program is found on the search path, the picture opens in its default viewer
    // instead.
    const QString paint = FindPaintProgram(m_context.executableSearchPath);
    if (paint.isEmpty())
        m_context.launcher.OpenDocument(path, NotOpenedTeller(path));
    else
        m_context.launcher.StartProgram(paint, {path}, m_context.desktopFolder,
                                        NotOpenedTeller(path));
}

LaunchFailed MapExport::NotOpenedTeller(const QString& path)
{
    // The returned function captures this, so this object must outlive every call of it.
    return [this, path](const LaunchProblem& problem) {
        Warn(m_context.dialogs,
             QStringLiteral("保存した画像を開けませんでした。\r\n%1\r\n画像はここにあります：%2")
                 .arg(problem.why, path),
             ExportTitle);
    };
}

} // namespace qev
