/*
 * Checks how SheetNames reads the text file beside a sheet bitmap, one name per line, and how
 * NamesFileOf derives that file's path. Each row writes the file into a fresh TestFolders tree, or
 * leaves it out, then reads every index.
 */
#include "support/TestFiles.h"
#include "tools/SheetNames.h"

#include <QTest>

using namespace qev;
using namespace qev::test;

class TestSheetNames : public QObject
{
    Q_OBJECT

private slots:
    // The names file beside a sheet, as an editor or another tool may have written it.
    void ReadsOneNameALine_data()
    {
        QTest::addColumn<QByteArray>("file"); // "-" for no file at all
        QTest::addColumn<QStringList>("names");
        // Each list ends one index past the last line, so reading past the end must also give an
        // empty name.
        QTest::newRow("cell by cell, an empty line names nothing")
            << QByteArray("駅前\n公園\n\n郵便局\n")
            << QStringList{"駅前", "公園", "", "郵便局", ""};
        QTest::newRow("CRLF, blanks around, no final line end")
            << QByteArray("  駅前 \r\n公園\r\n郵便局") << QStringList{"駅前", "公園", "郵便局", ""};
        QTest::newRow("a byte-order mark is no part of the first name")
            << QByteArray("\xEF\xBB\xBF駅前\n公園\n") << QStringList{"駅前", "公園", ""};
        // Only the line that fails to decode is lost, and the lines after it keep their indices.
        QTest::newRow("a line that is not UTF-8 names nothing")
            << QByteArray("駅前\n\x83\x77\x83\x8B\n公園\n") << QStringList{"駅前", "", "公園"};
        QTest::newRow("a control character spoils only its line")
            << QByteArray("駅\t前\n公園\n") << QStringList{"", "公園", ""};
        // 200 letters come back as the first 80, and the next line is still read.
        QTest::newRow("overlong names are cut")
            << QByteArray(200, 'a') + "\n公園" << QStringList{QString(80, u'a'), "公園"};
        QTest::newRow("empty file") << QByteArray("") << QStringList{"", ""};
        QTest::newRow("no file") << QByteArray("-") << QStringList{"", ""};
    }
    void ReadsOneNameALine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        TestFolders folders;
        const QString sheet = folders.Root() + QStringLiteral("/bin/amapiconA0.bmp");
        if (file != "-")
            folders.Write(QStringLiteral("bin/amapiconA0.txt"), file);
        const SheetNames read = SheetNames::ForSheet(sheet);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(read.Name(i), names[i]);
        // A negative index gives an empty name rather than failing.
        QCOMPARE(read.Name(-1), QString());
    }

    void NamesFileLiesBesideTheBitmap()
    {
        QCOMPARE(NamesFileOf(QStringLiteral("/opt/地図/amapiconB0.bmp")),
                 QStringLiteral("/opt/地図/amapiconB0.txt"));
        // The suffix after the last dot of the file name becomes .txt, or .txt is added when there
        // is none. A dot in a folder name does not count.
        QCOMPARE(NamesFileOf(QStringLiteral("/opt/v1.2/amapicon")),
                 QStringLiteral("/opt/v1.2/amapicon.txt"));
    }
};

QTEST_MAIN(TestSheetNames)
#include "tst_sheetnames.moc"
