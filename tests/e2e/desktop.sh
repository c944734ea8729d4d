#!/usr/bin/env bash
# The built program under a real window manager (openbox), as a person meets
# it on a desktop:
# - at the start the main window is active and centred on the screen;
# - two wheel steps over row 3's colour list, which does not have the
#   keyboard, change nothing;
# - "create name" brings the result window on top with the keyboard, and the
#   keys typed next go into its command box;
# - after a click on the main window, which the window manager raises over
#   the result window, "create name" brings the result window back on top
#   with the keyboard;
# - the window manager's close boxes: closing the main window leaves the
#   process running with the result window, which still writes the file;
#   closing that too ends the process with status 0.
#
# Usage: desktop.sh PROGRAM (run by in_x.sh --window-manager)
set -euo pipefail
program="$1"

shot_name=desktop
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"

wmctrl -m >/dev/null 2>&1 || fail "no window manager runs"

active_window() { xdotool getactivewindow 2>/dev/null; }
is_active() { [ "$(active_window)" = "$1" ]; }

# above WINDOW OTHER: WINDOW stands above OTHER in the window manager's
# stacking order (its list goes from the bottom up).
above() {
  local list at_window=-1 at_other=-1 i=0 id
  list=$(xprop -root _NET_CLIENT_LIST_STACKING) || return 1
  for id in $(echo "${list#*#}" | tr ',' ' '); do
    [ "$((id))" = "$1" ] && at_window=$i
    [ "$((id))" = "$2" ] && at_other=$i
    i=$((i + 1))
  done
  [ "$at_window" -ge 0 ] && [ "$at_other" -ge 0 ] && [ "$at_window" -gt "$at_other" ]
}

# in_front WINDOW OTHER: WINDOW is active and above OTHER.
in_front() { is_active "$1" && above "$1" "$2"; }

# frame WINDOW: sets LEFT, RIGHT, TOP and BOTTOM to the widths of the frame
# that the window manager put round WINDOW.
frame() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS) || return 1
  [[ "$extents" =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+)$ ]] || return 1
  LEFT=${BASH_REMATCH[1]} RIGHT=${BASH_REMATCH[2]} TOP=${BASH_REMATCH[3]} BOTTOM=${BASH_REMATCH[4]}
}

# first_line FILE: line 1 of the output file, without its CR.
first_line() { head -n 1 "$1" | tr -d '\r'; }

start_program
until_true 30 window_of Form1 >/dev/null || fail "no main window"
form1=$(window_of Form1)

# ---- At the start: active and centred.
until_true 20 is_active "$form1" || fail "the main window is not active at the start (active: $(active_window))"
until_true 20 frame "$form1" || fail "the window manager put no frame round the main window"
geometry "$form1" || fail "the main window went away"
# The window manager puts a window that asks for no place of its own in the
# top-left corner (openbox.xml), so only the program can have centred it. It
# centres the frame it knows of on the 1280 x 1024 screen: its corner at
# 640 - width / 2, 512 - height / 2, the halves rounded down. On X the
# frame comes when the window is first shown, after the program placed it,
# so the frame's corner may lie where the client area's would; with the
# frame known beforehand, the whole frame is centred.
frame_left=$((X - LEFT)) frame_top=$((Y - TOP))
echo "main window: client ${WIDTH}x${HEIGHT} at $X,$Y, frame $LEFT $RIGHT $TOP $BOTTOM, its corner at $frame_left,$frame_top"
centred_as() { [ "$frame_left" -eq $((640 - $1 / 2)) ] && [ "$frame_top" -eq $((512 - $2 / 2)) ]; }
centred_as "$WIDTH" "$HEIGHT" || centred_as $((WIDTH + LEFT + RIGHT)) $((HEIGHT + TOP + BOTTOM)) ||
  fail "not centred: the frame's corner at $frame_left,$frame_top"

# ---- Row 1 red, typed into the list that has the keyboard; the wheel over
# row 3's list, which has not, changes nothing.
xdotool type --delay 20 "01 red"
click_at=$(point Form1 Combo3) || fail "no place for Combo3"
# shellcheck disable=SC2086 # X and Y
xdotool mousemove --window "$form1" $click_at click 5 click 5
command='seta name "^1"'

# ---- "create name": the result window in front, the keys into its command box.
click_on "$form1" Form1 Command1
until_true 30 window_of Form2 >/dev/null || fail "\"create name\" opened no result window"
form2=$(window_of Form2)
until_true 20 in_front "$form2" "$form1" || fail "the result window is not in front with the keyboard after \"create name\""
xdotool key End
xdotool type --delay 20 " typed"
xdotool key Tab ctrl+a
xdotool type --delay 20 "$tmp/out.cfg"
xdotool key Tab Return
until_true 30 test -s "$tmp/out.cfg" || fail "the keys did not write the file"
line=$(first_line "$tmp/out.cfg")
[ "$line" = "$command typed" ] || fail "line 1 of the file: '$line', not '$command typed'"
echo "first \"create name\": in front; the keys went into its command box: $line"

# ---- A click on the main window raises it; "create name" brings the result
# window back, and the next key (Return on "copy into file:", which has its
# focus) goes to it.
click "$form1" 5 5
until_true 20 in_front "$form1" "$form2" || fail "a click on the main window did not bring it in front"
click_on "$form1" Form1 Command1
until_true 20 in_front "$form2" "$form1" || fail "the result window did not come back in front after \"create name\""
rm -f "$tmp/out.cfg"
xdotool key Return
until_true 30 test -s "$tmp/out.cfg" || fail "the key after the second \"create name\" did not reach the result window"
line=$(first_line "$tmp/out.cfg")
[ "$line" = "$command" ] || fail "line 1 of the second file: '$line', not '$command'"
echo "second \"create name\": back in front with the keyboard: $line"

# ---- The window manager's close boxes. With the main window closed, the
# result window still writes the file: the process runs on.
wmctrl -i -c "$form1"
until_true 20 is_gone "$form1" || fail "the main window did not close"
is_visible "$form2" || fail "closing the main window closed the result window too"
rm -f "$tmp/out.cfg"
click_on "$form2" Form2 Command1
until_true 30 test -s "$tmp/out.cfg" || fail "after the main window closed, the result window wrote no file"
is_running || fail "closing the main window ended the process"
wmctrl -i -c "$form2"
ends_with 0 "closing the result window too did not end the process"
echo "desktop: ok"
