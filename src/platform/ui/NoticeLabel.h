#pragma once

#include <QLabel>
#include <QTimer>

namespace qev {

// A brief notice over the bottom of a window ("copied", "saved"): it shows for a few seconds
// and goes away by itself, takes no focus and no clicks, and is announced to screen readers
// as an alert. A new notice replaces the one shown.
class NoticeLabel : public QLabel
{
public:
    explicit NoticeLabel(QWidget& window);

    void Show(const QString& text);

    // How long a notice stays.
    static constexpr int ShownMilliseconds = 2500;

private:
    void PlaceInWindow();

    QTimer m_hideTimer;
};

} // namespace qev
