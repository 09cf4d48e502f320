/*
 * Exercises ReplaceFile, which writes a file through a caller's writer callback. The tests also
 * cover the failure kinds it reports, the naming rule for what an interrupted write leaves, and
 * MakeFolderPath. Each test builds its files in a TestFolders tree, runs a write, then lists the
 * folder with hidden files included, so any temporary file left behind makes the comparison fail.
 * The writer returns an empty QString to accept the write and any text to refuse it, and that text
 * comes back as the result's reason.
 */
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
    // An unreadable or missing file reads as an empty array, which the leftover tests use to mean
    // no file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FileWriteResult WriteText(const QString& path, const QByteArray& text)
{
    // The writer writes the whole text and accepts, so any failure reported here comes from
    // ReplaceFile itself, not from the writer.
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
        // Narrowed to owner read and write, so the check below can tell whether the replacement
        // kept these permissions.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(WriteText(path, "new").Ok());
        QCOMPARE(ReadAll(path), QByteArray("new"));
        QCOMPARE(QFile::permissions(path) & 0xF0FF, QFile::ReadOwner | QFile::WriteOwner);

        // A writer that returns text refuses the write: the result must be Other with that text as
        // its reason, the old content must stay, and no temporary file may remain in the folder.
        const FileWriteResult refused =
            ReplaceFile(path, [](QIODevice&) { return QStringLiteral("encoder failed"); });
        QCOMPARE(refused.failure, FileWriteResult::Failure::Other);
        QCOMPARE(refused.reason, QStringLiteral("encoder failed"));
        QCOMPARE(ReadAll(path), QByteArray("new"));
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("駅前")});
    }

    // A file made read-only is not replaced behind its permissions, whoever writes (root too):
    // it stays as it was, and the failure says why.
    void AReadOnlyFileIsLeftAlone()
    {
        TestFolders folders;
        const QString path = folders.Write(QStringLiteral("公園"), "old");
        // Read-only for everyone; a process running as root could still open the file for writing,
        // so the refusal has to come from the permissions themselves.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const FileWriteResult result = WriteText(path, "new");
        QCOMPARE(result.failure, FileWriteResult::Failure::FileReadOnly);
        QCOMPARE(ReadAll(path), QByteArray("old"));
        // WriteFailureText turns the result into a message; only its wording for this failure kind
        // is checked.
        QVERIFY(WriteFailureText(result, folders.Root()).contains(QStringLiteral("読み取り専用")));
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("公園")});
    }

    void FailuresAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failure");
        // 256 characters, one more than the 255 that common file systems allow in a single name.
        QTest::newRow("name too long")
            << QString(256, u'a') << int(FileWriteResult::Failure::NameTooLong);
        // The folder none does not exist, so none/map has no parent to write into.
        QTest::newRow("folder missing")
            << "none/map" << int(FileWriteResult::Failure::FolderMissing);
        // The test makes sub as a folder before writing, so this path names a folder.
        QTest::newRow("a folder") << "sub" << int(FileWriteResult::Failure::IsFolder);
    }
    void FailuresAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(int, failure);
        TestFolders folders;
        // Made for every row; only the folder row writes to it.
        QDir(folders.Root()).mkdir(QStringLiteral("sub"));
        QCOMPARE(int(WriteText(folders.Root() + u'/' + name, "x").failure), failure);
        // A failed write must leave no file, not even a hidden one; sub is not listed because only
        // files are.
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // What a killed write left is settled by the next write to the folder (and by every
    // reading of the maps' folder): a complete temporary file whose file is missing takes its
    // name, since it is the only copy; everything else goes, and nothing leaves the folder.
    void LeftoversAreSettledByTheNextWrite_data()
    {
        QTest::addColumn<QByteArray>("part");   // the temporary file's content, none if empty
        QTest::addColumn<QByteArray>("record"); // the name it was about to take, none if empty
        QTest::addColumn<QByteArray>("file");   // what 駅前 holds before, none if empty
        QTest::addColumn<QByteArray>("after");  // what 駅前 holds after, none if empty
        // The name record holds the target's name as UTF-8 bytes.
        const QByteArray name = QStringLiteral("駅前").toUtf8();
        // A complete part and its record with no target file: the part is the only copy, so the
        // next write renames it into place.
        QTest::newRow("rename cut off, the file missing")
            << QByteArray("new") << name << QByteArray() << QByteArray("new");
        // The target still holds its old content, so the part is dropped and the old file stays.
        QTest::newRow("rename not reached")
            << QByteArray("new") << name << QByteArray("old") << QByteArray("old");
        // A part with no record has no name to take, so it is removed.
        QTest::newRow("write cut off")
            << QByteArray("half") << QByteArray() << QByteArray() << QByteArray();
        // A record with no part: the rename already happened, so only the record goes and the file
        // stays.
        QTest::newRow("record of a finished write")
            << QByteArray() << name << QByteArray("new") << QByteArray("new");
        // A record naming a path outside the folder must not move the part there; both leftovers
        // go and nothing appears in the parent.
        QTest::newRow("record leaving the folder")
            << QByteArray("new") << QByteArray("../駅前") << QByteArray() << QByteArray();
        // A record naming a path inside a subfolder is handled the same way: sub must stay empty.
        QTest::newRow("record naming a folder path")
            << QByteArray("new") << QByteArray("sub/駅前") << QByteArray() << QByteArray();
    }
    void LeftoversAreSettledByTheNextWrite()
    {
        QFETCH(QByteArray, part);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, after);
        TestFolders folders;
        const QString folder = QStringLiteral("maps");
        // mkpath makes maps and maps/sub in one call; sub is the target of the folder-path row.
        QDir(folders.Root()).mkpath(folder + QStringLiteral("/sub"));
        // Both leftovers share one stem, as a single interrupted write would leave them.
        if (!part.isEmpty())
            folders.Write(folder + QStringLiteral("/.qev-Ab12Cd34.part"), part);
        if (!record.isEmpty())
            folders.Write(folder + QStringLiteral("/.qev-Ab12Cd34.name"), record);
        const QString map = folders.Root() + u'/' + folder + QStringLiteral("/駅前");
        if (!file.isEmpty())
            folders.Write(folder + QStringLiteral("/駅前"), file);

        // Writing a different file, 郵便局, is what must settle the leftovers; its own success is
        // checked first.
        QVERIFY(WriteText(folders.Root() + u'/' + folder + QStringLiteral("/郵便局"), "x").Ok());
        QStringList expected{QStringLiteral("郵便局")};
        if (!after.isEmpty())
            expected.append(QStringLiteral("駅前"));
        QCOMPARE(QDir(folders.Root() + u'/' + folder).entryList(QDir::Files | QDir::Hidden),
                 expected);
        QCOMPARE(ReadAll(map), after);
        // Nothing may escape into the root or into sub, whatever the record named.
        QCOMPARE(QDir(folders.Root()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(folders.Root() + u'/' + folder + QStringLiteral("/sub"))
                     .entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void LeftoverNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        // Only the .part and .name endings are accepted after a dot, qev- and an eight-character
        // stem like Ab12Cd34; a shorter stem, an underscore, kanji, another ending or a missing
        // dot each reject the name.
        QTest::newRow("leftover") << ".qev-Ab12Cd34.part" << true;
        QTest::newRow("its name record") << ".qev-Ab12Cd34.name" << true;
        QTest::newRow("other ending") << ".qev-Ab12Cd34.tmp" << false;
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
        // Making a path that already exists succeeds as well.
        QVERIFY(MakeFolderPath(nested).Ok());
        folders.Write(QStringLiteral("file"), "x");
        // A plain file standing where a folder is needed is reported as FolderMissing, the same
        // kind as a missing parent.
        QCOMPARE(MakeFolderPath(folders.Root() + QStringLiteral("/file/sub")).failure,
                 FileWriteResult::Failure::FolderMissing);
    }
};

QTEST_GUILESS_MAIN(TestFileReplace)
#include "tst_filereplace.moc"
