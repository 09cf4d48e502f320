#!/bin/sh
# Starts the editor from its program folder, ../lib/qevoltrek beside this launcher's folder.
# The editor finds its tile sheets, manual, printing module and sibling programs there and
# names its settings folder after it, so it must run from there, not from here. readlink -f
# follows a link to this launcher (one in ~/bin, say) back to the installed one.
here=$(dirname "$(readlink -f "$0")")
# In a Wayland session that also offers X11 (XWayland), the editor runs as an X11 program: the
# window manager then draws title bars that follow its windows' hints, centres them and lets it
# raise a sibling's window, which Wayland allows no program. A platform the user chose stays.
# (The editor makes the same choice itself when it is started without this launcher.)
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=xcb
fi
exec "$here/../lib/qevoltrek/qevoltrek" "$@"
