/*
 * Puts together the client message with which X asks a window to close and sends it over the
 * connection Qt already holds, so the program meets it as an event from the server.
 */
#include "WindowManagerClose.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace xdisplay {

void closeAsAWindowManagerDoes(unsigned long window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Leaves this function only: the calling test records the failure and goes on.
    ASSERT_TRUE(x11) << "not on an X display";
    xcb_connection_t *connection = x11->connection();
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = static_cast<xcb_window_t>(window);
    close.type = atom("WM_PROTOCOLS");
    close.data.data32[0] = atom("WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the X server hands the event to the client that created the window.
    xcb_send_event(connection, 0, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&close));
    // xcb queues requests, so without the flush the message could wait in the buffer.
    xcb_flush(connection);
}

} // namespace xdisplay
