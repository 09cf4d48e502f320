// Siblings started for real: each runs in the program folder, where its bare file names lead,
// and the editor's own working folder stays where it was.

#include "canvas/MapCanvas.h"
#include "link/Siblings.h"
#include "platform/ui/QtLauncher.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace qev;
using namespace qev::test;

class TestSiblingStart : public QObject
{
    Q_OBJECT

private slots:
    void SiblingsRunInTheProgramFolder_data()
    {
        QTest::addColumn<bool>("textImage");
        QTest::addColumn<QString>("executable");
        QTest::newRow("text-image maker") << true << "qenokuri";
        QTest::newRow("icon maker") << false << "qezamie";
    }
    void SiblingsRunInTheProgramFolder()
    {
        QFETCH(bool, textImage);
        QFETCH(QString, executable);
        TestFolders folders;
        const QString program = folders.Root() + QStringLiteral("/bin");
        // The stand-in records where it runs and what it was given, then renames the record
        // into place, so that a record that exists is whole.
        const QString script = folders.Write(
            QStringLiteral("bin/") + executable,
            "#!/bin/sh\n{ pwd -P; echo \"$1\"; } > \"$0.tmp\" && mv \"$0.tmp\" \"$0.ran\"\n");
        QVERIFY(
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(folders.Home()));
        QVERIFY(QDir::setCurrent(folders.Home()));
        const QString editorFolder = QDir::currentPath();

        MapCanvas canvas;
        FakeDialogs dialogs;
        QtLauncher launcher;
        Siblings siblings({canvas, launcher, dialogs, program, QStringLiteral("Caption")});
        textImage ? siblings.StartTextImageSibling() : siblings.StartIconSibling();

        QFile record(script + QStringLiteral(".ran"));
        QTRY_VERIFY_WITH_TIMEOUT(record.exists(), 60000);
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(record.readAll()),
                 QDir(program).canonicalPath() + QStringLiteral("\nvtrek\n"));
        QCOMPARE(QDir::currentPath(), editorFolder);
        QCOMPARE(dialogs.Count(), 0);
    }
};

QTEST_MAIN(TestSiblingStart)
#include "tst_siblingstart.moc"
