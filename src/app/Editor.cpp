/*
 * Holds every editor model as a member and wires them together in the constructor, handing each
 * one references to the models, services and callbacks it uses. RunStartUp and RunExitSequence
 * alternate model steps with the main window's WindowLifecycle steps in a fixed order. At
 * construction only the program folder is known. The settings, desktop and data folders are filled
 * in by RunStartUp, after every member has been built. The command line given at construction
 * decides Torka mode and whether exit hands the map over.
 */
#include "app/Editor.h"

#include "app/AppInfo.h"
#include "app/CommandLine.h"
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

// Members are built in their declaration order in Editor.h, not in this list's order. That order
// builds each member after the ones it is handed, for example m_canvas before m_palette and
// m_fillCell before m_toolCells. The lambdas capture only this, so they read m_panels, m_canvas
// and m_folders when they run, not now. m_pictureFolder gets m_folders.settings while it is still
// empty.
Editor::Editor(Services& services, QString commandLine)
    : m_services(services),
      m_commandLine(std::move(commandLine)), m_folders{services.folders.programFolder, {}, {}, {}},
      m_palette(m_canvas, m_folders.program), m_fillCell(services.dialogs),
      m_pictureFolder(m_folders.settings,
                      {services.folders.picturesFolder, services.folders.driveRoot}),
      m_toolCells(
          {m_canvas, services.dialogs, m_stampFont, m_fillCell, family::Caption, m_pictureFolder}),
      m_toolSheet(m_canvas, m_palette, m_toolCells),
      m_keys({m_canvas, m_palette,
              [this] { PasteHandedPicture(m_canvas, m_folders.settings, m_services.dialogs); },
              [this] { return m_panels.AnyOpen(); }}),
      m_hook(services.keyChannel, services.dialogs,
             [this](int keyCode, int shiftState) {
                 // Other programs address one cell: a range the user selected ends first.
                 m_canvas.CollapseCursor();
                 m_keys.HandleKey(keyCode, shiftState);
             }),
      m_siblings(
          {m_canvas, services.launcher, services.dialogs, m_folders.program, family::Caption}),
      m_export({m_canvas, services.clipboard, services.dialogs, services.launcher, services.clock,
                m_folders.desktop, services.folders.executableSearchPath}),
      m_files({m_canvas, services.dialogs, m_folders.data,
               [this] { return m_panels.IsOpen(PanelId::File); },
               [this](bool shown) { m_panels.SetOpen(PanelId::File, shown); }})
{}

// Checks the stored command line on every call, so the answer never changes after construction.
bool Editor::TorkaMode() const
{
    return IsTorkaMode(m_commandLine);
}

// Fills in the settings folder, which is app data plus the last part of the program folder and is
// created when absent, then copies the desktop folder.
void Editor::PrepareFolders()
{
    m_folders.settings = PrepareSettingsFolder(m_services.folders.appDataFolder, m_folders.program);
    m_folders.desktop = m_services.folders.desktopFolder;
}

// Uses the drive root, or the folder named in its qepath.txt, and creates the data folder there
// when it is missing.
void Editor::PrepareDataFolder()
{
    m_folders.data = DataFolderFor(m_services.folders.driveRoot);
    EnsureDataFolder(m_folders.data);
}

void Editor::RunStartUp(WindowLifecycle& window)
{
    m_hook.HookWindow(family::Caption);
    PrepareFolders();
    // Every window carries its own title; the program as a whole needs none here.
    window.ShowVersionText(VersionText(family::MajorVersion, family::MinorVersion));
    window.CreatePreviewWindow();
    window.CreateFillCellDialog();
    window.LayOutCanvasArea();
    // The lambda is handed over without being called, so the sans-serif lookup runs only if
    // FillFontList calls it.
    m_stampFont.FillFontList(m_services.fontList.ScreenFontNames(), fonts::Gothic, [this] {
        return m_services.fontList.FamilyFor(QStringLiteral("sans-serif"));
    });
    m_palette.LoadAtStart();
    window.LayOutPaletteArea();
    window.PlacePanels();
    // The grid is laid out once for the largest canvas, 1024 by 768, before the map takes its
    // start size of 12 by 10 cells.
    m_canvas.LayOutGrid(GridCanvas);
    m_canvas.Resize(StartCells);
    PrepareDataFolder();
    window.ShowDataFolder(m_folders.data + u'/');
    if (TorkaMode())
        window.ShowTorkaBanner(QStringLiteral("[ ♪トゥルカに置く文字画像を作成 ]"));
}

void Editor::RunExitSequence(WindowLifecycle& window)
{
    m_hook.UnhookWindow();
    window.ClosePreviewWindow();
    window.CloseFillCellDialog();
    // Only a start with a command line hands the map over, and only then is the image taken from
    // Picture1.
    if (!m_commandLine.isEmpty())
        HandOffMap(m_canvas.Picture1().TakeImage(), m_folders.settings, TorkaMode(),
                   m_services.keyChannel, m_services.windowActivator, m_services.dialogs);
    // endProcess may be empty, and then nothing here ends the process.
    if (m_services.endProcess)
        m_services.endProcess();
}

} // namespace qev
