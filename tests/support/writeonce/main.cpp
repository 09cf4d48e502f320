// writeonce: makes one of the editor's writes, for the fault-injection test.
//
//   writeonce map|png|handoff|printer HOME
//
// map: saves a 12 x 10 map over HOME/地図_Data/map through the file panel; png: exports it to
// HOME/Desktop at 14:07:09 on 5 March 2024; handoff: hands it over in torka mode to
// HOME/settings (vapp5m.sys, torka.sys); printer: remembers the printer "PDF" in
// HOME/settings/qeprtqevoltrek through the print dialog. Questions are answered Yes; each
// message is printed as one line "told: TEXT" and answered OK. Exit status 0.

#include "canvas/MapCanvas.h"
#include "files/FilePanelModel.h"
#include "files/MapExport.h"
#include "link/HandOff.h"
#include "print/PrintDialogModel.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QGuiApplication>

#include <cstdio>

using namespace qev;

namespace {

class PrintingDialogs : public Dialogs
{
public:
    Answer MessageBox(const MessageRequest& request) override
    {
        if (request.buttons != MessageButtons::Ok)
            return AnswerYes;
        std::printf("told: %s\n", qPrintable(QString(request.text).replace(u'\n', u' ')));
        std::fflush(stdout);
        return AnswerOk;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> OpenFile(const OpenFileRequest&) override { return std::nullopt; }
    std::optional<Colour> ChooseColour() override { return std::nullopt; }
    void Notify(const QString&) override {}
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QString writer = QString::fromLocal8Bit(argv[1]);
    const QString home = QString::fromLocal8Bit(argv[2]);
    PrintingDialogs dialogs;
    MapCanvas canvas;
    canvas.Resize({12, 10});
    canvas.LoadMap(test::Patterned({384, 320}, 4));
    const QString settings = home + QStringLiteral("/settings");

    if (writer == u"map") {
        const QString data = home + QStringLiteral("/地図_Data");
        bool shown = false;
        FilePanelModel panel(
            {canvas, dialogs, data, [&] { return shown; }, [&](bool value) { shown = value; }});
        panel.Show(FilePanelModel::Mode::Save);
        panel.SetName(QStringLiteral("map"));
        panel.Save();
    } else if (writer == u"png") {
        test::FakeClipboard clipboard;
        test::FakeLauncher launcher;
        test::FakeClock clock;
        const QString desktop = home + QStringLiteral("/Desktop");
        MapExport exporter({canvas, clipboard, dialogs, launcher, clock, desktop, {}});
        exporter.SavePngToDesktop();
    } else if (writer == u"handoff") {
        test::FakeKeyChannel channel;
        test::FakeWindowActivator activator;
        HandOffMap(canvas.Picture1().TakeImage(), settings, true, channel, activator, dialogs);
    } else if (writer == u"printer") {
        test::FakePrinterPort printer;
        printer.printers = {QStringLiteral("PDF"), QStringLiteral("Office_PDF")};
        printer.current = QStringLiteral("Office_PDF");
        PrintDialogModel model(
            {printer, dialogs, RememberedPrinter(settings, QStringLiteral("qevoltrek"))});
        model.Load();
        model.Choose(0);
    } else {
        return 2;
    }
    return 0;
}
