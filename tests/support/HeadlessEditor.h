#pragma once

// The editor's models and its start-up and exit sequences, built as the program builds them,
// without a window.

#include "app/EditorModels.h"
#include "app/EditorSession.h"
#include "platform/Services.h"

namespace qev::test {

struct HeadlessEditor
{
    explicit HeadlessEditor(Services& services, const QString& commandLine = {})
        : folders{services.folders.programFolder, {}, {}, {}}, models(services, folders),
          session({services, folders, models.hook, models.stampFont, models.palette, models.canvas},
                  commandLine)
    {}

    EditorFolders folders;
    EditorModels models;
    EditorSession session;
};

} // namespace qev::test
