#pragma once

#include <QString>
#include <QStringList>

namespace qev {

// The places the operating system gives the program. Paths have no trailing "/" except
// driveRoot, which is the folder the data root is looked up from and always ends with "/".
struct SystemFolders
{
    QString programFolder;  // folder of the executable; sheets, manual and siblings lie there
    QString driveRoot;      // the user's home folder followed by "/"
    QString appDataFolder;  // $XDG_CONFIG_HOME if it is an absolute path, else ~/.config
    QString desktopFolder;  // the user's desktop folder
    QString picturesFolder; // the user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures)
    QStringList executableSearchPath; // the folders of PATH, in order
    QString executableName;           // file name of the running executable without its extension

    // Reads them from the environment; programFolder and executableName from the running
    // executable.
    static SystemFolders FromEnvironment();
};

} // namespace qev
