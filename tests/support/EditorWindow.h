#pragma once

// For widget tests only (they link the widget layer): the real main window.

#include "app/ui/EditorProgram.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "tools/ui/PaletteFrame.h"
#include "tools/ui/SheetStripView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace qev::test {

// The editor's window with fake services, test sheets (pages of 16 rows, a tool sheet of 12)
// and a private home.
struct EditorWindow
{
    explicit EditorWindow(const QString& commandLine = {}, bool sheets = true,
                          const std::function<void(EditorWindow&)>& before = {})
    {
        if (sheets) {
            for (int page = 0; page < 4; ++page)
                WriteSheet(folders.Root() + QStringLiteral("/bin/amapiconA%1.bmp").arg(page), 6, 16,
                           page);
            WriteSheet(folders.Root() + QStringLiteral("/bin/amapiconB0.bmp"), 6, 12, 9);
        }
        fakes.keyChannel.windows.append(QStringLiteral("♪トゥルカ[Pellwick♪ミルタ]"));
        if (before)
            before(*this);
        program = std::make_unique<EditorProgram>(fakes.services, commandLine);
        form = &program->Window();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    EditorModels& Models() { return program->Models(); }
    MapCanvas& Canvas() { return Models().canvas; }
    QImage Screen() { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Types a key into the window, which hands it to whatever has the focus.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
    // Turns the wheel over a control, as the window receives it.
    void Turn(QWidget* over, QPoint at, int delta, bool sideways = false,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint inWindow = over->mapTo(form, at);
        QWheelEvent wheel(inWindow, over->mapToGlobal(at), {},
                          sideways ? QPoint(delta, 0) : QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->windowHandle(), &wheel);
    }
    void MoveOver(QWidget* widget, QPoint at = {5, 5}) { QTest::mouseMove(widget, at); }
    // A double-click as the window system delivers it: a click, then the second press as a
    // double-click event, then its release.
    void DoubleClick(QWidget* widget, QPoint at)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &second);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
    // Scrolls the palette to its end and clicks cell `index` of the tool sheet under the page.
    void ClickToolCell(int index)
    {
        form->Picture3()->ScrollBar()->setValue(15);
        const QPoint cell(index % 6, index / 6);
        QTest::mouseClick(form->Picture3()->Strip(), Qt::LeftButton, {},
                          QPoint(32 * cell.x() + 11, 16 * 32 - 15 * 32 + 32 * cell.y() + 11));
    }
    QImage Cell(QPoint at)
    {
        return Canvas().Picture1().TakeImage().copy(QRect(at, QSize(32, 32)));
    }

    TestFolders folders;
    FakeServices fakes{folders.Folders()};
    std::unique_ptr<EditorProgram> program;
    Form1* form = nullptr; // the program's main window
};

} // namespace qev::test
