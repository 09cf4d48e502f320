/*
 * Checks how the editor picks and creates its folders at start-up: SettingsFolderFor appends the
 * program folder's last name to the look-up folder, PrepareSettingsFolder also creates the result,
 * DataFolderFor reads qepath.txt from the home folder to choose where 地図_Data goes, and
 * EnsureDataFolder creates that folder and reports failure. The last test pins down the file
 * predicates the other checks rely on. Tests that touch the disk work only under the Root() and
 * Home() of a TestFolders object of their own.
 */
#include "app/StartupFolders.h"
#include "platform/FileTests.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace qev;
using namespace qev::test;

class TestStartupFolders : public QObject
{
    Q_OBJECT

private slots:
    // Worked row: "/opt/Apps/Guide" ends in "Guide", so the settings folder is
    // "/home/u/.config/Guide", with the name's case kept.
    void SettingsFolderTakesTheProgramFolderName_data()
    {
        QTest::addColumn<QString>("appData");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("settings");
        QTest::newRow("usual") << "/home/u/.config"
                               << "/opt/Apps/Guide"
                               << "/home/u/.config/Guide";
        QTest::newRow("build folder") << "/x/.config"
                                      << "/work/build/bin"
                                      << "/x/.config/bin";
        // The root folder has an empty last name, so only the separating slash is appended.
        QTest::newRow("program at the root") << "/x/.config"
                                             << "/"
                                             << "/x/.config/";
        // An empty look-up folder still gets the slash, so the result lands at the file system
        // root.
        QTest::newRow("no look-up result") << ""
                                           << "/opt/guide"
                                           << "/guide";
    }
    void SettingsFolderTakesTheProgramFolderName()
    {
        QFETCH(QString, appData);
        QFETCH(QString, program);
        QFETCH(QString, settings);
        QCOMPARE(SettingsFolderFor(appData, program), settings);
    }

    void PrepareCreatesTheSettingsFolder()
    {
        TestFolders folders;
        const QString appData = folders.Root() + QStringLiteral("/fresh/.config"); // missing too
        // Neither fresh nor .config exists yet, so creation has to make every absent parent, not
        // only the last folder.
        const QString settings = PrepareSettingsFolder(appData, QStringLiteral("/opt/guide"));
        QCOMPARE(settings, appData + QStringLiteral("/guide"));
        QVERIFY(FolderExists(settings));
        // A file in its place is left alone.
        folders.Write(QStringLiteral("cfg/guide"), "x");
        PrepareSettingsFolder(folders.Root() + QStringLiteral("/cfg"),
                              QStringLiteral("/opt/guide"));
        // isFile() being true shows the file was neither removed nor replaced by a folder of that
        // name.
        QVERIFY(QFileInfo(folders.Root() + QStringLiteral("/cfg/guide")).isFile());
    }

    void DataFolderFromQepath_data()
    {
        QTest::addColumn<QByteArray>("qepath"); // null: no file
        QTest::addColumn<QString>("dataRoot");  // "<home>" and "<root>" stand for the folders
        // A QByteArray() row is null and writes no qepath.txt; QByteArray("") in the "empty" row
        // is empty but not null, so it writes a zero-length file.
        QTest::newRow("no qepath.txt") << QByteArray() << "<home>/";
        QTest::newRow("existing folder") << QByteArray("<root>/maps/") << "<root>/maps/";
        // Only the first, quoted field names the folder; the text after the comma is not part of
        // the path.
        QTest::newRow("quoted with more fields")
            << QByteArray("\"<root>/maps/\",9") << "<root>/maps/";
        // With no trailing slash the name is appended directly, so the expected folder is
        // "<root>/maps地図_Data", a sibling of maps rather than a child.
        QTest::newRow("without trailing slash") << QByteArray("<root>/maps") << "<root>/maps";
        QTest::newRow("missing folder") << QByteArray("<root>/nowhere/") << "<home>/";
        QTest::newRow("empty") << QByteArray("") << "<home>/";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n", 8) << "<home>/";
        // A relative path is taken from the home folder: "sub/" becomes "<home>/sub/", which
        // exists because the test creates it.
        QTest::newRow("relative to home") << QByteArray("sub/") << "<home>/sub/";
    }
    void DataFolderFromQepath()
    {
        QFETCH(QByteArray, qepath);
        QFETCH(QString, dataRoot);
        TestFolders folders;
        QDir().mkpath(folders.Root() + QStringLiteral("/maps"));
        QDir().mkpath(folders.Home() + QStringLiteral("/sub"));
        if (!qepath.isNull()) {
            // The temporary root is known only now, so the <root> marker is swapped in, as UTF-8,
            // before the file is written.
            qepath.replace("<root>", folders.Root().toUtf8());
            folders.Write(QStringLiteral("home/qepath.txt"), qepath);
        }
        dataRoot.replace(QStringLiteral("<root>"), folders.Root())
            .replace(QStringLiteral("<home>"), folders.Home());
        // Home is passed with a trailing slash, and the result must equal plain concatenation of
        // the expected root and 地図_Data.
        const QString data = DataFolderFor(folders.Home() + u'/');
        QCOMPARE(data, dataRoot + QStringLiteral("地図_Data"));
        QVERIFY(EnsureDataFolder(data));
        QVERIFY(FolderExists(data));
    }

    void UnreadableQepathFallsBackToHome()
    {
        TestFolders folders;
        // The file must still count as a normal file, so the fall-back comes from the failed read
        // and not from absence.
        QVERIFY(MakeUnreadableFile(folders.Home() + QStringLiteral("/qepath.txt")));
        QVERIFY(NormalFileExists(folders.Home() + QStringLiteral("/qepath.txt")));
        QCOMPARE(DataFolderFor(folders.Home() + u'/'),
                 folders.Home() + QStringLiteral("/地図_Data"));
    }

    void DataFolderThatCannotBeCreated()
    {
        // On Linux no folder can be made under /proc, so creation fails and false is returned.
        QVERIFY(!EnsureDataFolder(QStringLiteral("/proc/地図_Data")));
        TestFolders folders;
        // A file where the folder should be: nothing is created, and the caller hears of it.
        const QString data = folders.Write(QStringLiteral("home/地図_Data"), "x");
        QVERIFY(!EnsureDataFolder(data));
        QVERIFY(QFileInfo(data).isFile());
    }

    void HiddenNamesAreNoNormalFiles()
    {
        TestFolders folders;
        const QString visible = folders.Write(QStringLiteral("a/map"), "x");
        const QString hidden = folders.Write(QStringLiteral("a/.map"), "x");
        QVERIFY(NormalFileExists(visible));
        // A leading dot makes the file hidden: NormalFileExists rejects it while AnythingExists
        // still sees it.
        QVERIFY(!NormalFileExists(hidden));
        QVERIFY(AnythingExists(hidden));
        QVERIFY(!NormalFileExists(folders.Root() + QStringLiteral("/a")));
        QVERIFY(FolderExists(folders.Root() + QStringLiteral("/a")));
        QVERIFY(!FolderExists(visible));
        // Neither an empty path nor a path naming nothing reports as existing.
        QVERIFY(!AnythingExists(QString()));
        QVERIFY(!AnythingExists(QStringLiteral("/\x01")));
    }
};

QTEST_GUILESS_MAIN(TestStartupFolders)
#include "tst_startupfolders.moc"
