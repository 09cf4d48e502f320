#include "files/ui/Form2.h"

#include "files/ui/StretchImage.h"
#include "platform/Colour.h"

#include <QScreen>

namespace qev {

namespace {
constexpr QSize DesignInner{312, 206};
}

Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("♪ソルテア（プレビュー）"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, colours::WindowGreen.ToQColor());
    setPalette(background);
    resize(DesignInner);

    m_image1 = new StretchImage(this);
    m_image1->hide();
    connect(m_image1, &StretchImage::Clicked, this, [this] {
        m_zoom.ZoomStep();
        LayoutPreview();
    });
}

void Form2::SetPicture(const QImage& mapImage, QSize canvasOuter)
{
    m_image1->SetPicture(mapImage);
    m_canvasOuter = canvasOuter;
}

void Form2::PrepareMaximised()
{
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form2::LayoutPreview()
{
    m_image1->hide();
    m_image1->setGeometry(m_zoom.LayoutPreview(m_canvasOuter, size()));
    m_image1->show();
}

void Form2::resizeEvent(QResizeEvent* event)
{
    // A window too low for a picture (as at its design size) leaves the layout alone.
    if (PreviewZoom::ReachesLayoutHeight(frameGeometry().height()))
        LayoutPreview();
    QWidget::resizeEvent(event);
}

} // namespace qev
