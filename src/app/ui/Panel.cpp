/*
 * Builds a framed slide-in panel that starts hidden: a title bar, a close image from the toolbar
 * table and a hover highlight. Children are given positions inside the frame, and Place shifts
 * them by the frame width. Labels added with AddSelfSizing are sized again at each show.
 */
#include "app/ui/Panel.h"

#include "app/MainLayout.h"
#include "app/ToolbarTable.h"
#include "app/ui/HoverHighlight.h"
#include "app/ui/TitleBar.h"
#include "app/ui/ToolbarImage.h"
#include "platform/TextFont.h"

#include <QLabel>
#include <QMouseEvent>

namespace qev {

namespace {
constexpr int TitleHeight = 48;
}

Panel::Panel(QSize size, const QString& title, int closeIndex, int closeLeft,
             const KeyPresses& keyPresses, QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setMouseTracking(true);
    resize(size);

    m_title = new TitleBar(MakeFont({fonts::PGothic, 12}), Qt::AlignLeft, this);
    m_title->SetCaption(title);
    // The bar spans the panel but lies inside its frame, which it
    // must not cover.
    Place(m_title, QRect(0, 0, size.width() - 2 * frameWidth(), TitleHeight));
    // Pointer moves over the title bar count as moves over the panel itself.
    connect(m_title, &TitleBar::PointerMoved, this, &Panel::PointerMoved);

    const ToolbarEntry* entry = FindToolbarEntry(closeIndex);
    m_close = new ToolbarImage(*entry, keyPresses, this);
    Place(m_close, QPoint(closeLeft, 0));
    m_highlight = new HoverHighlight(this);
    hide();
}

void Panel::Place(QWidget* child, QRect rect)
{
    // With the 1-pixel plain box frame set above, a rectangle at (0, 0) lands at (1, 1).
    child->setGeometry(rect.translated(frameWidth(), frameWidth()));
}

void Panel::Place(QWidget* child, QPoint pos)
{
    child->move(pos + QPoint(frameWidth(), frameWidth()));
}

void Panel::AddSelfSizing(QLabel* label)
{
    m_selfSizing.append(label);
}

void Panel::showEvent(QShowEvent* event)
{
    // Sized here rather than at construction, so hidden panels measure no text.
    for (QLabel* label : std::as_const(m_selfSizing))
        label->adjustSize();
    QFrame::showEvent(event);
}

void Panel::mouseMoveEvent(QMouseEvent* event)
{
    // Only moves over the bare background are reported; a point over a child is left to that
    // child.
    if (!childAt(event->position().toPoint()))
        emit PointerMoved();
}

} // namespace qev
