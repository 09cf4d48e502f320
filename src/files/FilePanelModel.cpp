#include "files/FilePanelModel.h"

#include "canvas/MapCanvas.h"
#include "files/MapFileName.h"
#include "platform/FileTests.h"
#include "platform/FolderFiles.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"

namespace qev {

namespace {
const QString SaveTitle = QStringLiteral("保存");
const QString OpenTitle = QStringLiteral("開く");
} // namespace

FilePanelModel::FilePanelModel(Context context) : m_context(std::move(context)) {}

void FilePanelModel::SetName(const QString& text)
{
    if (text == m_name)
        return;
    m_name = text;
    emit NameChanged();
}

void FilePanelModel::RefreshFileList()
{
    // What a save killed part-way left is hidden from the list and goes here.
    RemoveWriteLeftovers(m_context.dataFolder);
    m_fileNames = ListNormalFiles(m_context.dataFolder);
    emit FileListChanged();
}

QString FilePanelModel::ActionCaption() const
{
    return m_mode == Mode::Save ? SaveTitle : OpenTitle;
}

QString FilePanelModel::TitleCaption() const
{
    return u'\u3000' + ActionCaption();
}

void FilePanelModel::Show(Mode mode)
{
    m_mode = mode;
    emit CaptionsChanged();
    RefreshFileList();
    m_context.setShown(true);
    emit FocusNameRequested();
}

void FilePanelModel::PickFile(const QString& name)
{
    SetName(name);
    emit FocusNameRequested();
}

void FilePanelModel::ChooseFile(const QString& name)
{
    PickFile(name);
    if (m_mode == Mode::Open)
        Open();
}

void FilePanelModel::Save()
{
    RunAndClose(&FilePanelModel::SaveMapFile);
}

void FilePanelModel::Open()
{
    RunAndClose(&FilePanelModel::LoadMapFile);
}

void FilePanelModel::RunAndClose(void (FilePanelModel::*fileAction)())
{
    if (m_name.isEmpty())
        return;
    (this->*fileAction)();
    // Whatever came of it (a refused overwrite, a missing file), the panel closes.
    m_context.setShown(false);
    emit FocusCanvasRequested();
    RefreshFileList();
}

void FilePanelModel::SaveMapFile()
{
    if (!m_context.isShown())
        return;
    SetName(CleanMapFileName(m_name));
    const QString name = m_name;
    const std::optional<QString> path = FileInFolder(m_context.dataFolder, name);
    if (!path) {
        Warn(m_context.dialogs,
             QStringLiteral("「%1」という名前では保存できません。\r\n別の名前を入力してください。")
                 .arg(name),
             SaveTitle);
        return;
    }
    if (NormalFileExists(*path) &&
        !Ask(m_context.dialogs, name + QStringLiteral(" は既に存在します。上書き保存しますか？"),
             SaveTitle, AnswerYes, MessageIcon::Warning))
        return;

    // The file holds the map as the canvas shows it. The size fields agree with it whenever
    // the size rule has applied them; when they do not (being edited, out of range, or after
    // an undo brought back a map of another size) they are no reason to crop or pad the map.
    const QImage map = m_context.canvas.Picture1().TakeImage();
    const FileWriteResult written = SavePictureFile(map, *path);
    if (!written.Ok())
        Warn(m_context.dialogs, SaveFailureText(name, written), SaveTitle);
    else
        m_context.dialogs.Notify(QStringLiteral("「%1」に保存しました").arg(name));
}

QString FilePanelModel::SaveFailureText(const QString& name, const FileWriteResult& result) const
{
    // A name too long for the file system is the name's fault, not the folder's; the name
    // itself is left out, as it would stretch the box across the screen.
    if (result.failure == FileWriteResult::Failure::NameTooLong)
        return QStringLiteral("地図を保存できませんでした。\r\n") +
               WriteFailureText(result, m_context.dataFolder);
    return QStringLiteral("地図を「%1」に保存できませんでした。\r\n").arg(name) +
           WriteFailureText(result, m_context.dataFolder);
}

void FilePanelModel::LoadMapFile()
{
    if (!m_context.isShown())
        return;
    const std::optional<QString> path = FileInFolder(m_context.dataFolder, m_name);
    if (!path || !NormalFileExists(*path)) {
        Warn(m_context.dialogs, QStringLiteral("ファイルがありません"), OpenTitle);
        return;
    }
    // Read first: a file that is no picture leaves the map and the size fields as they were.
    const LoadedPicture loaded = LoadPictureFile(*path, PictureUse::Map, m_context.decoding);
    if (!loaded.Ok()) {
        Warn(m_context.dialogs, loaded.error, OpenTitle);
        return;
    }
    m_context.canvas.OpenMap(loaded.picture);
}

void FilePanelModel::Delete()
{
    const QString name = m_name;
    const std::optional<QString> path = FileInFolder(m_context.dataFolder, name);
    if (!path || !NormalFileExists(*path))
        return;
    // Deleting cannot be undone: Enter keeps the file.
    if (!Ask(m_context.dialogs, name + QStringLiteral(" を削除しますか？"), QStringLiteral("削除"),
             AnswerNo, MessageIcon::Warning))
        return;
    // Failures are not told: the list shows what is left.
    RemoveFile(*path);
    const std::optional<QString> companion =
        FileInFolder(m_context.dataFolder, name + QStringLiteral(".files"));
    if (companion && FolderExists(*companion))
        RemoveNormalFilesIn(*companion);
    RefreshFileList();
}

} // namespace qev
