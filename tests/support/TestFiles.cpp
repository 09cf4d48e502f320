/*
 * Gives tests a temporary folder tree laid out as home, configuration, desktop and program
 * folders, and a scoped cap on file size. It also makes a path whose reading fails, and generated
 * pictures whose pixels or 32 x 32 cells take a colour computed from their position and a seed, so
 * a test can recompute what any pixel should be. TestFolders derives every path from its
 * QTemporaryDir.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace qev::test {

TestFolders::TestFolders()
{
    QDir root(m_dir.path());
    // Pictures is not among these, so picturesFolder names a folder that doesn't exist at first.
    for (const char* folder : {"home", "home/.config", "home/Desktop", "bin"})
        root.mkpath(QString::fromLatin1(folder));
}

SystemFolders TestFolders::Folders() const
{
    SystemFolders folders;
    folders.programFolder = m_dir.path() + QStringLiteral("/bin");
    // driveRoot alone ends in a slash.
    folders.driveRoot = Home() + u'/';
    folders.appDataFolder = Home() + QStringLiteral("/.config");
    folders.desktopFolder = Home() + QStringLiteral("/Desktop");
    folders.picturesFolder = Home() + QStringLiteral("/Pictures");
    folders.executableName = QStringLiteral("qevoltrek");
    return folders;
}

QString TestFolders::Settings() const
{
    return Home() + QStringLiteral("/.config/bin");
}

QString TestFolders::Write(const QString& relativePath, const QByteArray& bytes) const
{
    // The path is relative to the root, not to Home, e.g. "home/.config/x".
    const QString path = m_dir.path() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // When the file can't be opened nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is changed, so the destructor can put this value back.
    m_oldLimit = qint64(limit.rlim_cur);
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_oldLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
}

bool MakeUnreadableFile(const QString& path)
{
    // The memory of the reading process at address 0 is never mapped: reading it fails.
    QFile::remove(path);
    return ::symlink("/proc/self/mem", QFile::encodeName(path).constData()) == 0;
}

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage Patterned(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(
                x, y,
                qRgb((x * 7 + seed) & 0xFF, (y * 5 + seed * 3) & 0xFF, (x + y + seed) & 0xFF));
    }
    return image;
}

QRgb CellColour(int column, int row, int seed)
{
    // Green depends only on the row and blue only on the seed: seed 1, cell (2, 3) gives red 97,
    // green 30, blue 80.
    return qRgb((column * 40 + seed * 17) & 0xFF, (row * 9 + 3) & 0xFF, (seed * 60 + 20) & 0xFF);
}

QString WriteSheet(const QString& path, int columns, int rows, int seed)
{
    QImage sheet(columns * 32, rows * 32, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x)
                    sheet.setPixel(c * 32 + x, r * 32 + y, CellColour(c, r, seed));
            }
        }
    }
    // The folder is made first, so a sheet can be written into a folder that doesn't exist yet.
    QDir().mkpath(QFileInfo(path).path());
    sheet.save(path, "BMP");
    return path;
}

} // namespace qev::test
