#include "app/ui/ToolbarImage.h"

#include "app/MainLayout.h"
#include "app/ShortcutKeys.h"
#include "app/ui/ToolbarArt.h"
#include "platform/ui/KeyPresses.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace qev {

namespace {

// What assistive technology sees of a toolbar image: a button with a press action.
class ToolbarImageAccessible : public QAccessibleWidget
{
public:
    explicit ToolbarImageAccessible(ToolbarImage* image)
        : QAccessibleWidget(image, QAccessible::Button)
    {}

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<ToolbarImage*>(widget())->Click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* MakeToolbarImageAccessible(const QString&, QObject* object)
{
    auto* image = qobject_cast<ToolbarImage*>(object);
    return image ? new ToolbarImageAccessible(image) : nullptr;
}

} // namespace

ToolbarImage::ToolbarImage(const ToolbarEntry& entry, const KeyPresses& keyPresses, QWidget* parent)
    : QWidget(parent), m_keyPresses(keyPresses), m_index(entry.index)
{
    const int side = layout::ToolbarImageSize;
    static const bool accessibleAsButton =
        (QAccessible::installFactory(&MakeToolbarImageAccessible), true);
    Q_UNUSED(accessibleAsButton);
    m_art = QString::fromLatin1(entry.art);
    const QString tooltip = QString::fromUtf16(entry.tooltip);
    setToolTip(TooltipWithKey(tooltip, entry.action));
    setAccessibleName(tooltip);
    setMouseTracking(true);
    resize(side, side);
}

void ToolbarImage::paintEvent(QPaintEvent*)
{
    // The picture is made when first painted, at the resolution of the screen it is on.
    const int scale = devicePixelRatioF() > 1 ? 2 : 1;
    if (m_picture.isNull() || m_picture.devicePixelRatio() != scale)
        m_picture = ToolbarArt(m_art, scale);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

void ToolbarImage::mouseMoveEvent(QMouseEvent*)
{
    emit Moved(m_index);
}

void ToolbarImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_keysAtPress = m_keyPresses.Count();
}

void ToolbarImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is no new click (Qt's default would run the action
    // again), unless something was typed since the first: then it is a click of its own.
    if (m_keyPresses.Count() != m_keysAtPress)
        mousePressEvent(event);
    else
        m_pressed = false;
}

void ToolbarImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit Clicked(m_index);
}

} // namespace qev
