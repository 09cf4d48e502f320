// sheetgen: draws the tile and tool sheets of the map editor.
//
//   sheetgen OUTPUT_FOLDER [--layout]
//
// Writes amapiconA0..A3.bmp and amapiconB0.bmp into OUTPUT_FOLDER; with
// --layout it also prints the layout of every sheet as Markdown.

#include "pages.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    // Fonts need a QGuiApplication; the generator runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--layout")) {
        std::fprintf(stderr, "usage: sheetgen OUTPUT_FOLDER [--layout]\n");
        return 2;
    }
    const QString folder = args[1];
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "sheetgen: cannot create %s\n", qPrintable(folder));
        return 1;
    }

    using namespace sheets;
    const std::vector<Sheet> all{buildRoadPage(), buildNaturePage(), buildBuildingPage(),
                                 buildSymbolPage(), buildToolSheet()};
    QTextStream out(stdout);
    for (const Sheet& s : all) {
        if (!s.save(folder)) {
            std::fprintf(stderr, "sheetgen: cannot write %s\n", qPrintable(s.fileName()));
            return 1;
        }
        if (args.size() == 3) {
            out << s.layoutMarkdown() << '\n';
        }
    }
    return 0;
}
