/*
 * Tests the fill-cell dialog Form3 on screen: where its controls stand and what they read, that
 * its buttons and pictures show exactly what FillCellState holds as boxes are ticked and colours
 * picked, and how OK, Cancel and the close box end a run. The Dialog helper builds the state and
 * form over scripted colour boxes and a scripted modal runner. FillCellState::Run hands the form
 * to the runner, whose queued callback clicks controls while the window is open, and Run's result
 * tells whether a cell will be painted.
 */
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "tools/FillCellState.h"
#include "tools/ui/ColourButton.h"
#include "tools/ui/Form3.h"
#include "tools/ui/SurfaceBox.h"
#include "tools/ui/ToggleButton.h"

#include <QLabel>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// The dialog on its own, with the scratch picture it fills and scripted boxes and windows.
struct Dialog
{
    Dialog() { form.show(); }
    // What a control shows on screen.
    static QImage Shown(QWidget* widget)
    {
        // Converting to RGB32 lets shown pixels compare directly with qRgb values and with the
        // images from Filled and the state.
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QRgb Centre(QWidget* widget)
    {
        const QImage shown = Shown(widget);
        // On a 73 by 25 colour button this samples (36, 12), well inside the frame, where the
        // chosen colour shows.
        return shown.pixel(shown.width() / 2, shown.height() / 2);
    }

    // Members are built in declaration order, so the state must follow the scripted boxes and the
    // form must follow both the state and the runner.
    FakeDialogs dialogs;
    FakeModalRunner runner;
    FillCellState state{dialogs};
    Form3 form{state, runner, nullptr};
};

} // namespace

class TestForm3 : public QObject
{
    Q_OBJECT

private slots:
    void ControlsStandAtTheirPlaces()
    {
        FakeDialogs dialogs;
        FakeModalRunner runner;
        FillCellState state(dialogs);
        Form3 form(state, runner, nullptr);
        // Built here rather than through Dialog, which would show it.
        QVERIFY(form.isHidden()); // created hidden
        QCOMPARE(form.windowTitle(), QStringLiteral("塗り潰し"));
        QCOMPARE(form.size(), QSize(312, 206));
        // Equal minimum and maximum sizes keep the window at a fixed size.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(
            !(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The four side boxes surround the 64 by 64 Picture1 preview: index 0 above, 1 right, 2
        // below, 3 left.
        const QList<std::pair<QWidget*, QRect>> places{
            {form.Check1(0), {48, 32, 65, 25}},     {form.Check1(3), {16, 64, 25, 65}},
            {form.Picture1(), {48, 64, 64, 64}},    {form.Check1(1), {120, 64, 25, 65}},
            {form.Check1(2), {48, 136, 65, 25}},    {form.Picture3(), {152, 128, 32, 32}},
            {form.Command1(0), {224, 64, 73, 25}},  {form.Command1(1), {224, 128, 73, 25}},
            {form.Command2(1), {144, 176, 73, 25}}, {form.Command2(0), {232, 176, 73, 25}}};
        for (const auto& [control, place] : places)
            QCOMPARE(control->geometry(), place);
        QCOMPARE(form.Label1(0)->pos(), QPoint(192, 48));
        QCOMPARE(form.Label1(0)->text(), QStringLiteral("背景の色"));
        QCOMPARE(form.Label1(1)->pos(), QPoint(192, 112));
        QCOMPARE(form.Label1(1)->text(), QStringLiteral("囲い線の色"));
        for (int side = 0; side < 4; ++side) {
            QCOMPARE(form.Check1(side)->text(), QStringLiteral("囲い線"));
            QVERIFY(form.Check1(side)->isCheckable() && !form.Check1(side)->isChecked());
        }
        QCOMPARE(form.Command2(0)->text(), QStringLiteral("O　　K"));
        QCOMPARE(form.Command2(1)->text(), QStringLiteral("キャンセル"));
        QVERIFY(form.Command1(0)->text().isEmpty() && form.Command1(1)->text().isEmpty());
        // With no default or auto-default button, Enter has no button to click.
        for (QPushButton* button : form.findChildren<QPushButton*>())
            QVERIFY(!button->isDefault() && !button->autoDefault());
    }

    void ShowsTheColoursAndTheCellItWillPaint()
    {
        Dialog d;
        QCOMPARE(Dialog::Centre(d.form.Command1(0)), qRgb(255, 0, 0));
        QCOMPARE(Dialog::Centre(d.form.Command1(1)), qRgb(128, 128, 128));
        QCOMPARE(Dialog::Shown(d.form.Picture3()), Filled({32, 32}, Qt::red));

        QTest::mouseClick(d.form.Check1(0), Qt::LeftButton);
        QVERIFY(d.form.Check1(0)->isChecked() && d.state.HasBorder(FillSide::Top));
        // Colour keeps blue in the high byte, so 0xFF0000 shows as blue and 0x0000FF as red.
        d.dialogs.QueueColour(Colour(0xFF0000)); // blue
        QTest::mouseClick(d.form.Command1(1), Qt::LeftButton);
        QCOMPARE(Dialog::Centre(d.form.Command1(1)), qRgb(0, 0, 255));
        // An empty answer stands for a cancelled picker, so the colour stays red.
        d.dialogs.QueueColour(std::nullopt);
        QTest::mouseClick(d.form.Command1(0), Qt::LeftButton);
        QCOMPARE(Dialog::Centre(d.form.Command1(0)), qRgb(255, 0, 0));

        // On screen exactly what the state holds: a blue band over the red cell.
        QCOMPARE(Dialog::Shown(d.form.Picture1()), d.state.Preview().TakeImage());
        const QImage result = Dialog::Shown(d.form.Picture3());
        QCOMPARE(result, d.state.Result().TakeImage());
        // With the top border on, the band covers rows 0 and 1, and the red fill starts at row 2.
        QCOMPARE(result.pixel(10, 1), qRgb(0, 0, 255));
        QCOMPARE(result.pixel(10, 2), qRgb(255, 0, 0));
        QTest::mouseClick(d.form.Check1(0), Qt::LeftButton);
        QVERIFY(!d.state.HasBorder(FillSide::Top));
        QCOMPARE(Dialog::Shown(d.form.Picture3()), Filled({32, 32}, Qt::red));
    }

    void OkCancelAndTheCloseBox_data()
    {
        QTest::addColumn<int>("how"); // 0 OK, 1 Cancel, 2 close box
        QTest::addColumn<bool>("paint");
        QTest::newRow("OK") << 0 << true;
        QTest::newRow("Cancel") << 1 << false;
        QTest::newRow("close box") << 2 << false;
    }
    void OkCancelAndTheCloseBox()
    {
        QFETCH(int, how);
        QFETCH(bool, paint);
        Dialog d;
        d.form.hide();
        // The queued callback runs while Run has the window open.
        d.runner.Queue([&d, how](QWidget& window) {
            QCOMPARE(&window, &d.form);
            QTest::mouseClick(d.form.Check1(3), Qt::LeftButton);
            // Enter and Esc close nothing, also on a focused button.
            for (QWidget* focus :
                 {static_cast<QWidget*>(&d.form), static_cast<QWidget*>(d.form.Command2(0)),
                  static_cast<QWidget*>(d.form.Command2(1))}) {
                focus->setFocus();
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                    QTest::keyClick(focus, key);
                QVERIFY(d.form.isVisible());
            }
            QVERIFY(d.state.LastAnswer() == FillAnswer::None);
            if (how == 2)
                QVERIFY(!d.form.close()); // refused: hidden, not closed
            else
                QTest::mouseClick(d.form.Command2(how), Qt::LeftButton);
        });
        // A cell to paint comes with the choice it was drawn from.
        const std::optional<FillChoice> choice = d.state.Run();
        QCOMPARE(choice.has_value(), paint);
        if (choice) {
            // Only the left box, index 3, was ticked. The colours are still the starting red and
            // grey.
            QVERIFY(choice->borders == (std::array<bool, 4>{false, false, false, true}));
            QVERIFY(choice->colours == (std::array<Colour, 2>{Colour(0x0000FF), Colour(0x808080)}));
            QCOMPARE(choice->cell, d.state.Result().TakeImage());
            QCOMPARE(choice->cell.size(), QSize(32, 32));
        }
        QVERIFY(d.form.isHidden());
        QVERIFY(d.state.LastAnswer() == (paint ? FillAnswer::Ok : FillAnswer::Cancel));

        // The next time it opens as it was left.
        d.runner.Queue([&d](QWidget&) {
            QVERIFY(d.form.Check1(3)->isChecked());
            QTest::mouseClick(d.form.Command2(1), Qt::LeftButton);
        });
        QVERIFY(!d.state.Run());
        // Each Run consumed one queued callback.
        QCOMPARE(d.runner.Count(), 2);
    }
};

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
