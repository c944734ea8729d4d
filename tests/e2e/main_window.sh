#!/usr/bin/env bash
# The built program in a real X server: its main window, its size and title,
# a screenshot kept in the build folder, and "bye" ending the process.
set -euo pipefail
program="$1"
shot="$PWD/main_window.png"

# The program takes no command line: Qt's own options (a window geometry,
# right-to-left layout) must change nothing.
"$program" -qwindowgeometry 300x200+0+0 -reverse &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 200); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no main window"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WINDOW at $X,$Y size ${WIDTH}x${HEIGHT}"
[ "$WIDTH" = 608 ] && [ "$HEIGHT" = 426 ] || { echo "FAIL: client area ${WIDTH}x${HEIGHT}"; exit 1; }
# The title animation rewrites the title from 3 s after start, and puts the
# window title back for half of every 15.3 s cycle: a slow start may need to
# wait for it.
title=""
for _ in $(seq 1 200); do
  title=$(xdotool getwindowname "$window")
  [ "$title" = "Zyr 2 - Hueweaver Editor" ] && break
  sleep 0.1
done
[ "$title" = "Zyr 2 - Hueweaver Editor" ] || { echo "FAIL: title '$title'"; exit 1; }

# Centred on the 1280 x 1024 screen (no window manager: no frame).
[ $((X + WIDTH / 2 - 640)) -ge -2 ] && [ $((X + WIDTH / 2 - 640)) -le 2 ] || { echo "FAIL: not centred: $X"; exit 1; }

sleep 0.5
import -window "$window" "$shot"
echo "screenshot: $shot"

# "bye" lies at 392,392 (5880,5880 twips), 81 x 19 pixels.
xdotool mousemove --window "$window" 432 401 click 1
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still running after bye"
  exit 1
fi
wait "$pid" || true
trap - EXIT
