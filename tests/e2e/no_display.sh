#!/usr/bin/env bash
# The built program started where it cannot open a window: with no display
# named at all, and with a display where no X server runs. Either way it
# prints one line that says it needs a graphical (X11) session and how to
# name one, prints nothing else, and ends with status 1 (not Qt's abort).
# That it starts on a real X server is what the other scripts here show.
set -euo pipefail
program="$1"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# A display number with no X server behind it: no socket and no lock file.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do
  free=$((free + 1))
done

# expect_message CASE ENV...: runs the program with the environment changed
# by ENV (arguments to env) and checks its output and exit status.
expect_message() {
  local case=$1 status=0
  shift
  timeout 60 env "$@" "$program" >"$tmp/out" 2>"$tmp/err" || status=$?
  [ "$status" -eq 1 ] || fail "$case: exit status $status, stderr: $(head -c 600 "$tmp/err")"
  [ ! -s "$tmp/out" ] || fail "$case: wrote to stdout: $(head -c 300 "$tmp/out")"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "$case: not one line on stderr: $(head -c 600 "$tmp/err")"
  grep -q 'needs a graphical (X11) session' "$tmp/err" || fail "$case: $(cat "$tmp/err")"
  grep -q 'set DISPLAY' "$tmp/err" || fail "$case: does not say how to name a display: $(cat "$tmp/err")"
  echo "$case: ok: $(cat "$tmp/err")"
}

no_session=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
expect_message "no display" "${no_session[@]}"
expect_message "nothing at :$free" "${no_session[@]}" DISPLAY=":$free"
# A platform asked for by name is still used; it fails the same way.
expect_message "xcb asked for, no display" "${no_session[@]}" QT_QPA_PLATFORM=xcb
echo "no display: ok"
