#pragma once

#include <QWidget>

namespace qev {

// A dark title bar `LabelVVer`: its caption in light green at the top, left- or
// right-aligned; blanks at the end of a right-aligned caption keep their width, so the text
// ends that far short of the right edge. Reports pointer moves over it.
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    TitleBar(const QFont& font, Qt::Alignment alignment, QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }

signals:
    void PointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment;
};

} // namespace qev
