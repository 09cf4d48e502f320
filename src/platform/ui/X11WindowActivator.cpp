/*
 * Activates the window of the X display whose name matches a title. It reads the window names,
 * preferring _NET_WM_NAME and falling back to WM_NAME. An exact match wins, and otherwise the
 * first window whose name starts with the title is used. The target gets three requests: an
 * activation request to the window manager, a raise to the top of the stack, and a direct
 * input-focus request. Each call opens its own xcb connection, which closes when Activate returns.
 */
#include "platform/ui/X11WindowActivator.h"

#include "platform/ui/XcbHelpers.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace qev {

namespace {

using xcb::Atom;
using xcb::Reply;

// Reads at most 1024 32-bit units (4096 bytes) of the property, so longer values are cut off. A
// missing reply or an absent property gives an empty array.
QByteArray Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Top-level windows: the window manager's client list when there is one, else the root's
// children and their children (windows a manager has put into frames).
QList<xcb_window_t> TopLevelWindows(xcb_connection_t* c, xcb_window_t root)
{
    QList<xcb_window_t> windows;
    // The client list is a packed array of window ids. Its byte length divided by the id size
    // gives the count, so 12 bytes give three windows and any trailing partial id is ignored.
    const QByteArray list = Property(c, root, Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (!list.isEmpty()) {
        const auto* ids = reinterpret_cast<const xcb_window_t*>(list.constData());
        for (qsizetype i = 0; i < list.size() / qsizetype(sizeof(xcb_window_t)); ++i)
            windows.append(ids[i]);
        return windows;
    }
    // A failed tree query gives no children rather than an error.
    const auto children = [&](xcb_window_t parent) {
        QList<xcb_window_t> out;
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
        if (tree) {
            const xcb_window_t* ids = xcb_query_tree_children(tree.get());
            const int count = xcb_query_tree_children_length(tree.get());
            for (int i = 0; i < count; ++i)
                out.append(ids[i]);
        }
        return out;
    };
    // Goes only two levels deep: each child of the root, then that child's own children.
    for (const xcb_window_t top : children(root)) {
        windows.append(top);
        windows.append(children(top));
    }
    return windows;
}

} // namespace

bool X11WindowActivator::Activate(const QString& title)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    const xcb::Connection connection = xcb::Connect();
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return false;

    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const QByteArray wanted = title.toUtf8();
    xcb_window_t exact = XCB_WINDOW_NONE;
    xcb_window_t prefix = XCB_WINDOW_NONE;
    for (const xcb_window_t window : TopLevelWindows(c, screen->root)) {
        QByteArray name = Property(c, window, netName, utf8);
        // A window without a UTF-8 name, or with an empty one, is read through the legacy Latin-1
        // name.
        if (name.isEmpty())
            name = Property(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        // The first exact match ends the search. With windows named "Map - 1" and then "Map", the
        // title "Map" picks "Map" even though "Map - 1" was seen first as a prefix match.
        if (name == wanted) {
            exact = window;
            break;
        }
        if (prefix == XCB_WINDOW_NONE && !name.isEmpty() && name.startsWith(wanted))
            prefix = window;
    }
    const xcb_window_t target = exact != XCB_WINDOW_NONE ? exact : prefix;
    if (target == XCB_WINDOW_NONE)
        return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = Atom(c, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2; // a request on the user's behalf, as a pager makes it
    message.data.data32[1] = XCB_CURRENT_TIME;
    // The activation request goes to the root with the substructure masks, which is where the
    // window manager listens for such client messages.
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    // The raise and focus are made directly, so the window comes forward even with no window
    // manager running.
    xcb_configure_window(c, target, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // Only the focus request is checked. Waiting for its answer also sends the earlier requests,
    // but their errors are not looked at.
    const Reply<xcb_generic_error_t> error(xcb_request_check(
        c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, target, XCB_CURRENT_TIME)));
    return !error;
}

} // namespace qev
