#!/usr/bin/env bash
# The built program in a real X server, used with the keyboard alone: at the
# start the prompt of the first colour list is selected, so typing "01 red"
# replaces it; Tab leads to the first part box, where Return and the keypad's
# Enter do nothing: the keys typed next go into the same box, and no result
# window opens; Tab leads on to "create name", which Return presses; in the
# result window Tab leads to the path box and to "copy into file:", which
# Return presses, and the file holds the name command with the red code and
# all keys typed into the part box; in the main window
# Tab leads to "bye", which the keypad's Enter presses, and the process ends
# with status 0.
#
# Usage: keyboard.sh PROGRAM [CLOSE_WINDOW_HELPER, not needed here]
set -euo pipefail
program="$1"

shot_name=keyboard
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"

# to_window WINDOW: gives WINDOW the keyboard with a click on its top-left
# corner, where only the background picture lies (it takes no focus), unless
# it has the keyboard already.
to_window() {
  has_focus "$1" || xdotool mousemove --window "$1" 3 3 click 1
  until_true 20 has_focus "$1" || fail "window $1 did not get the keyboard"
}

# keys N KEY: presses KEY N times.
keys() {
  local i
  for ((i = 0; i < $1; i++)); do xdotool key "$2"; done
}

start_program
until_true 30 window_of Form1 >/dev/null || fail "no main window"
form1=$(window_of Form1)
to_window "$form1"

# Combo1 has the focus with its prompt selected: the typing replaces it.
xdotool type --delay 20 "01 red"
keys 10 Tab # Combo2 .. Combo10, then Text1
xdotool type --delay 20 "XYZ"
xdotool key Return KP_Enter # in a text box: nothing
xdotool type --delay 20 "ABC" # still into Text1, as the file shows
# The keys reach the program in the order they were pressed: once the list
# of Combo10, before Text1, has opened to alt+Down, both Enters have been
# handled, and no result window may be there.
xdotool key shift+Tab alt+Down
until_true 20 list_window "$form1" >/dev/null || fail "alt+Down in Combo10 opened no list"
if window_of Form2 >/dev/null; then fail "Enter in a part box opened the result window"; fi
popup=$(list_window "$form1")
xdotool key Escape
until_true 20 is_gone "$popup" || fail "Escape did not close the list of Combo10"
keys 11 Tab # Text1 .. Text10, then "create name"
xdotool key Return

until_true 30 window_of Form2 >/dev/null || fail "Return on \"create name\" opened no result window"
form2=$(window_of Form2)
to_window "$form2"
# The command box has the focus; then the path box and "copy into file:".
xdotool key Tab ctrl+a
xdotool type --delay 20 "$tmp/keys.cfg"
xdotool key Tab Return
until_true 30 test -s "$tmp/keys.cfg" || fail "Return on \"copy into file:\" wrote no file"
line1=$(head -n 1 "$tmp/keys.cfg" | tr -d '\r')
[ "$line1" = 'seta name "^1XYZABC"' ] || fail "line 1 of the file: '$line1'"
echo "file: $line1"

# Back in the main window "create name" still has the focus; Tab to "bye".
to_window "$form1"
xdotool key Tab KP_Enter
ends_with 0 "the keypad's Enter on \"bye\" did not end the program"
echo "keyboard: ok"
