#pragma once

#include <QPixmap>
#include <QWidget>

namespace qev {

class KeyPresses;
struct ToolbarEntry;

// One toolbar image `CommandOption(index)`: shows its 48 x 48 picture and tooltip, reports
// pointer moves over it and left-button clicks. A double-click is one click: its second press
// does nothing, unless a key was pressed between the two. The tooltip names the shortcut key
// of the image's action, if it has one. To assistive technology it is a button named by its
// tooltip (without the key), whose press action clicks it.
class ToolbarImage : public QWidget
{
    Q_OBJECT

public:
    ToolbarImage(const ToolbarEntry& entry, const KeyPresses& keyPresses,
                 QWidget* parent = nullptr);

    // Clicks the image as the mouse does.
    void Click() { emit Clicked(m_index); }

signals:
    void Moved(int index);
    void Clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const KeyPresses& m_keyPresses;
    int m_index;
    QString m_art;
    QPixmap m_picture;
    bool m_pressed = false;
    quint64 m_keysAtPress = 0;
};

} // namespace qev
