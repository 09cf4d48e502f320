#pragma once

#include <QString>

namespace qev {

class Dialogs;
class Launcher;
class MapCanvas;

// The other programs of the family that the editor starts, and the documents it opens: the
// manual, the maker's home page, the text-image maker ♪ノクリ and the icon maker ♪ザミエ, both
// started from the program folder with the argument "vtrek".
class Siblings
{
public:
    struct Context
    {
        MapCanvas& canvas;
        Launcher& launcher;
        Dialogs& dialogs;
        QString programFolder;
        QString caption; // title of the install questions
    };

    explicit Siblings(Context context);

    // Open the manual beside the program, or the home page, with the desktop's default
    // application; when that fails the user is told why and where the manual or page is, to
    // open it by other means.
    void OpenManual();
    void OpenHomePage();
    // Takes an undo snapshot first: the text image is meant to be pasted into the map.
    void StartTextImageSibling();
    void StartIconSibling();

    // The question shown when a sibling is missing, for its display name (♪ノクリ).
    static QString InstallQuestion(const QString& siblingName, int majorVersion);

private:
    void StartSibling(const QString& executable, const QString& siblingName);

    Context m_context;
};

} // namespace qev
