// Printing from the main window through the real printer port and a private CUPS scheduler
// (tests/support/private-cups.sh, started by CTest): its queues "PDF" (the default) and
// "Office_PDF" keep each job's document in QEV_PRINT_OUT, where the test reads it back with
// tests/support/pdfpages.py and poppler's pdfimages.

#include "app/ui/EditorProgram.h"
#include "app/ui/SettingsPanel.h"
#include "app/ui/ToolbarImage.h"
#include "platform/TextFont.h"
#include "platform/ui/QtPrinterPort.h"
#include "print/ui/FormPrt.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

QString OutFolder()
{
    return qEnvironmentVariable("QEV_PRINT_OUT");
}

QStringList Documents()
{
    return QDir(OutFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Runs a program to its end; its standard output, or a failed test.
QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(program + QStringLiteral(" failed: ") +
                                QString::fromLocal8Bit(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

// The pages of a document: their size, and where each picture lies (see pdfpages.py).
QJsonArray Pages(const QString& document)
{
    const QByteArray json =
        Run(QStringLiteral("/usr/bin/python3"), {qEnvironmentVariable("QEV_PDFPAGES"), document});
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("pages")).toArray();
}

// The picture the document carries, as its pixels.
QImage EmbeddedPicture(const QString& document, const QString& folder)
{
    Run(QStringLiteral("pdfimages"),
        {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
         QStringLiteral("1"), document, folder + QStringLiteral("/picture")});
    return QImage(folder + QStringLiteral("/picture-000.png"))
        .convertToFormat(QImage::Format_RGB32);
}

QJsonObject FirstPage(const QString& document)
{
    const QJsonArray pages = Pages(document);
    return pages.isEmpty() ? QJsonObject() : pages.first().toObject();
}

bool Landscape(const QJsonObject& page)
{
    return page[QStringLiteral("width_mm")].toDouble() >
           page[QStringLiteral("height_mm")].toDouble();
}

// The editor's window with fake services but the real printer port.
struct PrintingEditor
{
    PrintingEditor()
    {
        for (const char* sheet :
             {"amapiconA0", "amapiconA1", "amapiconA2", "amapiconA3", "amapiconB0"})
            WriteSheet(folders.Root() + QStringLiteral("/bin/%1.bmp").arg(QLatin1String(sheet)), 6,
                       12, 1);
        program = std::make_unique<EditorProgram>(services, QString());
        form = &program->Window();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    // A map of `columns` x `rows` cells whose every pixel has a colour of its own.
    void SetMap(int columns, int rows)
    {
        MapCanvas& canvas = program->Models().canvas;
        canvas.Resize({columns, rows});
        canvas.LoadMap(Patterned(QSize(32 * columns, 32 * rows), columns));
    }
    QImage Map() { return program->Models().canvas.Picture1().TakeImage(); }
    // Opens the print dialog from the toolbar; `script` drives it and closes it.
    void Print(const std::function<void(FormPrt&)>& script)
    {
        fakes.modalRunner.Queue(
            [script](QWidget& window) { script(*qobject_cast<FormPrt*>(&window)); });
        QTest::mouseClick(form->CommandOption(4), Qt::LeftButton);
        QVERIFY(fakes.modalRunner.AllRun());
    }
    // Prints with "印刷開始" and returns the document that arrives for `printer`.
    QString PrintAndWait(const QString& printer, const std::function<void(FormPrt&)>& before = {})
    {
        const QStringList earlier = Documents();
        Print([&](FormPrt& d) {
            if (before)
                before(d);
            d.CommandPrt(0)->click();
        });
        QString arrived;
        QDeadlineTimer deadline(30000);
        while (arrived.isEmpty() && !deadline.hasExpired()) {
            for (const QString& name : Documents()) {
                if (!earlier.contains(name))
                    arrived = name;
            }
            QTest::qWait(50);
        }
        if (!arrived.startsWith(printer + u'-'))
            QTest::qFail(
                qPrintable(QStringLiteral("no document for %1, but \"%2\"").arg(printer, arrived)),
                __FILE__, __LINE__);
        return OutFolder() + u'/' + arrived;
    }

    TestFolders folders;
    FakeServices fakes{folders.Folders()};
    QtPrinterPort port{qEnvironmentVariable("QEV_BIN_DIR")};
    Services services{.dialogs = fakes.dialogs,
                      .launcher = fakes.launcher,
                      .keyChannel = fakes.keyChannel,
                      .windowActivator = fakes.activator,
                      .clipboard = fakes.clipboard,
                      .clock = fakes.clock,
                      .fontList = fakes.fontList,
                      .printerPort = port,
                      .modalRunner = fakes.modalRunner,
                      .pictureDecoder = fakes.pictureDecoder,
                      .folders = folders.Folders(),
                      .endProcess = {}};
    std::unique_ptr<EditorProgram> program;
    Form1* form = nullptr; // the program's main window
};

void ChooseOfficePdf(FormPrt& d)
{
    d.ComboPrt()->setCurrentIndex(-1);
    const int index = d.ComboPrt()->findText(QStringLiteral("Office_PDF"));
    d.ComboPrt()->setCurrentIndex(index);
    emit d.ComboPrt()->activated(index);
}

} // namespace

class TestPrintCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || OutFolder().isEmpty())
            QSKIP("needs the private CUPS scheduler that CTest starts (cups/start)");
    }

    void TheMapPrintsAtItsNaturalSizeWhereTheOffsetsPutIt()
    {
        PrintingEditor e;
        e.SetMap(12, 10);
        QCOMPARE(e.port.PrinterNames(),
                 QStringList({QStringLiteral("Office_PDF"), QStringLiteral("PDF")}));

        const QString plain = e.PrintAndWait(QStringLiteral("PDF"));
        const QJsonArray plainPages = Pages(plain);
        QCOMPARE(plainPages.size(), 1);
        const QJsonObject page = plainPages.first().toObject();
        QVERIFY(Landscape(page)); // 386 pixels across against about 200 mm of paper
        const QJsonArray images = page[QStringLiteral("images")].toArray();
        QCOMPARE(images.size(), 1);
        const QJsonObject picture = images.first().toObject();
        // 384 x 320 pixels at 96 to the inch, kept sharp and lossless.
        QCOMPARE(picture[QStringLiteral("pixels")].toArray(), QJsonArray({384, 320}));
        QVERIFY(qAbs(picture[QStringLiteral("width_mm")].toDouble() - 101.6) < 0.01);
        QVERIFY(qAbs(picture[QStringLiteral("height_mm")].toDouble() - 84.667) < 0.01);
        QVERIFY(!picture[QStringLiteral("interpolate")].toBool());
        QCOMPARE(picture[QStringLiteral("filter")].toString(), QStringLiteral("FlateDecode"));
        QTemporaryDir scratch;
        QCOMPARE(EmbeddedPicture(plain, scratch.path()), e.Map());
        // Without offsets the map lies at the printable area's top-left, inside the margins.
        const double left = picture[QStringLiteral("x_mm")].toDouble();
        const double top = picture[QStringLiteral("y_mm")].toDouble();
        QVERIFY(left >= 0 && left < 20 && top >= 0 && top < 20);

        // Three copies, 10 mm down and 5 mm to the left (typed into the settings panel): three
        // pages, each the same.
        e.form->SettingsPanelM1()->TextIchi(0)->setText(QStringLiteral("10"));
        e.form->SettingsPanelM1()->TextIchi(1)->setText(QStringLiteral("-5"));
        const QString moved = e.PrintAndWait(QStringLiteral("PDF"), [](FormPrt& d) {
            QTest::mouseClick(d.CommandC(0), Qt::LeftButton);
            QTest::mouseClick(d.CommandC(0), Qt::LeftButton);
        });
        const QJsonArray movedPages = Pages(moved);
        QCOMPARE(movedPages.size(), 3);
        for (const QJsonValue& value : movedPages) {
            const QJsonObject placed =
                value.toObject()[QStringLiteral("images")].toArray().first().toObject();
            QVERIFY(qAbs(placed[QStringLiteral("x_mm")].toDouble() - (left - 5)) < 0.01);
            QVERIFY(qAbs(placed[QStringLiteral("y_mm")].toDouble() - (top + 10)) < 0.01);
            QVERIFY(qAbs(placed[QStringLiteral("width_mm")].toDouble() - 101.6) < 0.01);
        }
    }

    // A map 7 cells wide (226 pixels) is wider than a portrait page's printable width in
    // millimetres but not than a landscape one's: the orientation the last job left on the
    // printer decides.
    void TheOrientationStaysWithEachPrinter()
    {
        PrintingEditor e;
        e.SetMap(7, 3);
        QVERIFY(Landscape(FirstPage(e.PrintAndWait(QStringLiteral("PDF")))));
        QVERIFY(!Landscape(FirstPage(e.PrintAndWait(QStringLiteral("PDF")))));
        QVERIFY(
            Landscape(FirstPage(e.PrintAndWait(QStringLiteral("Office_PDF"), ChooseOfficePdf))));
        e.SetMap(6, 10);
        QVERIFY(!Landscape(FirstPage(e.PrintAndWait(QStringLiteral("Office_PDF")))));
    }

    // A printer removed while the dialog is open or between two jobs, a queue that refuses
    // jobs and a stopped one: each is told in a message that names the printer and the trouble,
    // no job goes to another printer, and once the queue is back the next job prints there. A
    // stopped printer keeps the job and prints it when it is started again.
    void QueueTroubleIsToldAndTheNextJobWorks_data()
    {
        QTest::addColumn<QStringList>("breakQueue"); // a command, then its arguments
        QTest::addColumn<QStringList>("mendQueue");
        QTest::addColumn<bool>("whileOpen");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("keepsJob");
        const QString printer = QStringLiteral("Office_PDF");
        const QStringList remove{QStringLiteral("lpadmin"), QStringLiteral("-x"), printer};
        const QStringList restore{
            QStringLiteral("lpadmin"), QStringLiteral("-p"),        printer,
            QStringLiteral("-v"),      QStringLiteral("capture:/"), QStringLiteral("-E"),
            QStringLiteral("-m"),      QStringLiteral("raw")};
        QTest::newRow("removed while the dialog is open")
            << remove << restore << true << "見つからない" << false;
        QTest::newRow("removed between jobs")
            << remove << restore << false << "見つからない" << false;
        QTest::newRow("refusing jobs")
            << QStringList{QStringLiteral("cupsreject"), QStringLiteral("-r"),
                           QStringLiteral("toner low"), printer}
            << QStringList{QStringLiteral("cupsaccept"), printer} << true << "受け付けていない"
            << false;
        QTest::newRow("stopped") << QStringList{QStringLiteral("cupsdisable"), printer}
                                 << QStringList{QStringLiteral("cupsenable"), printer} << false
                                 << "停止しています" << true;
    }
    void QueueTroubleIsToldAndTheNextJobWorks()
    {
        QFETCH(QStringList, breakQueue);
        QFETCH(QStringList, mendQueue);
        QFETCH(bool, whileOpen);
        QFETCH(QString, says);
        QFETCH(bool, keepsJob);
        const auto run = [](const QStringList& command) {
            return Run(command.first(), command.mid(1));
        };
        PrintingEditor e;
        e.SetMap(4, 4);
        const auto guard =
            qScopeGuard([&] { QProcess::execute(mendQueue.first(), mendQueue.mid(1)); });
        // The first showing chooses the printer, which stays chosen for the second.
        e.PrintAndWait(QStringLiteral("Office_PDF"), ChooseOfficePdf);
        const QStringList before = Documents();
        if (!whileOpen)
            run(breakQueue);
        e.fakes.dialogs.QueueAnswer(AnswerOk);
        e.Print([&](FormPrt& d) {
            if (whileOpen)
                run(breakQueue);
            d.CommandPrt(0)->click();
        });
        QCOMPARE(e.fakes.dialogs.Count(), 1);
        const QString text = e.fakes.dialogs.LastMessage().text;
        QVERIFY2(text.contains(QStringLiteral("「Office_PDF」")) && text.contains(says),
                 qPrintable(text));
        if (breakQueue.first() == QStringLiteral("cupsreject"))
            QVERIFY2(text.contains(QStringLiteral("toner low")), qPrintable(text));
        QCOMPARE(Documents(), before);

        run(mendQueue);
        if (keepsJob) {
            QTRY_COMPARE_WITH_TIMEOUT(Documents().size(), before.size() + 1, 30000);
        }
        e.PrintAndWait(QStringLiteral("Office_PDF"));
        QCOMPARE(e.fakes.dialogs.Count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(Run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).isEmpty(),
                                 30000);
        QCOMPARE(Documents().size(), before.size() + (keepsJob ? 2 : 1));
    }

    // Without the printing module nothing can be printed, and the message says that, not that
    // there is no printer.
    void WithoutTheModuleTheMessageSaysSo()
    {
        TestFolders folders;
        QtPrinterPort port(folders.Root()); // a folder without the module
        QVERIFY(port.PrinterNames().isEmpty());
        QVERIFY(port.UnavailableReason().contains(QStringLiteral("qevprint.so")));
        QCOMPARE(port.Print(PrintJob{}).outcome, PrintOutcome::Failed);
    }
};

QTEST_MAIN(TestPrintCups)
#include "tst_printcups.moc"
