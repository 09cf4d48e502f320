#pragma once

#include "platform/DecodeHelper.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace qev {

class Dialogs;
struct FileWriteResult;
class MapCanvas;

// What the file panel does: saving the map image as a BMP file, opening a picture file into the
// canvas and deleting files, all in the data folder and by the name in its name field. The
// panel is shown in save or open mode; the mode gives the captions of its title bar and of its
// action button. The widgets show this model and call its intents; every box goes through
// Dialogs.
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
        Decoding decoding = Decoding::Helper; // where opened maps are decoded
    };

    enum class Mode
    {
        Save,
        Open
    };

    explicit FilePanelModel(Context context);

    // The mode the panel was last shown in; open before the first showing.
    Mode CurrentMode() const { return m_mode; }
    // Captions of the panel's title bar ("　保存" or "　開く") and of the action button,
    // by the mode.
    QString TitleCaption() const;
    QString ActionCaption() const;
    // The text of the name field; the field hands every edit back through SetName.
    QString Name() const { return m_name; }
    void SetName(const QString& text);
    // The names the panel's file list shows: the normal files of the data folder.
    const QStringList& FileNames() const { return m_fileNames; }
    // Reads the data folder again.
    void RefreshFileList();

    // Shows the panel in `mode`. The list is read again and the name field takes the focus.
    void Show(Mode mode);

    // A name picked from the list goes into the name field, which takes the focus.
    void PickFile(const QString& name);
    // A name chosen in the list with a double-click or Enter: in open mode the map is opened
    // (as the action button would); in save mode it is only picked.
    void ChooseFile(const QString& name);

    // The panel's intents; none does anything with an empty name field. Save and Open carry
    // out SaveMapFile or LoadMapFile, then close the panel whatever came of it (a refused
    // overwrite, a missing file) and read the list again. Delete removes the named file after
    // asking and leaves the panel open.
    void Save();
    void Open();
    void Delete();

    // Saves the map image under the cleaned name, asking before it replaces a file. A failed
    // write is told and changes nothing. Only while the panel is shown.
    void SaveMapFile();
    // Opens the named picture into the canvas, which takes its size in cells. A missing
    // or unreadable file is told and changes nothing. Only while the panel is shown.
    void LoadMapFile();

signals:
    void CaptionsChanged();
    void NameChanged();
    void FileListChanged();
    // The name field should take the focus (which selects its text).
    void FocusNameRequested();
    void FocusCanvasRequested();

private:
    // Runs a save or an open of a non-empty name, then closes the panel.
    void RunAndClose(void (FilePanelModel::*fileAction)());
    QString SaveFailureText(const QString& name, const FileWriteResult& result) const;

    Context m_context;
    Mode m_mode = Mode::Open;
    QString m_name;
    QStringList m_fileNames;
};

} // namespace qev
