// The map size fields of the settings panel in the real main window: what is typed is applied
// by the size rule and stays as typed; a size the map takes elsewhere shows in them.

#include "app/ui/SettingsPanel.h"
#include "platform/PictureFile.h"
#include "support/EditorWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace qev;
using namespace qev::test;

class TestSettingsPanel : public QObject
{
    Q_OBJECT

private slots:
    void TypedSizesApplyAndStayAsTyped_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QSize>("cells"); // the map's size afterwards
        QTest::newRow("plain") << "20"
                               << "15" << QSize(20, 15);
        QTest::newRow("leading zero") << "05"
                                      << "10" << QSize(5, 10);
        QTest::newRow("full-width, as typed with the input method on")
            << QStringLiteral("１４") << QStringLiteral("１０") << QSize(14, 10);
        QTest::newRow("out of range") << "40"
                                      << "10" << QSize(12, 10);
        QTest::newRow("empty") << ""
                               << "10" << QSize(12, 10);
    }
    void TypedSizesApplyAndStayAsTyped()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QSize, cells);
        EditorWindow e;
        SettingsPanel& panel = *e.form->SettingsPanelM1();
        QCOMPARE(panel.Text1(0)->text(), QStringLiteral("12"));
        QCOMPARE(panel.Text1(1)->text(), QStringLiteral("10"));
        panel.Text1(0)->setText(width);
        panel.Text1(1)->setText(height);
        QCOMPARE(panel.Text1(0)->text(), width);
        QCOMPARE(panel.Text1(1)->text(), height);
        QCOMPARE(e.Canvas().Picture1().Size(), cells * 32);
        QCOMPARE(panel.LabelS()->text(), QStringLiteral(" ( %1 x %2 )")
                                             .arg(cells.width() * 32 + 2)
                                             .arg(cells.height() * 32 + 2));
    }

    // An opened map's size shows in the fields, also one out of range, which the map does not
    // take; the fields then ask for nothing until they are edited into range.
    void AnOpenedMapsSizeShows()
    {
        EditorWindow e;
        SettingsPanel& panel = *e.form->SettingsPanelM1();
        panel.Text1(0)->setText(QStringLiteral("05"));
        FilePanelModel& files = e.Models().files;
        const QString data = e.program->Folders().data;
        for (const auto& [picture, columns, rows] :
             {std::tuple{QSize(2000, 100), "62", "3"}, std::tuple{QSize(256, 96), "8", "3"}}) {
            SavePictureFile(Filled(picture, Qt::red), data + QStringLiteral("/map.bmp"));
            files.Show(FilePanelModel::Mode::Open);
            files.SetName(QStringLiteral("map.bmp"));
            files.Open();
            QCOMPARE(panel.Text1(0)->text(), QString::fromLatin1(columns));
            QCOMPARE(panel.Text1(1)->text(), QString::fromLatin1(rows));
            QCOMPARE(e.Canvas().Picture1().Size(), picture);
        }
        panel.Text1(1)->setText(QStringLiteral("4"));
        QCOMPARE(e.Canvas().Picture1().Size(), QSize(256, 128));
    }
};

QTEST_MAIN(TestSettingsPanel)
#include "tst_settingspanel.moc"
