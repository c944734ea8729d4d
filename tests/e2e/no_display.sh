#!/usr/bin/env bash
# The built program started where it cannot open a window. Whatever the
# cause, it prints one line that says what was tried and why it failed,
# prints nothing else (the X library may print its own line first), and ends
# with status 1 (not Qt's abort):
# - no display named: it needs a graphical (X11) session, and how to name one;
# - a display named where no X server runs, or one whose server refuses this
#   user: that display by name, and never that DISPLAY is unset;
# - a platform asked for with QT_QPA_PLATFORM that Qt has not got: its name;
# - the X11 platform plugin present but not loadable (a library it needs is
#   missing): the plugin by name.
# That it starts on a real X server is what the other scripts here show.
set -euo pipefail
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/x_server.bash"

tmp=$(mktemp -d)
trap 'stop_x; rm -rf "$tmp"' EXIT
# Without one, Qt would make a runtime folder of its own in /tmp.
mkdir -m 0700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"

fail() {
  echo "FAIL: $*"
  if [ -s "$tmp/xvfb.log" ]; then
    echo "---- the X server's output:"
    cat "$tmp/xvfb.log"
  fi
  exit 1
}

# A display number with no X server behind it: no socket and no lock file.
# The other scripts' servers pick theirs from 0 up, and never this high.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do
  free=$((free + 1))
done

# expect_line CASE PATTERN ENV...: runs the program with the environment
# changed by ENV (arguments to env) and checks that it ends with status 1,
# writes nothing to stdout, and writes one line to stderr that matches
# PATTERN (grep -E), with only the X library's words before it.
expect_line() {
  local case=$1 pattern=$2 status=0 line
  shift 2
  timeout 60 env "$@" "$program" >"$tmp/out" 2>"$tmp/err" || status=$?
  [ "$status" -eq 1 ] || fail "$case: exit status $status, stderr: $(head -c 600 "$tmp/err")"
  [ ! -s "$tmp/out" ] || fail "$case: wrote to stdout: $(head -c 300 "$tmp/out")"
  line=$(tail -n 1 "$tmp/err")
  if [ "$(wc -l <"$tmp/err")" -ne 1 ]; then
    # The X library's own line, and the blank line it ends with.
    head -n -1 "$tmp/err" | grep -v -x -e '' -e 'Authorization required, but no authorization protocol specified' \
      >"$tmp/other" || true
    [ ! -s "$tmp/other" ] || fail "$case: more than one line on stderr: $(head -c 600 "$tmp/err")"
  fi
  [[ "$line" == "hueweaver: cannot open a window"* ]] || fail "$case: $(cat "$tmp/err")"
  grep -q -E -e "$pattern" <<<"$line" || fail "$case: the line does not say /$pattern/: $line"
  echo "$case: ok: $line"
}

no_session=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XAUTHORITY -u QT_PLUGIN_PATH)
session_hint='needs a graphical \(X11\) session.*set DISPLAY to a running X server'
expect_line "no display" "$session_hint" "${no_session[@]}"
# A platform asked for by name is still used; it fails the same way.
expect_line "xcb asked for, no display" "$session_hint" "${no_session[@]}" QT_QPA_PLATFORM=xcb

not_reached="window on display :$free: the X server there could not be reached, or it refused this user\$"
expect_line "nothing at :$free" "$not_reached" "${no_session[@]}" DISPLAY=":$free"

# An X server that lets in only the holders of its cookie, as one does for
# another user (after sudo, say).
xauth -q -f "$tmp/cookie" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
start_x "$tmp/xvfb.log" -auth "$tmp/cookie" -nolisten tcp || fail "no X server for the refusal"
expect_line "refused at $x_display" \
  "window on display $x_display: the X server there could not be reached, or it refused this user\$" \
  "${no_session[@]}" DISPLAY="$x_display" XAUTHORITY="$tmp/no-cookie"
grep -q 'Authorization required' "$tmp/err" || fail "the X server let the program in, or refused it for another reason"
stop_x

expect_line "a platform Qt has not got" \
  'Qt has no platform plugin "nowhere" \(asked for with QT_QPA_PLATFORM=nowhere\)' \
  "${no_session[@]}" QT_QPA_PLATFORM=nowhere

# The X11 plugin, copied with one library it needs renamed to one that does
# not exist (the same length, so the file stays whole): Qt finds the plugin
# but cannot load it, as when a library is missing. A display is there.
plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)
[ -n "$plugin" ] || fail "Qt's X11 platform plugin is not installed"
mkdir -p "$tmp/plugins/platforms"
LC_ALL=C perl -0777 -pe 's/libQt6XcbQpa\.so\.6/libQt6XcbQpX.so.6/g' "$plugin" >"$tmp/plugins/platforms/libqxcb.so"
! cmp -s "$plugin" "$tmp/plugins/platforms/libqxcb.so" || fail "the X11 plugin names no libQt6XcbQpa to rename"
start_x "$tmp/xvfb.log" -nolisten tcp || fail "no X server for the plugin case"
expect_line "the X11 plugin cannot be loaded" \
  'Qt.s platform plugin "xcb" could not be loaded; a library it needs may be missing' \
  "${no_session[@]}" DISPLAY="$x_display" QT_PLUGIN_PATH="$tmp/plugins"
stop_x
echo "no display: ok"
