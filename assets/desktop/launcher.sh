#!/bin/sh
# Starts the editor from its program folder, ../lib/qevoltrek beside this launcher's folder.
# The editor finds its tile sheets, manual, printing module and sibling programs there and
# names its settings folder after it, so it must run from there, not from here. readlink -f
# follows a link to this launcher (one in ~/bin, say) back to the installed one.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/qevoltrek/qevoltrek" "$@"
