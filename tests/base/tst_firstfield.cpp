/*
 * Checks FirstFieldOf, which decodes file bytes as UTF-8 and returns the first comma-separated
 * field of the first line, with leading blanks skipped and surrounding quotes removed.
 */
#include "base/FirstField.h"

#include <QTest>

using namespace qev;

class TestFirstField : public QObject
{
    Q_OBJECT

private slots:
    void FirstField_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << QByteArray("/data/maps/\n") << "/data/maps/";
        QTest::newRow("leading blanks") << QByteArray("   /data/\r\n") << "/data/";
        QTest::newRow("comma ends it") << QByteArray("/data/,other,stuff") << "/data/";
        QTest::newRow("quoted") << QByteArray("\"/data/my, maps/\",x") << "/data/my, maps/";
        // A quote that is never closed still ends at the line break.
        QTest::newRow("quote not closed") << QByteArray("\"/data/\nnext") << "/data/";
        QTest::newRow("second line ignored") << QByteArray("/a/\n/b/") << "/a/";
        QTest::newRow("utf-8") << QByteArray("/地図/\n") << QStringLiteral("/地図/");
        QTest::newRow("empty file") << QByteArray() << "";
        // Control bytes, a NUL among them, or bytes that are not valid UTF-8 give an empty field
        // rather than the part before them.
        QTest::newRow("binary") << QByteArray("\x01\x02\x00/x", 5) << "";
        QTest::newRow("invalid utf-8") << QByteArray("/d\xff\xfe/") << "";
        // 4097 bytes: the 4096th byte, the b, is kept, and the c after it is dropped.
        QTest::newRow("only the first 4096 bytes count")
            << QByteArray(4095, 'a') + "bc" << QString(4095, u'a') + u'b';
    }
    void FirstField()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, field);
        QCOMPARE(FirstFieldOf(content), field);
    }
};

QTEST_GUILESS_MAIN(TestFirstField)
#include "tst_firstfield.moc"
