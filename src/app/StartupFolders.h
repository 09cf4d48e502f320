#pragma once

#include <QString>

namespace qev {

// The settings folder: the application-data folder followed by the last component of the
// program folder, with its separator ("/home/u/.config" and "/opt/guide" give
// "/home/u/.config/guide"). Sibling programs compute the same folder.
QString SettingsFolderFor(const QString& appDataFolder, const QString& programFolder);

// Computes the settings folder and creates it (and a missing application-data folder) when
// nothing exists there; a folder that cannot be created is left for later writes to report.
QString PrepareSettingsFolder(const QString& appDataFolder, const QString& programFolder);

// The data folder: the data root immediately followed by "地図_Data". The data root is the
// first field of "qepath.txt" in the drive root when that file exists and names something that
// exists (a relative path counts from the drive root), else the drive root itself.
QString DataFolderFor(const QString& driveRoot);

// Creates the data folder when nothing exists at its path; false when it is still missing.
bool EnsureDataFolder(const QString& dataFolder);

} // namespace qev
