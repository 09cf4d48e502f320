#pragma once

#include <QString>

namespace qev::family {

// This program's version; the install questions for its siblings name the major version.
inline constexpr int MajorVersion = 24;
inline constexpr int MinorVersion = 0;

// The main window's caption; the other programs of the family find the editor by it.
inline const QString Caption = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");
// The sibling that can start the editor to have a picture made for it.
inline const QString TorkaCaption = QStringLiteral("♪トゥルカ[Pellwick♪ミルタ]");
// The maker's home page, opened from the toolbar and from the install questions.
inline const QString HomePageAddress = QStringLiteral("https://pellwick.jp/");
// The manual, in the program folder.
inline const QString ManualFile = QStringLiteral("voltrek.htm");

} // namespace qev::family
