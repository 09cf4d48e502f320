#pragma once

#include "platform/FileReplace.h"

#include <QString>

namespace qev {

// The file in the settings folder that remembers the printer chosen in the print dialog across
// runs: "qeprt" directly followed by the executable's name, so every program of the family
// that shares the folder keeps its own. It holds five lines ended by CR LF in UTF-8: the
// printer's name, then four empty lines.
class RememberedPrinter
{
public:
    RememberedPrinter(const QString& settingsFolder, const QString& executableName);

    const QString& Path() const { return m_path; }

    // The remembered name: the first field of the first line (up to a comma). Empty when the
    // file is missing, empty, unreadable, not text, or too large to be one.
    QString Read() const;
    // Creates or replaces the file with that name; a file that cannot be written is left as it
    // was.
    FileWriteResult Write(const QString& name) const;

private:
    QString m_path;
};

} // namespace qev
