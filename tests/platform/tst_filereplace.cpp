#include "platform/FileReplace.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FileWriteResult WriteText(const QString& path, const QByteArray& text)
{
    return ReplaceFile(path, [&](QIODevice& file) {
        file.write(text);
        return QString();
    });
}

} // namespace

class TestFileReplace : public QObject
{
    Q_OBJECT

private slots:
    // A replaced file keeps its permissions; nothing but the file is left in the folder, also
    // when the writer itself gives up.
    void ReplacesInPlace()
    {
        TestFolders folders;
        const QString path = folders.Write(QStringLiteral("駅前"), "old");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(WriteText(path, "new").Ok());
        QCOMPARE(ReadAll(path), QByteArray("new"));
        QCOMPARE(QFile::permissions(path) & 0xF0FF, QFile::ReadOwner | QFile::WriteOwner);

        const FileWriteResult refused =
            ReplaceFile(path, [](QIODevice&) { return QStringLiteral("encoder failed"); });
        QCOMPARE(refused.failure, FileWriteResult::Failure::Other);
        QCOMPARE(refused.reason, QStringLiteral("encoder failed"));
        QCOMPARE(ReadAll(path), QByteArray("new"));
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("駅前")});
    }

    void FailuresAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failure");
        QTest::newRow("name too long")
            << QString(256, u'a') << int(FileWriteResult::Failure::NameTooLong);
        QTest::newRow("folder missing")
            << "none/map" << int(FileWriteResult::Failure::FolderMissing);
        QTest::newRow("a folder") << "sub" << int(FileWriteResult::Failure::IsFolder);
    }
    void FailuresAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(int, failure);
        TestFolders folders;
        QDir(folders.Root()).mkdir(QStringLiteral("sub"));
        QCOMPARE(int(WriteText(folders.Root() + u'/' + name, "x").failure), failure);
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void LeftoverNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        QTest::newRow("leftover") << ".qev-Ab12Cd34.part" << true;
        QTest::newRow("too short") << ".qev-Ab12Cd3.part" << false;
        QTest::newRow("not hidden") << "qev-Ab12Cd34.part" << false;
        QTest::newRow("other letters") << ".qev-Ab12Cd3_.part" << false;
        QTest::newRow("kanji") << ".qev-駅前駅前駅前駅前.part" << false;
        QTest::newRow("a map") << "地図.part" << false;
    }
    void LeftoverNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(IsWriteLeftoverName(name), leftover);
    }

    void MakesMissingFolders()
    {
        TestFolders folders;
        const QString nested = folders.Root() + QStringLiteral("/作業/デスクトップ");
        QVERIFY(MakeFolderPath(nested).Ok());
        QVERIFY(QFileInfo(nested).isDir());
        QVERIFY(MakeFolderPath(nested).Ok());
        folders.Write(QStringLiteral("file"), "x");
        QCOMPARE(MakeFolderPath(folders.Root() + QStringLiteral("/file/sub")).failure,
                 FileWriteResult::Failure::FolderMissing);
    }
};

QTEST_GUILESS_MAIN(TestFileReplace)
#include "tst_filereplace.moc"
