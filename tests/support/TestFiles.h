#pragma once

#include "platform/SystemFolders.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace qev::test {

// A private folder tree standing in for the user's home, configuration, desktop and program
// folders, removed when the test ends.
class TestFolders
{
public:
    TestFolders();

    QString Root() const { return m_dir.path(); }
    QString Home() const { return m_dir.path() + QStringLiteral("/home"); }
    SystemFolders Folders() const;
    // The settings folder the editor derives from these folders.
    QString Settings() const;

    // Writes a file (creating its folder) and returns its path.
    QString Write(const QString& relativePath, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

// While it lives, this process cannot make a file larger than `bytes`: a longer write fails as
// on a full disk (EFBIG), whatever the user's rights (root included).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    qint64 m_softBefore;
};

// A picture of the given size filled with one colour.
QImage Filled(QSize size, QColor colour);
// A picture whose every pixel has a colour of its own, made from its position (and a seed),
// so that any misplaced pixel shows.
QImage Patterned(QSize size, int seed = 0);
// Writes a sheet bitmap made of distinct 32 x 32 cells (see CellColour) and returns its path.
QString WriteSheet(const QString& path, int columns, int rows, int seed);
// The colour of cell (column, row) of a sheet written with that seed.
QRgb CellColour(int column, int row, int seed);

} // namespace qev::test
