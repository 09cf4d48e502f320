#!/usr/bin/env bash
# A private CUPS scheduler for the printing tests, apart from the system's: its own
# configuration, spool, state and socket in one folder, and two raw queues whose backend copies
# each job's document, unchanged, to FOLDER/out/<printer>-<job id>.pdf.
#
#   private-cups.sh start FOLDER   (re)starts it: stops one left running there, starts afresh
#   private-cups.sh stop FOLDER    stops it by its pid and leaves the folder for inspection
#
# Clients reach it with CUPS_SERVER=FOLDER/sock. The queues are "PDF" (the default) and
# "Office_PDF". Runs as root (the backend then runs as root) or as another user.
set -euo pipefail

command=${1:-}
folder=${2:-}
if [ -z "$command" ] || [ -z "$folder" ]; then
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
fi

stop() {
  local pidfile=$folder/cupsd.pid
  [ -f "$pidfile" ] || return 0
  local pid
  pid=$(cat "$pidfile")
  # Only a cupsd started from this folder is ours to stop.
  if [ -n "$pid" ] && grep -qs -- "$folder/conf" "/proc/$pid/cmdline"; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

if [ "$command" = stop ]; then
  stop
  exit 0
fi
if [ "$command" != start ]; then
  echo "unknown command: $command" >&2
  exit 2
fi

stop
rm -rf "$folder"
mkdir -p "$folder"/{conf/ppd,state,cache,spool,tmp,log,out,bin/backend}
folder=$(cd "$folder" && pwd)
if [ ${#folder} -gt 100 ]; then
  echo "$folder is too long a path for a socket" >&2
  exit 1
fi

# The scheduler's helpers (filters, cups-exec ...) are the system's; the backend is ours.
for part in /usr/lib/cups/*; do
  [ "$(basename "$part")" = backend ] || ln -s "$part" "$folder/bin/"
done
cat >"$folder/bin/backend/capture" <<BACKEND
#!/bin/sh
# No arguments: name the device for discovery. Else: job-id user title copies options [file].
if [ \$# -eq 0 ]; then
  echo 'direct capture "Unknown" "Captured PDF"'
  exit 0
fi
out="$folder/out/\${PRINTER:-unknown}-\$1.pdf"
if [ \$# -ge 6 ]; then cat "\$6"; else cat; fi >"\$out.part" || exit 1
mv "\$out.part" "\$out"
BACKEND
# Mode 0700 makes the scheduler run it with its own rights, so it can write to the folder.
chmod 0700 "$folder/bin/backend/capture"

if [ "$(id -u)" -eq 0 ]; then
  user_lines="SystemGroup root"
else
  user_lines="User $(id -un)
Group $(id -gn)
SystemGroup $(id -gn)"
fi
cat >"$folder/conf/cups-files.conf" <<FILES
ServerRoot $folder/conf
StateDir $folder/state
CacheDir $folder/cache
RequestRoot $folder/spool
TempDir $folder/tmp
ServerBin $folder/bin
DataDir /usr/share/cups
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Printcap $folder/state/printcap
FileDevice No
$user_lines
FILES
cat >"$folder/conf/cupsd.conf" <<CONF
LogLevel warn
Listen $folder/sock
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultShared No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF

/usr/sbin/cupsd -f -c "$folder/conf/cupsd.conf" -s "$folder/conf/cups-files.conf" \
  </dev/null >"$folder/log/cupsd.out" 2>&1 &
echo $! >"$folder/cupsd.pid"

export CUPS_SERVER=$folder/sock
for _ in $(seq 200); do
  [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && break
  if ! kill -0 "$(cat "$folder/cupsd.pid")" 2>/dev/null; then
    echo "cupsd did not start:" >&2
    cat "$folder/log/cupsd.out" "$folder/log/error_log" >&2 2>/dev/null || true
    exit 1
  fi
  sleep 0.05
done

for printer in PDF Office_PDF; do
  # Raw queues keep the program's document as it was sent (lpadmin warns that they are
  # deprecated; they still work).
  lpadmin -p "$printer" -v capture:/ -E -m raw 2>/dev/null
done
lpadmin -d PDF
echo "private CUPS at $CUPS_SERVER: $(lpstat -e | tr '\n' ' ')"
