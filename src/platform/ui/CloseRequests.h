#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace qev {

// Turns the operating system's requests to end the program (SIGTERM, SIGINT, SIGHUP and the
// desktop session ending) into one call, made on the GUI thread from the event loop.
class CloseRequests : public QObject
{
public:
    explicit CloseRequests(std::function<void()> onRequest, QObject* parent = nullptr);
    ~CloseRequests() override;

private:
    std::function<void()> m_onRequest;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace qev
