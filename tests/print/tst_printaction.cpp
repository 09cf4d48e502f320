#include "canvas/MapCanvas.h"
#include "print/PrintAction.h"
#include "print/PrintOffsets.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTest>

#include <functional>

using namespace qev;
using namespace qev::test;

namespace {

// Stands in for the dialog's window: each showing runs the next scripted step on the model,
// which must close it.
class ScriptedDialog : public PrintDialogHost
{
public:
    void ShowPrintDialog(PrintDialogModel& model) override
    {
        ++shown;
        QVERIFY2(!steps.isEmpty(), "the print dialog was shown without a script");
        steps.takeFirst()(model);
    }
    int shown = 0;
    QList<std::function<void(PrintDialogModel&)>> steps;
};

// The print action over a 12 x 10 map with a picture of distinct pixels and two fake printers;
// the current one is "PDF" (200 mm printable across in portrait, 287 mm in landscape).
struct Fixture
{
    Fixture()
    {
        printer.printers = {QStringLiteral("Office_PDF"), QStringLiteral("PDF")};
        printer.current = QStringLiteral("PDF");
        QDir().mkpath(settings);
        canvas.LayOutGrid({1024, 768});
        SetCells(12, 10);
    }
    void SetCells(int columns, int rows)
    {
        canvas.Resize({columns, rows});
        canvas.LoadMap(Patterned(canvas.Picture1().TakeImage().size(), 5));
    }
    // Shows the dialog once: `before` acts in it, then it closes with `choice`.
    void Print(PrintChoice choice = PrintChoice::Print,
               std::function<void(PrintDialogModel&)> before = {})
    {
        dialog.steps.append([choice, before](PrintDialogModel& model) {
            if (before)
                before(model);
            model.Close(choice);
        });
        action.Run();
        QVERIFY(dialog.steps.isEmpty());
    }

    TestFolders folders;
    QString settings = folders.Settings();
    FakePrinterPort printer;
    FakeDialogs dialogs;
    MapCanvas canvas;
    PrintOffsets offsets;
    ScriptedDialog dialog;
    PrintAction action{{canvas, offsets, printer, dialogs, settings, QStringLiteral("qevoltrek"),
                        QStringLiteral("地図"), dialog}};
};

} // namespace

class TestPrintAction : public QObject
{
    Q_OBJECT

private slots:
    void PrintsOnePagePerCopyAtTheOffsets_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("across");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QPointF>("topLeftMm");
        QTest::newRow("defaults") << "1"
                                  << "0"
                                  << "0" << 1 << QPointF(0, 0);
        QTest::newRow("three copies, down and left") << "3"
                                                     << "10"
                                                     << "-5" << 3 << QPointF(-5, 10);
        QTest::newRow("fractions") << "2.5"
                                   << "0.5"
                                   << "1.25" << 2 << QPointF(1.25, 0.5);
        QTest::newRow("full-width digits as typed with the input method on")
            << "１２"
            << "１０"
            << "－５" << 12 << QPointF(-5, 10);
        QTest::newRow("empty offsets") << "1"
                                       << ""
                                       << "" << 1 << QPointF(0, 0);
        QTest::newRow("number before letters") << "2x"
                                               << "3mm"
                                               << "4,5" << 2 << QPointF(4, 3);
        QTest::newRow("never more than 999 pages") << "1e9"
                                                   << "0"
                                                   << "0" << 999 << QPointF(0, 0);
    }
    void PrintsOnePagePerCopyAtTheOffsets()
    {
        QFETCH(QString, copies);
        QFETCH(QString, down);
        QFETCH(QString, across);
        QFETCH(int, pages);
        QFETCH(QPointF, topLeftMm);
        Fixture f;
        f.offsets.SetOffsetText(OffsetAxis::Down, down);
        f.offsets.SetOffsetText(OffsetAxis::Across, across);
        f.Print(PrintChoice::Print, [&](PrintDialogModel& model) { model.SetCopiesText(copies); });
        QCOMPARE(f.printer.printed.size(), 1);
        const PrintJob& job = f.printer.printed.first().job;
        QCOMPARE(job.pages, pages);
        QCOMPARE(job.topLeftMm, topLeftMm);
        QCOMPARE(job.picture, f.canvas.Picture1().TakeImage());
        QCOMPARE(job.documentName, QStringLiteral("地図"));
    }

    void CancelPrintsNothing()
    {
        Fixture f;
        f.Print(PrintChoice::Cancel, [](PrintDialogModel& model) { model.Choose(0); });
        QVERIFY(f.printer.printed.isEmpty());
        QCOMPARE(f.printer.orientation, PageOrientation::Portrait);
        // The printer chosen before cancelling is the one the next job uses.
        f.Print(PrintChoice::Print);
        QCOMPARE(f.printer.printed.first().printer, QStringLiteral("Office_PDF"));
    }

    // The printable width is read in the orientation the printer has when the job starts, and
    // the orientation a job sets stays for the next one.
    void OrientationFollowsTheMapAndStaysWithThePrinter_data()
    {
        QTest::addColumn<QList<QSize>>("maps"); // cells, printed one after the other
        QTest::addColumn<QList<int>>("orientations");
        QTest::newRow("7 x 3 then again") << QList<QSize>{{7, 3}, {7, 3}} << QList<int>{2, 1};
        QTest::newRow("6 x 3") << QList<QSize>{{6, 3}} << QList<int>{1};
        QTest::newRow("square, tall") << QList<QSize>{{10, 10}, {3, 24}} << QList<int>{1, 1};
        QTest::newRow("largest stays landscape")
            << QList<QSize>{{32, 24}, {32, 24}} << QList<int>{2, 2};
        QTest::newRow("12 x 10, 7 x 3, 6 x 3, 7 x 3")
            << QList<QSize>{{12, 10}, {7, 3}, {6, 3}, {7, 3}} << QList<int>{2, 1, 1, 2};
    }
    void OrientationFollowsTheMapAndStaysWithThePrinter()
    {
        QFETCH(QList<QSize>, maps);
        QFETCH(QList<int>, orientations);
        Fixture f;
        for (qsizetype i = 0; i < maps.size(); ++i) {
            f.SetCells(maps[i].width(), maps[i].height());
            f.Print();
            QCOMPARE(int(f.printer.printed.at(i).orientation), orientations[i]);
        }
    }

    // Without any printer the dialog says so when it loads, and 印刷開始 says so again
    // instead of printing nothing without a word; cancelling says nothing more.
    void WithoutAPrinterPrintingSaysWhyNothingComesOut()
    {
        Fixture f;
        f.printer.printers.clear();
        f.printer.current.clear();
        for (int answer = 0; answer < 3; ++answer)
            f.dialogs.QueueAnswer(AnswerOk);
        f.Print(PrintChoice::Print);
        QCOMPARE(f.dialogs.Count(), 2);
        f.Print(PrintChoice::Print); // loaded once: only the print is answered
        QCOMPARE(f.dialogs.Count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(
                f.dialogs.AskedBoxes().at(i).message.text,
                QStringLiteral(
                    "プリンタが接続されていないか、プリンタドライバがインストールされていません"));
        f.Print(PrintChoice::Cancel);
        QCOMPARE(f.dialogs.Count(), 3);
        QVERIFY(f.printer.printed.isEmpty());
    }

    // A map that the offsets push wholly off the printable area (287 x 200 mm here, landscape)
    // is not sent
    // as blank pages: the user is told, with the offsets as they were read. A map still partly
    // on the paper prints, cut off.
    void AMapOffThePaperIsToldNotPrinted_data()
    {
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("across");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("says");
        QTest::newRow("five typed digits of 1234567x") << "12345"
                                                       << "0" << false << "下へ(+) 12345 mm";
        QTest::newRow("beyond any paper") << "1e999"
                                          << "-1e99" << false << "左へ(-)右へ(+) -1000000 mm";
        QTest::newRow("left of the paper") << "0"
                                           << "-101.7" << false << "-101.7 mm";
        QTest::newRow("below the paper") << "200"
                                         << "0" << false << "縦 200 mm";
        QTest::newRow("one pixel still on the paper") << "0"
                                                      << "-101.5" << true << "";
        QTest::newRow("partly below and right") << "150"
                                                << "250" << true << "";
    }
    void AMapOffThePaperIsToldNotPrinted()
    {
        QFETCH(QString, down);
        QFETCH(QString, across);
        QFETCH(bool, printed);
        QFETCH(QString, says);
        Fixture f; // 12 x 10 cells: 101.6 x 84.7 mm
        f.offsets.SetOffsetText(OffsetAxis::Down, down);
        f.offsets.SetOffsetText(OffsetAxis::Across, across);
        f.dialogs.QueueAnswer(AnswerOk);
        f.Print();
        QCOMPARE(f.printer.printed.size(), printed ? 1 : 0);
        QCOMPARE(f.dialogs.Count(), printed ? 0 : 1);
        if (!printed) {
            const MessageRequest& message = f.dialogs.LastMessage();
            QCOMPARE(message.icon, MessageIcon::Warning);
            QVERIFY2(message.text.contains(QStringLiteral("印刷位置調節")) &&
                         message.text.contains(says),
                     qPrintable(message.text));
        }
    }

    // A job that does not print as asked is told, with the printer and the system's reason;
    // a stopped printer still has the job. The next job starts afresh.
    void AJobThatDoesNotPrintIsTold_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("queued");
        const auto row = [](const char* name, PrintOutcome outcome, const char* reason,
                            MessageIcon icon, const char* says, bool queued) {
            QTest::newRow(name) << int(outcome) << QString::fromUtf8(reason) << int(icon)
                                << QString::fromUtf8(says) << queued;
        };
        row("gone", PrintOutcome::PrinterGone, "", MessageIcon::Error, "見つからない", false);
        row("refuses jobs", PrintOutcome::Refused, "Rejecting Jobs", MessageIcon::Error,
            "受け付けていない", false);
        row("stopped", PrintOutcome::PrinterStopped, "用紙切れ", MessageIcon::Warning,
            "停止しています", true);
        row("failed", PrintOutcome::Failed, "disk full", MessageIcon::Error, "印刷できません",
            false);
    }
    void AJobThatDoesNotPrintIsTold()
    {
        QFETCH(int, outcome);
        QFETCH(QString, reason);
        QFETCH(int, icon);
        QFETCH(QString, says);
        QFETCH(bool, queued);
        Fixture f;
        f.printer.result = {PrintOutcome(outcome), reason};
        f.dialogs.QueueAnswer(AnswerOk);
        f.Print(PrintChoice::Print);
        QCOMPARE(f.printer.printed.size(), queued ? 1 : 0);
        QCOMPARE(f.dialogs.Count(), 1);
        const MessageRequest& message = f.dialogs.LastMessage();
        QCOMPARE(message.title, QStringLiteral("印刷"));
        QCOMPARE(int(message.icon), icon);
        QVERIFY2(message.text.contains(QStringLiteral("「PDF」")) && message.text.contains(says) &&
                     message.text.contains(reason),
                 qPrintable(message.text));
        QVERIFY(!message.text.contains(QStringLiteral("プリンタが接続されていない")));

        f.printer.result = {PrintOutcome::Printed, {}};
        f.Print(PrintChoice::Print);
        QCOMPARE(f.printer.printed.size(), queued ? 2 : 1);
        QCOMPARE(f.dialogs.Count(), 1);
    }

    // Without the printing support the dialog is not shown: the message says so, with the
    // system's reason, and never that there is no printer.
    void WithoutThePrintingSupportItSaysSoEveryTime()
    {
        Fixture f;
        f.printer.printers.clear();
        f.printer.current.clear();
        f.printer.unavailable = QStringLiteral("qevprint.so: cannot open shared object file");
        for (int attempt = 1; attempt <= 2; ++attempt) {
            f.dialogs.QueueAnswer(AnswerOk);
            f.action.Run();
            QCOMPARE(f.dialogs.Count(), attempt);
            const MessageRequest& message = f.dialogs.LastMessage();
            QCOMPARE(message.icon, MessageIcon::Error);
            QVERIFY2(message.text.contains(QStringLiteral("モジュール")) &&
                         message.text.contains(f.printer.unavailable) &&
                         !message.text.contains(QStringLiteral("プリンタが接続されていない")),
                     qPrintable(message.text));
        }
        QCOMPARE(f.dialog.shown, 0);
        QVERIFY(!f.action.Dialog());
    }

    // The dialog is loaded once: its list, selection and copies stay from one showing to the
    // next.
    void TheDialogKeepsItsStateBetweenShowings()
    {
        Fixture f;
        f.Print(PrintChoice::Cancel, [](PrintDialogModel& model) {
            model.Choose(0);
            model.SetCopiesText(QStringLiteral("4"));
        });
        f.printer.printers.append(QStringLiteral("Added_later"));
        f.Print(PrintChoice::Print, [](PrintDialogModel& model) {
            QCOMPARE(model.Printers().size(), 2);
            QCOMPARE(model.SelectedName(), QStringLiteral("Office_PDF"));
            QCOMPARE(model.CopiesText(), QStringLiteral("4"));
        });
        QCOMPARE(f.dialog.shown, 2);
        QCOMPARE(f.printer.printed.first().job.pages, 4);
    }
};

QTEST_GUILESS_MAIN(TestPrintAction)
#include "tst_printaction.moc"
