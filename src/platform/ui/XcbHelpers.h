#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qev::xcb {

// An xcb reply, freed with free() as xcb wants.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// A connection of its own to the display that DISPLAY names, closed when it goes; check
// xcb_connection_has_error before use.
using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
inline Connection Connect()
{
    return Connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
}

// The atom of that name, created when missing; XCB_ATOM_NONE when the server does not answer.
inline xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace qev::xcb
