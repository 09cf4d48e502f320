#pragma once

#include <QFrame>
#include <QList>

class QLabel;

namespace qev {

class HoverHighlight;
class TitleBar;
class KeyPresses;
class ToolbarImage;

// A slide-in panel `PictureM`: a framed box in the desktop's face colour with a dark title
// bar, a close image at the bar's right end and its own hover highlight. Children are placed
// at their laid-out positions inside the frame.
class Panel : public QFrame
{
    Q_OBJECT

public:
    Panel(QSize size, const QString& title, int closeIndex, int closeLeft,
          const KeyPresses& keyPresses, QWidget* parent);

    TitleBar* Title() const { return m_title; }
    ToolbarImage* CloseImage() const { return m_close; }
    HoverHighlight* Highlight() const { return m_highlight; }

    // A label that sizes itself to its text; it is sized whenever the panel is shown, so that
    // hidden panels cost no text measuring at start.
    void AddSelfSizing(QLabel* label);

    // Puts a child at its laid-out position inside the frame.
    void Place(QWidget* child, QRect rect);
    void Place(QWidget* child, QPoint pos);

signals:
    // The pointer moved over the panel's own background or its title bar.
    void PointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TitleBar* m_title;
    ToolbarImage* m_close;
    HoverHighlight* m_highlight;
    QList<QLabel*> m_selfSizing;
};

} // namespace qev
