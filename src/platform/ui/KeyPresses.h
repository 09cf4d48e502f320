#pragma once

#include <QObject>

class QCoreApplication;

namespace qev {

// Counts the key presses the program receives in any of its windows (boxes and dialogs
// included), so that a widget can tell a double-click from two clicks with typing between
// them: the second press of a double-click comes quickly after the first, and nothing was
// typed in between. The main window owns one and hands it to the widgets that need it.
class KeyPresses : public QObject
{
    Q_OBJECT

public:
    // Counts the key presses `application` receives from now on, until this is deleted.
    explicit KeyPresses(QCoreApplication& application);

    // The number of key presses so far.
    quint64 Count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint64 m_count = 0;
};

} // namespace qev
