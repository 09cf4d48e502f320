/*
 * Drives the print dialog window through the editor's window with fake services. Each test clicks
 * the toolbar's print image, which shows the dialog through the fake modal runner. The queued
 * script runs while the dialog is shown, checks or presses its controls, and has to close it. The
 * window is made on first use and only hidden afterwards. Its printer list and copy field stay in
 * step with the program's print dialog model, whose choice, together with the fake printer port's
 * records, shows what a closing did.
 */
#include "app/ui/ToolbarImage.h"
#include "platform/TextFont.h"
#include "print/ui/FormPrt.h"
#include "support/EditorWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// The editor's window with fake services and two fake printers, "Office_PDF" and the current
// "PDF"; the print dialog is driven from scripts queued on the fake modal runner.
struct PrintingEditor : EditorWindow
{
    // Without printers there is no current one; otherwise the last listed printer is current,
    // "PDF" by default.
    explicit PrintingEditor(const QStringList& printers = {QStringLiteral("Office_PDF"),
                                                           QStringLiteral("PDF")})
        : EditorWindow({}, true, [printers](EditorWindow& e) {
              e.fakes.printerPort.printers = printers;
              e.fakes.printerPort.current = printers.isEmpty() ? QString() : printers.last();
          })
    {}
    // Clicks the toolbar's print image; `script` drives the dialog and must close it.
    void Print(const std::function<void(FormPrt&)>& script)
    {
        // The script is queued before the click so the runner has it when the dialog is shown
        // modally.
        fakes.modalRunner.Queue([script](QWidget& window) {
            auto* dialog = qobject_cast<FormPrt*>(&window);
            QVERIFY(dialog);
            QVERIFY(dialog->isVisible());
            script(*dialog);
        });
        QTest::mouseClick(form->CommandOption(4), Qt::LeftButton);
        // This fails if the dialog was never shown, which would leave the script unrun.
        QVERIFY(fakes.modalRunner.AllRun());
    }
    const QList<FakePrinterPort::Printed>& Printed() const { return fakes.printerPort.printed; }
};

// Sends each key to the widget in order, as a press and a release.
void Type(QWidget* widget, const QList<Qt::Key>& keys)
{
    for (const Qt::Key key : keys)
        QTest::keyClick(widget, key);
}

} // namespace

class TestFormPrt : public QObject
{
    Q_OBJECT

private slots:

    void ControlsStandAtTheirPlaces()
    {
        PrintingEditor e;
        e.Print([](FormPrt& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("印刷"));
            // The size is fixed: minimum equals maximum, with no minimise or maximise buttons but
            // a close box.
            QCOMPARE(d.size(), QSize(361, 214));
            QCOMPARE(d.minimumSize(), d.maximumSize());
            QVERIFY(
                !(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(d.LabelPrt(0)->text(), QStringLiteral("プリンタ名"));
            QCOMPARE(d.LabelPrt(0)->pos(), QPoint(24, 32));
            QCOMPARE(d.ComboPrt()->geometry(), QRect(24, 48, 313, 27));
            QVERIFY(!d.ComboPrt()->isEditable());
            QCOMPARE(d.ComboPrt()->font().pixelSize(), 19);
            QCOMPARE(d.LabelF()->geometry(), QRect(24, 80, 230, 28));
            QCOMPARE(d.LabelF()->text(), QStringLiteral("プリンタがフチなし印刷に対応している場合、"
                                                        "フチなし印刷は解除しておいて下さい→"));
            QCOMPARE(d.LabelF()->palette().color(QPalette::WindowText), QColor(Qt::red));
            QCOMPARE(d.Command2()->geometry(), QRect(256, 80, 81, 25));
            QCOMPARE(d.Command2()->text(), QStringLiteral("プロパティ"));
            QCOMPARE(d.LabelPrt(1)->text(), QStringLiteral("印刷部数"));
            QCOMPARE(d.LabelPrt(1)->pos(), QPoint(64, 128));
            QCOMPARE(d.TextPrt()->geometry(), QRect(120, 128, 41, 28));
            QCOMPARE(d.TextPrt()->text(), QStringLiteral("1"));
            QCOMPARE(d.TextPrt()->font().pixelSize(), 19);
            QCOMPARE(d.CommandC(0)->geometry(), QRect(160, 128, 33, 14));
            QCOMPARE(d.CommandC(1)->geometry(), QRect(160, 142, 33, 14));
            QCOMPARE(d.CommandC(0)->text(), QStringLiteral("▲"));
            QCOMPARE(d.CommandC(1)->text(), QStringLiteral("▼"));
            QCOMPARE(d.CommandC(0)->font().pixelSize(), 8);
            QCOMPARE(d.CommandPrt(0)->geometry(), QRect(176, 168, 81, 33));
            QCOMPARE(d.CommandPrt(0)->text(), QStringLiteral("印刷開始"));
            QVERIFY(d.CommandPrt(0)->isDefault());
            QCOMPARE(d.CommandPrt(1)->geometry(), QRect(264, 168, 81, 33));
            QCOMPARE(d.CommandPrt(1)->text(), QStringLiteral("キャンセル"));
            // The copies field and its arrows are always enabled.
            QVERIFY(d.TextPrt()->isEnabled());
            QVERIFY(d.CommandC(0)->isEnabled() && d.CommandC(1)->isEnabled());
            // The printers in the system's order, the current one selected.
            QCOMPARE(d.ComboPrt()->count(), 2);
            QCOMPARE(d.ComboPrt()->itemText(0), QStringLiteral("Office_PDF"));
            // The current printer "PDF" is the second entry, so it is selected rather than the
            // first.
            QCOMPARE(d.ComboPrt()->currentText(), QStringLiteral("PDF"));
            d.CommandPrt(1)->click();
        });
    }

    void MadeOnceThenOnlyHidden()
    {
        PrintingEditor e;
        // No window exists until the first print.
        QVERIFY(!e.program->FormPrtWindow());
        QPointer<FormPrt> first;
        e.Print([&](FormPrt& d) {
            first = &d;
            d.TextPrt()->setFocus();
            // Up steps the copies from 1 to 2, and Up in the list moves from "PDF" to
            // "Office_PDF"; both must survive hiding.
            Type(d.TextPrt(), {Qt::Key_Up});
            d.ComboPrt()->setFocus();
            Type(d.ComboPrt(), {Qt::Key_Up});
            d.CommandPrt(1)->click();
        });
        QVERIFY(first && first->isHidden());
        // The second showing finds the same window with what was left in it.
        e.Print([&](FormPrt& d) {
            QCOMPARE(&d, first.data());
            QCOMPARE(d.TextPrt()->text(), QStringLiteral("2"));
            QCOMPARE(d.ComboPrt()->currentText(), QStringLiteral("Office_PDF"));
            // This is the choice left by the first showing's キャンセル.
            QVERIFY(e.program->PrintDialog()->Choice() == PrintChoice::Cancel);
            d.CommandPrt(1)->click();
        });
        // Each Print showed the dialog once through the runner.
        QCOMPARE(e.fakes.modalRunner.Count(), 2);
    }

    // The arrows step the count and leave it selected, so a count typed next replaces it;
    // other keys type as usual (three characters at most).
    void CopiesFieldKeys_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("up") << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Up} << "3";
        QTest::newRow("down stays at 1") << QList<Qt::Key>{Qt::Key_Down} << "1";
        QTest::newRow("up then down")
            << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Down} << "2";
        QTest::newRow("digits append") << QList<Qt::Key>{Qt::Key_2, Qt::Key_5} << "125";
        // "7" is dropped because the text is already three characters long.
        QTest::newRow("three characters at most")
            << QList<Qt::Key>{Qt::Key_2, Qt::Key_5, Qt::Key_7} << "125";
        // Up gives "2" and selects it, so "7" replaces it.
        QTest::newRow("a typed count replaces a stepped one")
            << QList<Qt::Key>{Qt::Key_Up, Qt::Key_7} << "7";
        // Backspace empties the field, "8" is typed, and Up steps it to "9".
        QTest::newRow("erase, type, step")
            << QList<Qt::Key>{Qt::Key_Backspace, Qt::Key_8, Qt::Key_Up} << "9";
        QTest::newRow("a minus sign stays")
            << QList<Qt::Key>{Qt::Key_Backspace, Qt::Key_Minus, Qt::Key_3} << "-3";
        QTest::newRow("letters") << QList<Qt::Key>{Qt::Key_A, Qt::Key_B} << "1ab";
        // "1x" steps to "2".
        QTest::newRow("up after letters") << QList<Qt::Key>{Qt::Key_X, Qt::Key_Up} << "2";
    }
    void CopiesFieldKeys()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, text);
        PrintingEditor e;
        e.Print([&](FormPrt& d) {
            d.TextPrt()->setFocus();
            // The cursor goes to the end with no selection, so typed keys append to the starting
            // "1".
            d.TextPrt()->end(false);
            Type(d.TextPrt(), keys);
            QCOMPARE(d.TextPrt()->text(), text);
            // The model's copy text follows every key.
            QCOMPARE(e.program->PrintDialog()->CopiesText(), text);
            d.CommandPrt(1)->click();
        });
    }

    void CopiesButtonsKeepFractionsAndGiveTheFocusBack_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("text");
        QTest::newRow("▲ from 1") << "1" << QList<int>{0} << "2";
        QTest::newRow("▼ from 5") << "5" << QList<int>{1} << "4";
        QTest::newRow("▼ stays at 1") << "1" << QList<int>{1} << "1";
        // 2.5 goes up to 3.5, up to 4.5 and down to 3.5, so the fraction is kept.
        QTest::newRow("fraction") << "2.5" << QList<int>{0, 0, 1} << "3.5";
        // "xy" stepped up gives "1".
        QTest::newRow("letters") << "xy" << QList<int>{0} << "1";
    }
    void CopiesButtonsKeepFractionsAndGiveTheFocusBack()
    {
        QFETCH(QString, start);
        QFETCH(QList<int>, buttons);
        QFETCH(QString, text);
        PrintingEditor e;
        e.Print([&](FormPrt& d) {
            // The window is activated so the focus check below has a focus widget to compare.
            d.activateWindow();
            d.TextPrt()->setText(start);
            // setText does not emit textEdited, so the signal is emitted by hand to pass the start
            // text on the way a user edit would.
            emit d.TextPrt()->textEdited(start);
            for (const int index : buttons)
                QTest::mouseClick(d.CommandC(index), Qt::LeftButton);
            QCOMPARE(d.TextPrt()->text(), text);
            // The button hands the focus back to the copy field.
            QCOMPARE(d.focusWidget(), d.TextPrt());
            d.CommandPrt(1)->click();
        });
    }

    // The ways to close the dialog: start prints the map, everything else prints nothing; the
    // copies field is tidied either way. Enter presses the focused button, and "印刷開始" when
    // the focus is on a control that is not a button.
    void StartOrCancel_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("prints");
        QTest::newRow("印刷開始") << "start" << true;
        QTest::newRow("Enter in the copies field") << "enter copies" << true;
        QTest::newRow("Enter in the printer list") << "enter list" << true;
        QTest::newRow("Enter on 印刷開始") << "enter start" << true;
        QTest::newRow("Enter on キャンセル") << "enter cancel" << false;
        QTest::newRow("キャンセル") << "cancel" << false;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("close box") << "close" << false;
    }
    void StartOrCancel()
    {
        QFETCH(QString, how);
        QFETCH(bool, prints);
        PrintingEditor e;
        // Print offsets of 10 mm down and -5 mm across, checked against the job below.
        e.Models().printOffsets.SetOffsetText(OffsetAxis::Down, u"10");
        e.Models().printOffsets.SetOffsetText(OffsetAxis::Across, u"-5");
        QPointer<FormPrt> dialog;
        e.Print([&](FormPrt& d) {
            dialog = &d;
            d.TextPrt()->setFocus();
            // Whatever the typed "2" gave, the model's text is then replaced by full-width "１２",
            // so the job's 12 pages show the copies were tidied before printing.
            QTest::keyClicks(d.TextPrt(), QStringLiteral("2"));
            e.program->PrintDialog()->SetCopiesText(QStringLiteral("１２"));
            const auto enterOn = [](QWidget* control) {
                control->setFocus();
                QTest::keyClick(control, Qt::Key_Return);
            };
            if (how == "start")
                QTest::mouseClick(d.CommandPrt(0), Qt::LeftButton);
            else if (how == "enter copies")
                enterOn(d.TextPrt());
            else if (how == "enter list")
                enterOn(d.ComboPrt());
            else if (how == "enter start")
                enterOn(d.CommandPrt(0));
            else if (how == "enter cancel")
                enterOn(d.CommandPrt(1));
            else if (how == "cancel")
                QTest::mouseClick(d.CommandPrt(1), Qt::LeftButton);
            else if (how == "esc")
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QVERIFY(!d.close());
        });
        QVERIFY(dialog && dialog->isHidden());
        QVERIFY(e.program->PrintDialog()->Choice() ==
                (prints ? PrintChoice::Print : PrintChoice::Cancel));
        QCOMPARE(e.Printed().size(), prints ? 1 : 0);
        if (prints) {
            const FakePrinterPort::Printed& job = e.Printed().first();
            // This is the current printer, since no other was chosen.
            QCOMPARE(job.printer, QStringLiteral("PDF"));
            QCOMPARE(job.orientation, PageOrientation::Landscape); // 386 px > 200 mm
            QCOMPARE(job.job.pages, 12);
            // Across is the x offset and down is the y offset.
            QCOMPARE(job.job.topLeftMm, QPointF(-5, 10));
            QCOMPARE(job.job.picture, e.Canvas().Picture1().TakeImage());
        }
    }

    // Enter on the other buttons presses them and leaves the dialog open.
    void EnterOnAButtonThatKeepsTheDialogOpen()
    {
        PrintingEditor e;
        e.Print([](FormPrt& d) {
            // Pressing CommandC(0) twice steps the copies from 1 to 3, and プロパティ opens the set-up
            // once.
            for (QPushButton* button : {d.Command2(), d.CommandC(0), d.CommandC(0)}) {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
                QVERIFY(d.isVisible());
            }
            QCOMPARE(d.TextPrt()->text(), QStringLiteral("3"));
            d.CommandPrt(1)->click();
        });
        QCOMPARE(e.fakes.printerPort.setupShownFor, QStringList{QStringLiteral("PDF")});
        QVERIFY(e.Printed().isEmpty());
    }

    void ChosenPrinterIsRememberedAndUsedEvenAfterCancel()
    {
        PrintingEditor e;
        e.Print([](FormPrt& d) {
            d.ComboPrt()->setFocus();
            // Up moves from the current "PDF" to "Office_PDF".
            QTest::keyClick(d.ComboPrt(), Qt::Key_Up);
            QCOMPARE(d.ComboPrt()->currentText(), QStringLiteral("Office_PDF"));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QFile file(e.folders.Settings() + QStringLiteral("/qeprtqevoltrek"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Even with Esc, the choice is remembered and made current, and nothing is printed.
        QCOMPARE(file.readAll(), QByteArray("Office_PDF\r\n\r\n\r\n\r\n\r\n"));
        QCOMPARE(e.fakes.printerPort.current, QStringLiteral("Office_PDF"));
        QVERIFY(e.Printed().isEmpty());
    }

    void PropertiesOpenTheSelectedPrintersSetUp()
    {
        PrintingEditor e;
        e.Print([](FormPrt& d) {
            QTest::mouseClick(d.Command2(), Qt::LeftButton);
            d.CommandPrt(1)->click();
        });
        QCOMPARE(e.fakes.printerPort.setupShownFor, QStringList{QStringLiteral("PDF")});
    }

    // Without printers the dialog says so when it first opens, and プロパティ and every way
    // to print say so again instead of doing nothing without a word.
    void WithoutPrintersEveryWayToPrintSaysWhy()
    {
        PrintingEditor e(QStringList{});
        // One answer is queued for each of the four boxes expected below.
        for (int box = 0; box < 4; ++box)
            e.fakes.dialogs.QueueAnswer(AnswerOk);
        e.Print([](FormPrt& d) {
            QCOMPARE(d.ComboPrt()->count(), 0);
            QTest::mouseClick(d.Command2(), Qt::LeftButton);
            // Enter in the copy field tries to print, which shows the third box and closes the
            // dialog.
            QTest::keyClick(d.TextPrt(), Qt::Key_Return);
        });
        // The three boxes are one on opening, one for プロパティ and one for Enter.
        QCOMPARE(e.fakes.dialogs.Count(), 3);
        e.Print([](FormPrt& d) { d.CommandPrt(0)->click(); });
        // The second showing adds only the box for 印刷開始.
        QCOMPARE(e.fakes.dialogs.Count(), 4);
        for (const FakeDialogs::Asked& asked : e.fakes.dialogs.AskedBoxes()) {
            QCOMPARE(asked.message.title, QStringLiteral("印刷"));
            QVERIFY(asked.message.text.startsWith(QStringLiteral("プリンタが接続されていない")));
        }
        QVERIFY(e.Printed().isEmpty());
    }
};

QTEST_MAIN(TestFormPrt)
#include "tst_formprt.moc"
