/*
 * Checks the print dialog's model against fake printer and message services and a real settings
 * file in a temporary folder. Load selects the remembered printer if it is still listed, else the
 * current one, else the first. Choose writes the choice to the file at once, but only Close makes
 * it the system's current printer and emits Closed. Error boxes go through the fake dialogs, and
 * the tests queue an answer before each box they expect. The copy count is held as text, which
 * Close tidies and the step calls change.
 */
#include "print/PrintDialogModel.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// The dialog's model over fake printers (the current one "PDF") and a private settings folder.
struct Fixture
{
    // By default there are two printers with "PDF" current, and the settings folder is created up
    // front so the model can write its remembered file.
    Fixture(const QStringList& printers = {QStringLiteral("Office_PDF"), QStringLiteral("PDF")},
            const QString& current = QStringLiteral("PDF"))
    {
        printer.printers = printers;
        printer.current = current;
        QDir().mkpath(folders.Settings());
    }
    // This is the model's remembered file: the program name "qevoltrek" after a fixed prefix,
    // directly inside the settings folder.
    QString FilePath() const { return folders.Settings() + QStringLiteral("/qeprtqevoltrek"); }
    QByteArray File() const
    {
        QFile file(FilePath());
        // A missing or unopenable file reads as an empty array, which compares equal to a null one
        // in the checks below.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestFolders folders;
    FakePrinterPort printer;
    FakeDialogs dialogs;
    // The model is declared after the members it takes, so folders, printer and dialogs are
    // already built when it is constructed.
    PrintDialogModel model{
        {printer, dialogs, RememberedPrinter(folders.Settings(), QStringLiteral("qevoltrek"))}};
};

} // namespace

class TestPrintDialogModel : public QObject
{
    Q_OBJECT

private slots:
    void LoadSelectsTheRememberedElseTheCurrentPrinter_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<QString>("selected");
        const QStringList two{QStringLiteral("Office_PDF"), QStringLiteral("PDF")};
        // Most rows use two printers with "PDF" current, and the file holds the name followed by
        // five CR LF line ends, as the model writes it.
        QTest::newRow("remembered beats current")
            << two << "PDF" << QByteArray("Office_PDF\r\n\r\n\r\n\r\n\r\n") << "Office_PDF";
        QTest::newRow("no file") << two << "PDF" << QByteArray() << "PDF";
        QTest::newRow("remembered printer gone")
            << two << "PDF" << QByteArray("Laser\r\n\r\n\r\n\r\n\r\n") << "PDF";
        // The file reads "Laser,2F" as "Laser", which is not listed, so the current printer wins.
        QTest::newRow("name with a comma read short")
            << QStringList{QStringLiteral("Laser,2F"), QStringLiteral("PDF")} << "PDF"
            << QByteArray("Laser,2F\r\n\r\n\r\n\r\n\r\n") << "PDF";
        QTest::newRow("empty file") << two << "PDF" << QByteArray("") << "PDF";
        // Seven bytes that are not text, including a zero byte, so the length is passed
        // explicitly.
        QTest::newRow("binary file") << two << "PDF"
                                     << QByteArray("\x7f"
                                                   "ELF\x02\x01\0",
                                                   7)
                                     << "PDF";
        // With no file and no current printer, the first listed printer is selected.
        QTest::newRow("no current printer") << two << "" << QByteArray() << "Office_PDF";
        // Names must match with case, so "office_pdf" does not pick "Office_PDF".
        QTest::newRow("exact names only") << two << "PDF" << QByteArray("office_pdf\r\n") << "PDF";
    }
    void LoadSelectsTheRememberedElseTheCurrentPrinter()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, current);
        QFETCH(QByteArray, file);
        QFETCH(QString, selected);
        Fixture f(printers, current);
        // A null array means no file at all, unlike the "empty file" row, and this relative path
        // lands at FilePath().
        if (!file.isNull())
            f.folders.Write(QStringLiteral("home/.config/bin/qeprtqevoltrek"), file);
        f.model.Load();
        QCOMPARE(f.model.Printers(), printers); // in the system's order, not sorted
        QCOMPARE(f.model.SelectedName(), selected);
        // Loading neither remembers nor makes anything current.
        QCOMPARE(f.File(), file);
        QCOMPARE(f.printer.current, current);
        QCOMPARE(f.dialogs.Count(), 0);
    }

    void NoPrinterIsTold()
    {
        // There are no printers and no current one, and one answer is queued for the box that Load
        // shows.
        Fixture f({}, {});
        f.dialogs.QueueAnswer(AnswerOk);
        f.model.Load();
        QCOMPARE(f.dialogs.Count(), 1);
        const MessageRequest box = f.dialogs.LastMessage();
        QCOMPARE(box.text,
                 QStringLiteral(
                     "プリンタが接続されていないか、プリンタドライバがインストールされていません"));
        QCOMPARE(box.title, QStringLiteral("印刷"));
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QVERIFY(f.model.Printers().isEmpty());
        // -1 means nothing is selected.
        QCOMPARE(f.model.Selected(), -1);
        // プロパティ has no printer to show: it says so again.
        f.dialogs.QueueAnswer(AnswerOk);
        f.model.OpenProperties();
        QCOMPARE(f.dialogs.Count(), 2);
        QCOMPARE(f.dialogs.LastMessage().text, box.text);
        // Closing with Print is still recorded as the choice, but no printer's set-up was opened
        // along the way.
        f.model.Close(PrintChoice::Print);
        QVERIFY(f.model.Choice() == PrintChoice::Print);
        QVERIFY(f.printer.setupShownFor.isEmpty());
    }

    // A choice is remembered at once; closing, with either button, makes it the current printer.
    void ChoiceIsRememberedAndBecomesCurrentOnClose_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("start") << true;
        QTest::newRow("cancel") << false;
    }
    void ChoiceIsRememberedAndBecomesCurrentOnClose()
    {
        QFETCH(bool, start);
        const PrintChoice choice = start ? PrintChoice::Print : PrintChoice::Cancel;
        Fixture f;
        f.model.Load();
        // Before any Close, the choice tests false.
        QVERIFY(!f.model.Choice());
        f.model.Choose(0);
        QCOMPARE(f.File(), QByteArray("Office_PDF\r\n\r\n\r\n\r\n\r\n"));
        // The choice is written at once, but the system's current printer stays "PDF" until Close.
        QCOMPARE(f.printer.current, QStringLiteral("PDF"));
        QSignalSpy closed(&f.model, &PrintDialogModel::Closed);
        f.model.Close(choice);
        QCOMPARE(closed.count(), 1);
        QVERIFY(f.model.Choice() == choice);
        // Index 0, "Office_PDF", is what Close made current.
        QCOMPARE(f.printer.current, QStringLiteral("Office_PDF"));
    }

    // A choice that cannot be remembered (a full disk, a folder turned read-only) is told; the
    // file keeps the earlier choice.
    void ChoiceThatCannotBeRememberedIsTold()
    {
        Fixture f;
        // The earlier choice on disk must survive the failed write unchanged.
        f.folders.Write(QStringLiteral("home/.config/bin/qeprtqevoltrek"), "PDF\r\n");
        f.model.Load();
        f.dialogs.QueueAnswer(AnswerOk);
        {
            // The size limit holds only inside this block, so only this Choose's write is
            // affected.
            const FileSizeLimit full(3);
            f.model.Choose(0);
        }
        // The selection still moves even though it could not be remembered.
        QCOMPARE(f.model.SelectedName(), QStringLiteral("Office_PDF"));
        QCOMPARE(f.dialogs.Count(), 1);
        QCOMPARE(f.dialogs.LastMessage().text,
                 QStringLiteral("選んだプリンタを次回のために記憶できませんでした。\r\n"
                                "ディスクの空きが足りません。"));
        QCOMPARE(f.dialogs.LastMessage().title, QStringLiteral("印刷"));
        QCOMPARE(f.File(), QByteArray("PDF\r\n"));
        // Exactly one file, hidden ones counted, remains in the settings folder, so the failed
        // write leaves nothing beside it.
        QCOMPARE(QDir(f.folders.Settings()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void PropertiesOpenTheSelectedPrintersSetUp()
    {
        Fixture f;
        f.model.Load();
        // Before any Choose, the loaded selection, the current "PDF", is the one set up.
        f.model.OpenProperties();
        f.model.Choose(0);
        f.model.OpenProperties();
        QCOMPARE(f.printer.setupShownFor,
                 QStringList({QStringLiteral("PDF"), QStringLiteral("Office_PDF")}));
        // Setting a printer up does not make it current.
        QCOMPARE(f.printer.current, QStringLiteral("PDF"));
    }

    void CloseTidiesTheCopies()
    {
        Fixture f;
        f.model.Load();
        // These are full-width digits, and Close turns them into "12".
        f.model.SetCopiesText(QStringLiteral("１２"));
        f.model.Close(PrintChoice::Cancel);
        QCOMPARE(f.model.CopiesText(), QStringLiteral("12"));
        // Stepping works on the tidied text, and here whole and plain steps both move by one: 12
        // to 13, then 13 to 12 to 11.
        f.model.StepWholeCopies(CopiesStep::Up);
        QCOMPARE(f.model.CopiesText(), QStringLiteral("13"));
        f.model.StepCopies(CopiesStep::Down);
        f.model.StepCopies(CopiesStep::Down);
        QCOMPARE(f.model.CopiesText(), QStringLiteral("11"));
        QCOMPARE(f.model.Copies(), 11);
    }
};

QTEST_GUILESS_MAIN(TestPrintDialogModel)
#include "tst_printdialogmodel.moc"
