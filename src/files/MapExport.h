#pragma once

#include <QString>

namespace qev {

class Clipboard;
class Clock;
class Dialogs;
class Launcher;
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
        const QString& desktopFolder; // known once start-up has found it
    };

    explicit MapExport(Context context);

    // Puts the map image on the clipboard as a picture.
    void Copy();
    // Writes the PNG file on the desktop; its path, or an empty text after a failure (which has
    // been told).
    QString SavePngToDesktop();
    void SavePngAndOpen();
    void SavePngAndPaint();

private:
    Context m_context;
};

} // namespace qev
