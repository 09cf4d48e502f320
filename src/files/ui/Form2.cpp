#include "files/ui/Form2.h"

#include "base/Colour.h"
#include "base/WindowFrame.h"
#include "files/ui/StretchImage.h"
#include "platform/ui/ClientTitleBar.h"
#include "platform/ui/DialogFlags.h"

#include <QKeyEvent>
#include <QScreen>

namespace qev {

namespace {
// The window's inner size when it is made, before it is shown across the work area.
constexpr QSize InitialInner{312, 206};
} // namespace

Form2::Form2(QWidget* parent) : QWidget(parent, DialogFlags | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("♪ソルテア（プレビュー）"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, colours::WindowGreen.ToQColor());
    setPalette(background);
    resize(InitialInner);

    m_image1 = new StretchImage(this);
    m_image1->hide();
    // The map is the preview's only control: it says what a click on it does.
    m_image1->setToolTip(QStringLiteral("クリックで拡大・縮小します"));
    m_image1->setAccessibleName(QStringLiteral("地図のプレビュー"));
    m_image1->setAccessibleDescription(QStringLiteral("クリックで拡大・縮小します"));
    connect(m_image1, &StretchImage::Clicked, this, [this] {
        m_zoom.ZoomStep();
        LayoutPreview();
    });
    ClientTitleBar::Install(*this, ClientTitleBar::Buttons::Close);
}

void Form2::SetPicture(const QImage& mapImage, QSize canvasOuter)
{
    m_image1->SetPicture(mapImage);
    m_canvasOuter = canvasOuter;
}

void Form2::FillScreen()
{
    // Where windows cannot place themselves, the window system makes a maximised window fill
    // the work area; the title bar drawn here offers no way out of that but the close box.
    if (ClientTitleBar::Needed()) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect client = ClientAreaFilling(
        area, QMargins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                       frame.right() - geometry().right(), frame.bottom() - geometry().bottom()));
    if (client.size() != size() || minimumSize() != maximumSize())
        setFixedSize(client.size());
    if (frame.topLeft() != area.topLeft())
        move(area.topLeft());
}

void Form2::LayoutPreview()
{
    m_image1->hide();
    const QRect inner = contentsRect();
    m_image1->setGeometry(
        m_zoom.LayoutPreview(m_canvasOuter, inner.size()).translated(inner.topLeft()));
    m_image1->show();
}

void Form2::moveEvent(QMoveEvent* event)
{
    // Framing the window moves it; so does a user who drags it by its title bar.
    QWidget::moveEvent(event);
    if (isVisible() && !ClientTitleBar::Needed())
        FillScreen();
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the preview, as it closes every other modal window of the editor.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form2::resizeEvent(QResizeEvent* event)
{
    // A window too low for a picture (as at its initial size) leaves the layout alone.
    if (PreviewZoom::ReachesLayoutHeight(frameGeometry().height()))
        LayoutPreview();
    QWidget::resizeEvent(event);
}

} // namespace qev
