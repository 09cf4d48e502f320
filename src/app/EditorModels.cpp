/*
 * Builds each model of EditorModels with references to the services, the shared folders and the
 * other models it uses. Members are built in their declaration order in the header, and that order
 * puts each model after the ones it is given. The folders are held by reference, so values filled
 * in by start-up later are seen through them. The services and the folders must outlive the
 * models.
 */
#include "app/EditorModels.h"

#include "link/HandOff.h"
#include "link/ProgramFamily.h"
#include "platform/Services.h"

namespace qev {

EditorModels::EditorModels(Services& services, EditorFolders& folders)
    : palette(canvas, folders.program), fillCell(services.dialogs),
      pictureFolder(folders.settings,
                    {services.folders.picturesFolder, services.folders.driveRoot}),
      toolCells({canvas, services.dialogs, stampFont, fillCell, family::Caption, pictureFolder,
                 services.pictureDecoder}),
      toolSheet(canvas, palette, toolCells),
      keys({canvas, palette,
            [this, &services, &folders] {
                // folders.settings is read when the paste runs, not at construction, so the paste
                // gets the settings folder that start-up fills in afterwards.
                PasteHandedPicture(canvas, folders.settings, services.dialogs,
                                   services.pictureDecoder);
            },
            [this] { return panels.AnyOpen(); }}),
      hook(services.keyChannel, services.dialogs,
           [this](int keyCode, int shiftState) {
               // Other programs address one cell: a range the user selected ends first.
               canvas.CollapseCursor();
               keys.HandleKey(keyCode, shiftState);
           }),
      siblings({canvas, services.launcher, services.dialogs, folders.program, family::Caption}),
      exporter({canvas, services.clipboard, services.dialogs, services.launcher, services.clock,
                folders.desktop, services.folders.executableSearchPath}),
      files({canvas, services.dialogs, folders.data,
             [this] { return panels.IsOpen(PanelId::File); },
             [this](bool shown) { panels.SetOpen(PanelId::File, shown); }, services.pictureDecoder})
{}

} // namespace qev
