/*
 * Checks which Qt platform DisplayPlatformFor picks from the platform already named, the Wayland
 * display and the X11 display: xcb where Wayland runs beside an X11 display, wayland where Wayland
 * runs alone, and an empty string where a platform is already named, only X11 is present or there
 * is no display at all.
 */
#include "platform/DisplayPlatform.h"

#include <QTest>

using namespace qev;

class TestDisplayPlatform : public QObject
{
    Q_OBJECT

private slots:
    void ChoosesX11WhereThereIsOne_data()
    {
        QTest::addColumn<QString>("qtPlatform");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("chosen");
        // Each row holds the platform already named, the Wayland display, the X11 display, then
        // the expected choice.
        QTest::newRow("X11 session") << ""
                                     << ""
                                     << ":0"
                                     << "";
        QTest::newRow("Wayland with XWayland") << ""
                                               << "wayland-0"
                                               << ":0"
                                               << "xcb";
        QTest::newRow("Wayland alone") << ""
                                       << "wayland-0"
                                       << ""
                                       << "wayland";
        // A named platform wins even with both displays present.
        QTest::newRow("the user's choice stays") << "wayland"
                                                 << "wayland-0"
                                                 << ":0"
                                                 << "";
        QTest::newRow("no display at all") << ""
                                           << ""
                                           << ""
                                           << "";
    }
    void ChoosesX11WhereThereIsOne()
    {
        QFETCH(QString, qtPlatform);
        QFETCH(QString, wayland);
        QFETCH(QString, x11);
        QFETCH(QString, chosen);
        // The three inputs go in as one braced value, in column order.
        QCOMPARE(DisplayPlatformFor({qtPlatform, wayland, x11}), chosen);
    }
};

QTEST_GUILESS_MAIN(TestDisplayPlatform)
#include "tst_displayplatform.moc"
