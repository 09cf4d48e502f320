/*
 * Checks ChannelFolder and ChannelNameFor. ChannelFolder finds the per-user channel folder under
 * XDG_RUNTIME_DIR and, when passed true, creates it; ChannelNameFor names a channel from a title.
 * Each test gets a fresh private runtime folder in init. ModeOf reads permission bits with lstat,
 * so a symbolic link is judged as itself rather than its target. The tests pin a created folder at
 * mode 0700 and owned by the caller, the fallback to a per-uid folder under /tmp, and refusal
 * without repair of a folder that is open, a link, a plain file or another user's.
 */
#include "platform/ChannelFolder.h"
#include "support/KeyChannelTesting.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace qev;
using namespace qev::test;

namespace {

mode_t ModeOf(const QString& path)
{
    struct stat info
    {};
    // Returns 0 when the path cannot be examined; the 07777 mask keeps the permission, setuid,
    // setgid and sticky bits and drops the file type.
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

} // namespace

class TestChannelFolder : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_runtime = std::make_unique<PrivateRuntimeFolder>(); }
    void cleanup() { m_runtime.reset(); }

    void CreatesAPrivateFolderInTheRuntimeFolder()
    {
        // With false it only looks up, so a missing folder gives no value and is left uncreated.
        QVERIFY(!ChannelFolder(false)); // missing, and not made without being asked
        QVERIFY(!QFileInfo::exists(m_runtime->ChannelFolderPath()));

        const std::optional<QString> folder = ChannelFolder(true);
        QCOMPARE(folder, m_runtime->ChannelFolderPath());
        QCOMPARE(ModeOf(*folder), mode_t(0700));
        QCOMPARE(QFileInfo(*folder).ownerId(), uint(getuid()));
        // Once the folder exists, later calls with either argument return the same path.
        QCOMPARE(ChannelFolder(false), folder);
        QCOMPARE(ChannelFolder(true), folder);
    }

    void FallsBackToTmpWithoutAnAbsoluteRuntimeFolder_data()
    {
        QTest::addColumn<QByteArray>("runtime");
        QTest::newRow("relative") << QByteArray("run/user");
        QTest::newRow("empty") << QByteArray("");
    }
    void FallsBackToTmpWithoutAnAbsoluteRuntimeFolder()
    {
        QFETCH(QByteArray, runtime);
        // A relative or empty XDG_RUNTIME_DIR is not used, and the folder falls back to a per-uid
        // name under /tmp.
        qputenv("XDG_RUNTIME_DIR", runtime);
        const QString expected = QStringLiteral("/tmp/pellwick-%1").arg(getuid());
        const bool existed = QFileInfo::exists(expected);
        const std::optional<QString> folder = ChannelFolder(true);
        // A fallback folder this test created is removed again; one that already existed and fails
        // the checks makes the test skip rather than fail.
        if (!existed && folder)
            rmdir(QFile::encodeName(expected).constData()); // leave /tmp as it was
        if (existed && !folder)
            QSKIP("the shared fallback folder exists on this machine and is not private");
        QCOMPARE(folder, expected);
        // The relative path itself must not have been created.
        QVERIFY(runtime.isEmpty() || !QFileInfo::exists(QString::fromUtf8(runtime)));
    }

    void MissingRuntimeFolderGivesNoChannel()
    {
        // A runtime path that does not exist is neither created nor replaced by the /tmp fallback,
        // so there is no channel at all.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->Path() + QStringLiteral("/gone")));
        QVERIFY(!ChannelFolder(true));
        QVERIFY(!QFileInfo::exists(m_runtime->Path() + QStringLiteral("/gone")));
    }

    void RefusesAnUnsafeFolderAndLeavesItAsItIs_data()
    {
        QTest::addColumn<UnsafeFolder>("kind");
        QTest::addColumn<int>("mode");
        QTest::newRow("open to all") << UnsafeFolder::Mode << 0755;
        QTest::newRow("readable by the group") << UnsafeFolder::Mode << 0740;
        // Any group or other bit, even search alone (0701) or write alone (0702), makes the folder
        // unsafe.
        QTest::newRow("searchable by others") << UnsafeFolder::Mode << 0701;
        QTest::newRow("writable by others") << UnsafeFolder::Mode << 0702;
        QTest::newRow("a link to a private folder") << UnsafeFolder::Link << 0;
        QTest::newRow("a plain file") << UnsafeFolder::PlainFile << 0;
        QTest::newRow("owned by another user") << UnsafeFolder::OtherOwner << 0;
    }
    void RefusesAnUnsafeFolderAndLeavesItAsItIs()
    {
        QFETCH(UnsafeFolder, kind);
        QFETCH(int, mode);
        // Giving a folder to another user needs root, so runs without root skip this row.
        if (kind == UnsafeFolder::OtherOwner && getuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(ChannelFolder(true));
        QVERIFY(MakeChannelFolderUnsafe(*m_runtime, kind, mode_t(mode)));
        const mode_t before = ModeOf(m_runtime->ChannelFolderPath());

        // The folder is refused for lookup and creation alike, and its mode stays as the unsafe
        // helper set it.
        QVERIFY(!ChannelFolder(false));
        QVERIFY(!ChannelFolder(true));
        QCOMPARE(ModeOf(m_runtime->ChannelFolderPath()), before); // refused, not repaired
    }

    void NameIsTheStartOfTheSha256OfTheUtf8Title_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        // The name is 32 hex digits, the first 16 bytes of the SHA-256 of the title's UTF-8 bytes;
        // an empty title still gets a name.
        QTest::newRow("ascii") << "abc"
                               << "ba7816bf8f01cfea414140de5dae2223";
        QTest::newRow("empty") << ""
                               << "e3b0c44298fc1c149afbf4c8996fb924";
        QTest::newRow("japanese") << QStringLiteral("♪ソルテア[Pellwick♪ミルタ]")
                                  << "af6d1a1984f3f4f07b667d5e2baec4ad";
    }
    void NameIsTheStartOfTheSha256OfTheUtf8Title()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(ChannelNameFor(title), name);
    }

private:
    std::unique_ptr<PrivateRuntimeFolder> m_runtime;
};

QTEST_GUILESS_MAIN(TestChannelFolder)
#include "tst_channelfolder.moc"
