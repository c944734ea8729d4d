#!/usr/bin/env bash
# Runs a command in an X server of its own: a fresh Xvfb with a 1280 x 1024
# screen at 96 dpi and, with --window-manager, openbox managing it with the
# settings in openbox.xml here. When the command fails, the X server's and the
# window manager's output follow its own.
#
# Usage: in_x.sh [--window-manager] COMMAND ARGS...
set -uo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/x_server.bash"

with_wm=no
if [ "${1-}" = --window-manager ]; then
  with_wm=yes
  shift
fi

logs=$(mktemp -d)
wm_pid=""
finish() {
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  stop_x
  rm -rf "$logs"
}
trap finish EXIT

start_x "$logs/xvfb.log" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp || exit 1
export DISPLAY="$x_display"
unset WAYLAND_DISPLAY XAUTHORITY

if [ "$with_wm" = yes ]; then
  # Its home in the log folder: openbox keeps a log of its own under the
  # cache folder, and reads no settings of the user's.
  mkdir -m 0700 "$logs/home" "$logs/home/runtime"
  HOME="$logs/home" XDG_CACHE_HOME="$logs/home/.cache" XDG_CONFIG_HOME="$logs/home/.config" \
    XDG_RUNTIME_DIR="$logs/home/runtime" \
    openbox --sm-disable --config-file "$here/openbox.xml" >"$logs/wm.log" 2>&1 &
  wm_pid=$!
  # Ready once it has claimed the screen and names itself on the root window.
  tries=300
  until wmctrl -m >/dev/null 2>&1; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
      echo "openbox did not start:"
      cat "$logs/wm.log"
      exit 1
    fi
    sleep 0.1
  done
fi

status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "---- X server ($DISPLAY) output:"
  cat "$logs/xvfb.log"
  if [ -n "$wm_pid" ]; then
    echo "---- window manager output:"
    cat "$logs/wm.log"
  fi
fi
exit "$status"
