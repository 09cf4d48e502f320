#include "app/ui/ToolbarImage.h"
#include "files/ui/Form2.h"
#include "files/ui/StretchImage.h"
#include "platform/TextFont.h"
#include "support/EditorWindow.h"

#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>

using namespace qev;
using namespace qev::test;

namespace {

// Whether every pixel shown is one of the map's own colours: a picture scaled with smoothing
// shows blends of neighbours.
bool Crisp(const QImage& shown, const QImage& map)
{
    QSet<QRgb> colours;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            colours.insert(map.pixel(x, y));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!colours.contains(shown.pixel(x, y)))
                return false;
    return true;
}

} // namespace

// The preview window, shown from the toolbar of the real main window.
class TestForm2 : public QObject
{
    Q_OBJECT

private slots:

    void PreviewZoomsOnClicksAndStartsAnewEachTime()
    {
        EditorWindow e;
        Form1& f = *e.form;
        const QImage map = Patterned({384, 320}, 6);
        e.Canvas().LoadMap(map);
        QVERIFY(f.PreviewWindow()); // made hidden at start
        QVERIFY(f.PreviewWindow()->isHidden());

        QList<QSize> sizes;
        e.fakes.modalRunner.Queue([&](QWidget& window) {
            auto& form2 = dynamic_cast<Form2&>(window);
            QCOMPARE(form2.windowTitle(), QStringLiteral("♪ソルテア（プレビュー）"));
            // The work area in full, at one size, over the main window.
            QCOMPARE(form2.frameGeometry(), form2.screen()->availableGeometry());
            QCOMPARE(form2.minimumSize(), form2.maximumSize());
            QCOMPARE(form2.windowHandle()->transientParent(), f.windowHandle());
            QVERIFY(!(form2.windowFlags() &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(form2.windowIcon().cacheKey(), f.windowIcon().cacheKey());
            StretchImage* image = form2.Image1();
            for (int click = 0; click < 4; ++click) {
                QVERIFY(image->isVisible());
                sizes.append(image->size());
                QCOMPARE(image->geometry().center(), form2.rect().center());
                if (click == 1)
                    QVERIFY(
                        Crisp(image->grab().toImage().convertToFormat(QImage::Format_RGB32), map));
                QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
            }
            QCOMPARE(form2.ZoomMode(), 1);
            // Esc closes it, as the close box does.
            QTest::keyClick(&form2, Qt::Key_Escape);
            QVERIFY(!form2.isVisible());
        });
        QTest::mouseClick(f.CommandOption(8), Qt::LeftButton);
        QCOMPARE(sizes, (QList<QSize>{{386, 322}, {772, 644}, {193, 161}, {386, 322}}));
        QVERIFY(!f.PreviewWindow()); // gone once closed

        // The next preview is a new window at natural size, showing the map as it is now.
        {
            MapEdit edit = e.Canvas().BeginEdit();
            edit.Map().FillBox(0, 0, 31, 31, colours::Red);
        }
        e.fakes.modalRunner.Queue([&](QWidget& window) {
            auto& form2 = dynamic_cast<Form2&>(window);
            QCOMPARE(form2.ZoomMode(), 0);
            QCOMPARE(form2.Image1()->size(), QSize(386, 322));
            QCOMPARE(form2.Image1()->Picture(), e.Canvas().Picture1().TakeImage());
            window.close();
        });
        QTest::mouseClick(f.CommandOption(8), Qt::LeftButton);
        QCOMPARE(e.fakes.modalRunner.Count(), 2);
        QVERIFY(e.fakes.modalRunner.AllRun());
    }

    void LowWindowKeepsItsLayout()
    {
        Form2 form2;
        form2.SetPicture(Patterned({96, 96}, 1), {98, 98});
        form2.resize(400, 200);
        form2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form2));
        QVERIFY(form2.Image1()->isHidden());
        form2.resize(400, 300);
        QTRY_VERIFY(form2.Image1()->isVisible());
        QCOMPARE(form2.Image1()->geometry(), QRect(151, 101, 98, 98));
        // A right-button click does not zoom.
        QTest::mouseClick(form2.Image1(), Qt::RightButton);
        QCOMPARE(form2.ZoomMode(), 0);
    }

    void ExitClosesThePreviewWindow()
    {
        EditorWindow e;
        e.form->close();
        QVERIFY(!e.form->PreviewWindow());
        QCOMPARE(e.fakes.endProcessCalls, 1);
    }
};

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
