#!/usr/bin/env bash
# The built program in a real X server: its main window, its size, title and
# place, and "bye" ending the process with status 0.
set -euo pipefail
program="$1"

shot_name=main_window
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"

# The program takes no command line: Qt's own options (a window geometry,
# right-to-left layout) must change nothing.
start_program -qwindowgeometry 300x200+0+0 -reverse

first_window() {
  local windows
  windows=$(visible_windows)
  [ -n "$windows" ] && echo "${windows%%$'\n'*}"
}
until_true 20 first_window >/dev/null || fail "no main window"
window=$(first_window)

geometry "$window" || fail "the main window went away"
echo "window $window at $X,$Y size ${WIDTH}x${HEIGHT}"
size=$(client_size Form1)
[ "$WIDTH $HEIGHT" = "$size" ] || fail "client area ${WIDTH}x${HEIGHT}, not ${size/ /x}"
# The title animation rewrites the title from 3 s after start, and puts the
# window title back for half of every 15.3 s cycle: a slow start may need to
# wait for it.
caption=$(caption Form1)
title=""
has_caption() {
  title=$(xdotool getwindowname "$window")
  [ "$title" = "$caption" ]
}
until_true 20 has_caption || fail "title '$title', never '$caption'"

# Centred on the 1280 x 1024 screen (no window manager: no frame), as the
# program centres: its corner at 640 - width / 2, 512 - height / 2, the
# halves rounded down.
[ "$X,$Y" = "$((640 - WIDTH / 2)),$((512 - HEIGHT / 2))" ] ||
  fail "not centred: at $X,$Y, not $((640 - WIDTH / 2)),$((512 - HEIGHT / 2))"

# "bye" ends the program.
click_on "$window" Form1 Command2
ends_with 0 "still running after bye"
echo "main window: ok"
