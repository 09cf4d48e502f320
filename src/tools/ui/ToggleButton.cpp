/*
 * Makes a checkable push button. When it is taller than wide, it redraws its caption one character
 * to a line.
 */
#include "tools/ui/ToggleButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace qev {

ToggleButton::ToggleButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setCheckable(true);
}

void ToggleButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (height() > width())
        option.text = QStringList(text().split(QString(), Qt::SkipEmptyParts)).join(u'\n');
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace qev
