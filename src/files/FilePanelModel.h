#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace qev {

class Dialogs;
struct FileWriteResult;
class MapCanvas;

// What the file panel `PictureM(0)` does: saving the map image as a BMP file, opening a
// picture file into the canvas and deleting files, all in the data folder and by the name in
// the name field `TextAlb`. The panel is in save or open mode by the caption of its action
// button `Command1(0)`. The widgets show this model and hand their events to it; every box goes
// through Dialogs.
class FilePanelModel : public QObject
{
    Q_OBJECT

public:
    struct Context
    {
        MapCanvas& canvas;
        Dialogs& dialogs;
        const QString& dataFolder; // known once start-up has found it
        // Whether the panel is shown, and showing or hiding it.
        std::function<bool()> isShown;
        std::function<void(bool shown)> setShown;
    };

    explicit FilePanelModel(Context context);

    // Captions of the title bar `LabelVVer(2)` ("　保存" or "　開く") and of the action button.
    QString TitleCaption() const { return m_titleCaption; }
    QString ActionCaption() const { return m_actionCaption; }
    // The text of the name field; the field hands every edit back through SetTextAlb.
    QString TextAlb() const { return m_textAlb; }
    void SetTextAlb(const QString& text);
    // The names the file list `FileAlb` shows: the normal files of the data folder.
    const QStringList& FileAlb() const { return m_fileAlb; }
    // Reads the data folder again.
    void RefreshFileList();

    // Shows the panel for toolbar image 9 (save mode) or 10 (open mode); another index keeps
    // the mode. The list is read again and the name field takes the focus.
    void ShowFilePanel(int toolbarIndex);

    // Events of the panel's controls.
    void ClickFileList(const QString& name);
    void KeyInTextAlb(int keyCode);
    // Button 0 saves or opens by the mode and closes the panel (not with an empty name);
    // button 1 deletes the named file after asking.
    void ClickCommand1(int index);

    // Saves the map image under the cleaned name, asking before it replaces a file. A failed
    // write is told and changes nothing. Only while the panel is shown.
    void SaveMapFile();
    // Opens the named picture into the canvas and sets the size fields from its size. A missing
    // or unreadable file is told and changes nothing. Only while the panel is shown.
    void LoadMapFile();

signals:
    void CaptionsChanged();
    void TextAlbChanged();
    void FileListChanged();
    // The name field should take the focus (which selects its text).
    void FocusTextAlbRequested();
    void FocusCanvasRequested();

private:
    void RunAction();
    void DeleteMapFile();
    bool Ask(const QString& text, const QString& title);
    void Warn(const QString& text, const QString& title);
    QString SaveFailureText(const QString& name, const FileWriteResult& result) const;

    Context m_context;
    QString m_titleCaption = QStringLiteral("　開く");
    QString m_actionCaption = QStringLiteral("開く");
    QString m_textAlb;
    QStringList m_fileAlb;
};

} // namespace qev
