// sheetgen: draws the tile and tool sheets of the map editor.
//
//   sheetgen OUTPUT_FOLDER [--layout] [--manual PAGE]
//
// Writes amapiconA0..A3.bmp and amapiconB0.bmp into OUTPUT_FOLDER, each with its names file
// (amapiconA0.txt ...: the name of every cell, one a line). With --layout it also prints the
// layout of every sheet as Markdown; with --manual it writes the HTML page PAGE into
// OUTPUT_FOLDER with the names of the cells filled in (see manualnames.h).

#include "manualnames.h"
#include "pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

struct Options
{
    QString folder;
    bool layout = false;
    QString manual; // the page to fill in; empty: none
};

bool parse(const QStringList& args, Options& options)
{
    if (args.size() < 2) {
        return false;
    }
    options.folder = args[1];
    for (int i = 2; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--layout")) {
            options.layout = true;
        } else if (args[i] == QLatin1String("--manual") && i + 1 < args.size()) {
            options.manual = args[++i];
        } else {
            return false;
        }
    }
    return true;
}

bool writeManual(const QString& page, const QString& folder, const std::vector<sheets::Sheet>& all)
{
    QFile in(page);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "sheetgen: cannot read %s\n", qPrintable(page));
        return false;
    }
    const sheets::FilledPage filled = sheets::fillCellNames(QString::fromUtf8(in.readAll()), all);
    if (!filled.error.isEmpty()) {
        std::fprintf(stderr, "sheetgen: %s: %s\n", qPrintable(page), qPrintable(filled.error));
        return false;
    }
    const QByteArray bytes = filled.html.toUtf8();
    QFile out(QDir(folder).filePath(QFileInfo(page).fileName()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
        std::fprintf(stderr, "sheetgen: cannot write %s\n", qPrintable(out.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a QGuiApplication; the generator runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    Options options;
    if (!parse(QGuiApplication::arguments(), options)) {
        std::fprintf(stderr, "usage: sheetgen OUTPUT_FOLDER [--layout] [--manual PAGE]\n");
        return 2;
    }
    if (!QDir().mkpath(options.folder)) {
        std::fprintf(stderr, "sheetgen: cannot create %s\n", qPrintable(options.folder));
        return 1;
    }

    using namespace sheets;
    const std::vector<Sheet> all{buildRoadPage(), buildNaturePage(), buildBuildingPage(),
                                 buildSymbolPage(), buildToolSheet()};
    QTextStream out(stdout);
    for (const Sheet& s : all) {
        if (!s.save(options.folder)) {
            std::fprintf(stderr, "sheetgen: cannot write %s\n", qPrintable(s.fileName()));
            return 1;
        }
        if (options.layout) {
            out << s.layoutMarkdown() << '\n';
        }
    }
    if (!options.manual.isEmpty() && !writeManual(options.manual, options.folder, all)) {
        return 1;
    }
    return 0;
}
