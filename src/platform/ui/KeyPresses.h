#pragma once

#include <QObject>

namespace qev {

// Counts the key presses the program receives in any of its windows (boxes and dialogs
// included), so that a widget can tell a double-click from two clicks with typing between
// them: the second press of a double-click comes quickly after the first, and nothing was
// typed in between. The count lives with the application object.
class KeyPresses : public QObject
{
    Q_OBJECT

public:
    // The number of key presses so far; counting starts the first time it is asked.
    static quint64 Count();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    quint64 m_count = 0;
};

} // namespace qev
