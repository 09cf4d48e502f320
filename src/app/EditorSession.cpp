/*
 * Runs the editor's start-up and exit steps over the models named in its Context, calling the
 * WindowLifecycle steps in between. Start-up writes the settings, desktop and data folders into
 * the shared EditorFolders, where anything holding a reference sees them from then on.
 * FinishStartUp comes last, once every control is placed. Exit unhooks the key channel, closes the
 * other windows, hands the map over when a command line was given, and ends the process.
 */
#include "app/EditorSession.h"

#include "app/AppInfo.h"
#include "app/CommandLine.h"
#include "app/EditorModels.h"
#include "app/MainWindow.h"
#include "app/StartupFolders.h"
#include "link/HandOff.h"
#include "link/ProgramFamily.h"
#include "platform/Services.h"
#include "platform/TextFont.h"

namespace qev {

namespace {
// The canvas size at which the grid is laid out: the largest map, so the lines cover any map.
constexpr QSize GridCanvas{1024, 768};
// The size of the map at start, in cells.
constexpr QSize StartCells{12, 10};
} // namespace

// Context holds only references, so every object it names must outlive the session.
EditorSession::EditorSession(Context context, QString commandLine)
    : m_context(context), m_commandLine(std::move(commandLine))
{}

bool EditorSession::TorkaMode() const
{
    return IsTorkaMode(m_commandLine);
}

void EditorSession::PrepareFolders()
{
    const SystemFolders& system = m_context.services.folders;
    // The settings folder is named after the program folder's last part: a program folder
    // "/opt/qe" gives app data plus "/qe".
    m_context.folders.settings = PrepareSettingsFolder(system.appDataFolder, system.programFolder);
    m_context.folders.desktop = system.desktopFolder;
}

void EditorSession::PrepareDataFolder()
{
    // Finds the data folder, which follows qepath.txt when that file names an existing path, then
    // creates it if absent.
    m_context.folders.data = DataFolderFor(m_context.services.folders.driveRoot);
    EnsureDataFolder(m_context.folders.data);
}

void EditorSession::RunStartUp(WindowLifecycle& window)
{
    m_context.hook.HookWindow(family::Caption);
    PrepareFolders();
    // Every window carries its own title; the program as a whole needs none here.
    window.ShowVersionText(VersionText(family::MajorVersion, family::MinorVersion));
    window.CreatePreviewWindow();
    window.CreateFillCellDialog();
    window.LayOutCanvasArea();
    const FontList& fontList = m_context.services.fontList;
    // fontList refers to the services' font list, so the lambda reads it only if FillFontList
    // calls it.
    m_context.stampFont.FillFontList(fontList.ScreenFontNames(), fonts::Gothic, [&fontList] {
        return fontList.FamilyFor(QStringLiteral("sans-serif"));
    });
    m_context.palette.LoadAtStart();
    window.LayOutPaletteArea();
    window.PlacePanels();
    m_context.canvas.LayOutGrid(GridCanvas);
    m_context.canvas.Resize(StartCells);
    PrepareDataFolder();
    window.ShowDataFolder(m_context.folders.data + u'/');
    // The banner appears only when the command line is exactly "torka".
    if (TorkaMode())
        window.ShowTorkaBanner(QStringLiteral("[ ♪トゥルカに置く文字画像を作成 ]"));
    window.FinishStartUp();
}

void EditorSession::RunExitSequence(WindowLifecycle& window)
{
    Services& services = m_context.services;
    m_context.hook.UnhookWindow();
    window.ClosePreviewWindow();
    window.CloseFillCellDialog();
    // An empty command line means the user started the program, and then nothing is handed over.
    if (!m_commandLine.isEmpty())
        HandOffMap(m_context.canvas.Picture1().TakeImage(), m_context.folders.settings, TorkaMode(),
                   services.keyChannel, services.windowActivator, services.dialogs);
    // endProcess may be empty, and then the process keeps running after this returns.
    if (services.endProcess)
        services.endProcess();
}

} // namespace qev
