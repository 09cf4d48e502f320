/*
 * Checks RememberedPrinter, which keeps one printer name per program in a file named after that
 * program inside the settings folder. Write stores the name as the first of five CR LF ended lines
 * and reports success through Ok(). Read returns the text before the first comma on the first
 * line. It returns an empty string when the file is missing, unreadable, a folder, not UTF-8,
 * binary or very large.
 */
#include "print/RememberedPrinter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace qev;
using namespace qev::test;

class TestRememberedPrinter : public QObject
{
    Q_OBJECT

private slots:
    void PathJoinsTheExecutableName()
    {
        const RememberedPrinter file(QStringLiteral("/home/u/.config/bin"),
                                     QStringLiteral("qevoltrek"));
        // The file name is a fixed prefix followed by the program name, directly inside the given
        // folder.
        QCOMPARE(file.Path(), QStringLiteral("/home/u/.config/bin/qeprtqevoltrek"));
    }

    void WritesFiveLinesAndReadsTheNameBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << "Office_PDF"
                               << "Office_PDF";
        QTest::newRow("japanese") << "事務所のプリンタ"
                                  << "事務所のプリンタ";
        // Everything from the first comma on is dropped when reading.
        QTest::newRow("comma cuts it short") << "Laser,2F"
                                             << "Laser";
    }
    void WritesFiveLinesAndReadsTheNameBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, readBack);
        TestFolders folders;
        const RememberedPrinter file(folders.Settings(), QStringLiteral("qevoltrek"));
        QDir().mkpath(folders.Settings());
        // Writing twice checks that the second write replaces the whole file instead of appending.
        QVERIFY(file.Write(QStringLiteral("an older name")).Ok());
        QVERIFY(file.Write(name).Ok());
        QFile written(file.Path());
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The name is stored as UTF-8, so the Japanese row checks a non-ASCII round trip.
        QCOMPARE(written.readAll(), name.toUtf8() + "\r\n\r\n\r\n\r\n\r\n");
        QCOMPARE(file.Read(), readBack);
    }

    // Anything that was not written by the dialog reads as no remembered printer.
    void OddFilesCountAsMissing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::newRow("as written") << QByteArray("PDF\r\n\r\n\r\n\r\n\r\n") << "PDF";
        // Extra comma-separated fields on the first line are ignored.
        QTest::newRow("more fields") << QByteArray("PDF,x,y\r\n") << "PDF";
        QTest::newRow("no line end") << QByteArray("PDF") << "PDF";
        QTest::newRow("empty") << QByteArray() << "";
        // Only the first line counts, so a name on a later line is not found.
        QTest::newRow("empty first line") << QByteArray("\r\nPDF\r\n") << "";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << "";
        QTest::newRow("not utf-8") << QByteArray("PD\xff\xfe") << "";
        // A valid first line followed by 8 MiB of filler still reads as no name.
        QTest::newRow("huge") << QByteArray("PDF\r\n") + QByteArray(8 << 20, 'x') << "";
    }
    void OddFilesCountAsMissing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        TestFolders folders;
        folders.Write(QStringLiteral("home/.config/bin/qeprtqevoltrek"), content);
        QCOMPARE(RememberedPrinter(folders.Settings(), QStringLiteral("qevoltrek")).Read(), name);
    }

    void UnreadableOrMissingOrAFolder()
    {
        TestFolders folders;
        const RememberedPrinter file(folders.Settings(), QStringLiteral("qevoltrek"));
        QCOMPARE(file.Read(), QString());
        // A folder standing at the file's path can be neither read nor replaced by Write.
        QDir().mkpath(file.Path());
        QCOMPARE(file.Read(), QString());
        QVERIFY(!file.Write(QStringLiteral("PDF")).Ok());
        QDir().rmdir(file.Path());
        // The folder is removed first so the path is free for an unreadable file.
        QVERIFY(MakeUnreadableFile(file.Path()));
        QCOMPARE(file.Read(), QString());
    }

    void OtherProgramsKeepTheirOwnFile()
    {
        TestFolders folders;
        QDir().mkpath(folders.Settings());
        const RememberedPrinter ours(folders.Settings(), QStringLiteral("qevoltrek"));
        // A different program name gives a different file in the same folder, so the two writes do
        // not overwrite each other.
        const RememberedPrinter sibling(folders.Settings(), QStringLiteral("qenokuri"));
        QVERIFY(ours.Write(QStringLiteral("PDF")).Ok());
        QVERIFY(sibling.Write(QStringLiteral("Office_PDF")).Ok());
        QCOMPARE(ours.Read(), QStringLiteral("PDF"));
        QCOMPARE(sibling.Read(), QStringLiteral("Office_PDF"));
    }
};

QTEST_GUILESS_MAIN(TestRememberedPrinter)
#include "tst_rememberedprinter.moc"
