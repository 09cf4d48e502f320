#include "app/Editor.h"

#include "app/CommandLine.h"
#include "app/StartupFolders.h"
#include "link/HandOff.h"
#include "link/ProgramFamily.h"
#include "platform/Services.h"

namespace qev {

Editor::Editor(Services& services, QString commandLine)
    : m_services(services),
      m_commandLine(std::move(commandLine)), m_folders{services.folders.programFolder, {}, {}, {}},
      m_palette(m_canvas, m_folders.program), m_toolSheet(m_canvas, m_palette),
      m_keys({m_canvas, m_palette, services.dialogs, m_folders.settings, family::Caption,
              [this] { return m_panelOpen && m_panelOpen(); }}),
      m_hook(services.keyChannel, services.dialogs,
             [this](int keyCode, int shiftState) { m_keys.HandleKey(keyCode, shiftState); }),
      m_siblings(
          {m_canvas, services.launcher, services.dialogs, m_folders.program, family::Caption})
{}

bool Editor::TorkaMode() const
{
    return IsTorkaMode(m_commandLine);
}

void Editor::HookWindow()
{
    m_hook.HookWindow(family::Caption);
}

void Editor::PrepareSettingsAndDesktopFolders()
{
    m_folders.settings = PrepareSettingsFolder(m_services.folders.appDataFolder, m_folders.program);
    m_folders.desktop = m_services.folders.desktopFolder;
}

void Editor::LoadPalette()
{
    m_palette.LoadAtStart();
}

bool Editor::PrepareDataFolder()
{
    m_folders.data = DataFolderFor(m_services.folders.driveRoot);
    return EnsureDataFolder(m_folders.data);
}

void Editor::RunExitSequence(const std::function<void()>& closeOtherWindows)
{
    m_hook.UnhookWindow();
    if (closeOtherWindows)
        closeOtherWindows();
    if (!m_commandLine.isEmpty())
        HandOffMap(m_canvas.Picture1().TakeImage(), m_folders.settings, TorkaMode(),
                   m_services.keyChannel, m_services.windowActivator);
    if (m_services.endProcess)
        m_services.endProcess();
}

} // namespace qev
