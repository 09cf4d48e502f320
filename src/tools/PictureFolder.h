#pragma once

#include <QString>
#include <QStringList>

namespace qev {

// Where the picture-import dialog starts: the folder the user last picked a picture from, kept
// in the settings folder across runs ("qepicdir", one line of UTF-8 ended by CR LF), else the
// first of the fallback folders that exists (the desktop's pictures folder, then home).
class PictureFolder
{
public:
    // The settings folder is read when needed: it is prepared after the tools are made.
    PictureFolder(const QString& settingsFolder, QStringList fallbacks);
    PictureFolder(QString&& settingsFolder, QStringList fallbacks) = delete;

    QString StartFolder() const;
    // Keeps the folder of a picked file for the next dialog, in this run and the next ones.
    // A settings folder that cannot be written only costs the memory across runs.
    void Remember(const QString& pickedFile);

private:
    QString FilePath() const;

    const QString& m_settingsFolder;
    QStringList m_fallbacks;
    QString m_remembered; // picked in this run; empty before the first pick
};

} // namespace qev
