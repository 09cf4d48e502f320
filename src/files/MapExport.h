#pragma once

#include "platform/Launcher.h"

#include <QString>
#include <QStringList>

class QDateTime;

namespace qev {

class Clipboard;
class Clock;
class Dialogs;
class MapCanvas;

// Hands the map image to the world outside the editor: on the clipboard, or as a PNG file on
// the desktop named by the date and time, opened in the default picture application or in a
// paint program.
class MapExport
{
public:
    struct Context
    {
        MapCanvas& canvas;
        Clipboard& clipboard;
        Dialogs& dialogs;
        Launcher& launcher;
        Clock& clock;
        const QString& desktopFolder;     // known once start-up has found it
        QStringList executableSearchPath; // where paint programs are looked for
    };

    explicit MapExport(Context context);

    // Puts the map image on the clipboard as a picture.
    void Copy();
    // Writes the PNG file on the desktop, "2024年03月05日_14時07分09秒.png" for that moment,
    // replacing a file of that name; a missing desktop folder is created first. Its path, or an
    // empty text after a failure (which has been told with its reason).
    QString SavePngToDesktop();
    // Export, tell the file's name and then open it with the default application.
    void SavePngAndOpen();
    // Export, tell the file's name and then open it in the first paint program found (else
    // with the default application). For both, a program that cannot be started or reports a
    // failure is told, with where the file lies.
    void SavePngAndPaint();

    // The file name of an export at that moment, without folder.
    static QString PngFileName(const QDateTime& moment);

private:
    // Exports, and tells where with the given last line; the path, or empty after a failure.
    QString ExportAndTell(const QString& lastLine);
    // Tells that the exported file at `path` did not open, and why.
    LaunchFailed NotOpenedTeller(const QString& path);

    Context m_context;
};

} // namespace qev
