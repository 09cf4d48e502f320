#include "tools/ui/PaletteFrame.h"

#include "platform/TextFont.h"
#include "tools/Palette.h"
#include "tools/PaletteLayout.h"
#include "tools/ui/SheetStripView.h"

#include <QPushButton>
#include <QScrollBar>

namespace qev {

PaletteFrame::PaletteFrame(Palette& palette, ToolSheet& toolSheet, const KeyPresses& keyPresses,
                           QWidget* parent)
    : QWidget(parent), m_palette(palette),
      m_strip(new SheetStripView(palette, toolSheet, keyPresses, this)),
      m_pageButton(new QPushButton(QStringLiteral("≫"), this)),
      m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setAutoFillBackground(true);
    QPalette background = this->palette();
    background.setColor(QPalette::Window, colours::PaletteCyan.ToQColor());
    setPalette(background);

    // The palette is worked with the mouse; keys reach it through the canvas (Space, Page Up,
    // Page Down, Enter), so none of its parts takes the keyboard focus.
    m_pageButton->setFont(MakeFont({fonts::Gothic, 9, true}));
    m_pageButton->setFocusPolicy(Qt::NoFocus);
    m_pageButton->setAccessibleName(QStringLiteral("次のページ"));
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(1);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->setAccessibleName(QStringLiteral("パレットのスクロール"));
    ShowPageNumber();

    connect(&m_palette, &Palette::PageChanged, this, &PaletteFrame::ShowPageNumber);
    connect(m_pageButton, &QPushButton::clicked, this, [this] {
        m_palette.NextPage();
        emit FocusCanvasRequested();
    });
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value == m_palette.ScrollValue())
            return;
        m_palette.SetScrollValue(value);
        emit FocusCanvasRequested();
    });
    connect(&m_palette, &Palette::ScrollChanged, this, [this] {
        const QSignalBlocker blocker(m_scrollBar);
        m_scrollBar->setRange(0, m_palette.ScrollMaximum());
        m_scrollBar->setValue(m_palette.ScrollValue());
    });
}

void PaletteFrame::ShowPageNumber()
{
    // The button shows which page of four is shown; the tooltip says it in words, and a screen
    // reader gives that as the button's description.
    m_pageButton->setText(PageButtonText(m_palette.PalettePage()));
    m_pageButton->setToolTip(PageNumberText(m_palette.PalettePage()));
}

void PaletteFrame::ApplyLayout(const PaletteLayout& layout)
{
    setGeometry(layout.frame);
    const QPoint origin = layout.frame.topLeft();
    m_strip->setGeometry(0, 0, Palette::ContainerSize.width(), layout.frame.height());
    m_pageButton->setGeometry(layout.pageButton.translated(-origin));
    m_scrollBar->setGeometry(layout.scrollBar.translated(-origin));
    m_palette.SetScrollMaximum(layout.scrollMaximum);
}

} // namespace qev
