#include "platform/ui/ClipboardKeeper.h"

#include "platform/ui/XcbHelpers.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>

#include <poll.h>

#include <memory>

namespace qev {

namespace {

using xcb::Atom;
using xcb::Reply;

// Holds back every event of the program's objects while the clipboard is handed over: the
// program is ending, and only Qt's answers to the manager, which need no events, may run.
class EventHold : public QObject
{
public:
    EventHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventHold() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent*) override { return true; }
};

bool IsSaveAnswer(const xcb_generic_event_t* event, xcb_window_t requestor)
{
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY)
        return false;
    return reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor == requestor;
}

bool IsPropertyChangeOf(const xcb_generic_event_t* event, xcb_window_t window)
{
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    return reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == window;
}

} // namespace

bool HandClipboardToManager(std::chrono::milliseconds quiet, std::chrono::milliseconds cap)
{
    if (QGuiApplication::platformName() != u"xcb" || !QGuiApplication::clipboard()->ownsClipboard())
        return false;
    // The request goes out on a connection of its own, so that the manager's answer comes to
    // this function while Qt's connection serves the manager's requests for the content.
    const xcb::Connection connection = xcb::Connect();
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t manager = Atom(c, "CLIPBOARD_MANAGER");
    if (!screen || manager == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return false;

    // The manager's own conversions show as property changes on its window: while they go
    // on, the hand-over is under way and is given up only at the cap.
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, owner->owner, XCB_CW_EVENT_MASK, &propertyChanges);

    const xcb_window_t requestor = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(c, requestor, manager, Atom(c, "SAVE_TARGETS"),
                          Atom(c, "QEV_SAVE_TARGETS"), XCB_CURRENT_TIME);
    xcb_flush(c);

    const EventHold hold;
    const QDeadlineTimer last(cap);
    QDeadlineTimer silence(quiet);
    while (!last.hasExpired() && !silence.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if (IsSaveAnswer(event.get(), requestor))
                return true;
            if (IsPropertyChangeOf(event.get(), owner->owner))
                silence.setRemainingTime(quiet);
        }
        if (xcb_connection_has_error(c))
            return false;
        pollfd wait{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&wait, 1, 10);
    }
    return false;
}

} // namespace qev
