#!/usr/bin/env bash
# A person's walk through the built program in a real X server, with real
# clicks and key presses: pick "01 red" and "03 yellow" in rows 1 and 2, type
# XYZ and Jack, press "create name", check the preview's colours in a
# screenshot, write the file through the path box and "copy into file:",
# check its three lines; then close the main window with its close box, check
# that the result window still writes files, and close it too, which must end
# the process with status 0.
#
# On the way, rows 3 to 5 check with keys and the open list that a list's
# position follows its text.
#
# Usage: walk.sh PROGRAM CLOSE_WINDOW_HELPER
# No window manager runs: a window's client area lies at its position. The
# windows and their controls are found where the layout references under
# tests/data put them.
# The screenshots are kept in the working folder when a check fails.
set -euo pipefail
program="$1"
close_window="$2"

shot_name=walk
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"

# click_to_type WINDOW FORM NAME [DX]: clicks into a box, as click_on does,
# and waits until the window has the keyboard, so that the keys pressed next
# go into that box.
click_to_type() {
  click_on "$@"
  until_true 20 has_focus "$1" || fail "window $1 did not get the keyboard"
}

# open_list ROW: opens the colour list of the main window's row with a click
# on its arrow, at the right end of the list's box, and sets popup.
open_list() {
  click_on "$form1" Form1 "Combo$1" -8
  until_true 20 list_window "$form1" >/dev/null || fail "row $1: no list with all 26 entries opened"
  popup=$(list_window "$form1")
}

# pick_colour ROW ENTRY: opens the colour list of the main window's row and
# clicks entry ENTRY (1 = "01 red") in the list.
pick_colour() {
  local row=$1 entry=$2 popup
  open_list "$row"
  # All 26 entries show, one under the other, of one height.
  geometry "$popup" || fail "row $row: the list vanished"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + (2 * entry - 1) * HEIGHT / 52)) click 1
  until_true 20 is_gone "$popup" || fail "row $row: the list did not close"
}

# The preview's place in the result window: the place of its first label,
# which all ten share; and the background picture's one colour there.
preview_place=$(place Form2 X1)
background_rgb=$(back_rgb Form2 Image2)

# preview_counts SHOT: prints, for the preview area of a result window shot,
# "RED YELLOW OTHER REDMAXX YELLOWMINX": the pixels of exactly (255,0,0) and
# (255,255,0), those of neither these nor the background, the rightmost red
# column and the leftmost yellow column.
preview_counts() {
  local left top width height
  read -r left top width height <<<"$preview_place"
  convert "$1" -crop "${width}x${height}+${left}+${top}" +repage -alpha off -depth 8 txt:- |
    awk -v background="$background_rgb" 'NR > 1 {
           split($1, at, ","); x = at[1] + 0; c = $2
           if (c == "(255,0,0)") { red++; if (x > redmax) redmax = x }
           else if (c == "(255,255,0)") { yellow++; if (yellowmin == "" || x < yellowmin) yellowmin = x }
           else if (c != background) other++
         }
         END { printf "%d %d %d %d %d\n", red, yellow, other, redmax, (yellowmin == "" ? -1 : yellowmin) }'
}

preview_painted() {
  import -window "$form2" "$shot" 2>/dev/null || return 1
  read -r red yellow other redmax yellowmin < <(preview_counts "$shot")
  [ "$red" -gt 0 ] && [ "$yellow" -gt 0 ]
}

command_line='seta name "^1XYZ^3Jack^1^1^1"'

# check_file PATH BEFORE AFTER: the three lines, CR LF each; BEFORE and
# AFTER are the clock read as "mm-dd-yyyy hh:mm:ss" before the click and
# after the file appeared.
check_file() {
  local file=$1 before=$2 after=$3 n stamp
  printf '%s\r\n%s\r\n' "$command_line" '//http://www.hueweaver.example.org//' >"$tmp/expected_head"
  n=$(wc -c <"$tmp/expected_head")
  head -c "$n" "$file" | cmp -s - "$tmp/expected_head" ||
    fail "$file: lines 1 and 2 differ: $(head -c "$n" "$file" | od -An -c | tr -s ' ' | head -c 400)"
  tail -c +$((n + 1)) "$file" >"$tmp/rest"
  [ "$(tail -c 2 "$tmp/rest" | od -An -tx1 | tr -d ' \n')" = 0d0a ] || fail "$file: line 3 does not end with CR LF"
  head -c -2 "$tmp/rest" >"$tmp/stamp"
  [ "$(tr -d '\r\n' <"$tmp/stamp" | wc -c)" = "$(wc -c <"$tmp/stamp")" ] ||
    fail "$file: more than three lines: $(od -An -c "$tmp/rest" | tr -s ' ')"
  stamp=$(cat "$tmp/stamp")
  LC_ALL=C grep -Eqx '//[0-9]{2}:[0-9]{2}:[0-9]{2}  [0-9]{2}-[0-9]{2}-[0-9]{4} Quorvane http://hueweaver\.example\.net //' \
    "$tmp/stamp" || fail "$file: stamp line '$stamp'"
  # The stamp holds the time (24-hour clock) and the date (month first) of
  # the write, both cut to whole seconds like the clock read around it.
  local time=${stamp:2:8} date=${stamp:12:10}
  [ "$date" = "${before% *}" ] || [ "$date" = "${after% *}" ] || fail "$file: date $date, not ${before% *}"
  if [ "${before% *}" = "${after% *}" ]; then
    [[ ! "$time" < "${before#* }" && ! "$time" > "${after#* }" ]] ||
      fail "$file: time $time, not between ${before#* } and ${after#* }"
  fi
  echo "$file: ok ($stamp)"
}

# copy_into_file PATH: types PATH into the result window's path box in place
# of what it holds, presses "copy into file:" and waits for the file.
copy_into_file() {
  local file=$1 before after
  click_to_type "$form2" Form2 path 60
  xdotool key ctrl+a
  xdotool type --delay 20 "$file"
  before=$(date '+%m-%d-%Y %H:%M:%S')
  click_on "$form2" Form2 Command1 # "copy into file:"
  until_true 60 test -f "$file" || fail "no file written at $file"
  after=$(date '+%m-%d-%Y %H:%M:%S')
  check_file "$file" "$before" "$after"
}

# ---- Start: the main window.
start_program
form1=""
until_true 30 window_of Form1 >/dev/null || fail "no main window"
form1=$(window_of Form1)
echo "main window $form1"

# ---- A list's position follows its text: each of rows 3 to 5 ends at
# "01 red", the first entry, by one Down from a text that is no entry.
# Row 3: "03 yellow" picked with the keys, the prompt typed over it, Down in
# the open list. Row 4: Down in a list opened before anything was picked.
# Row 5: "05 cyan" picked with the keys, typed over, Down in the box.
click_to_type "$form1" Form1 Combo3 60
xdotool key Down Down Down ctrl+a
xdotool type --delay 20 -- "- select a color -"
for row in 3 4; do
  open_list "$row"
  xdotool key Down Return
  until_true 20 is_gone "$popup" || fail "row $row: the list did not close"
done
click_to_type "$form1" Form1 Combo5 60
xdotool key Down Down Down Down Down ctrl+a
xdotool type --delay 20 x
xdotool key Down

# ---- Two rows: a colour each, picked in the list, and a typed part.
pick_colour 1 1
# The part boxes show tool tips under the pointer after a while: click
# them on the right, the next control on the left, so no tip is in the way.
click_to_type "$form1" Form1 Text1 -10
xdotool type --delay 20 XYZ
pick_colour 2 3
click_to_type "$form1" Form1 Text2 10
xdotool type --delay 20 Jack
# Keys and clicks reach the program in the order they were made, so the
# click reads the rows with both parts typed.
click_on "$form1" Form1 Command1 # "create name"

# ---- The result window and its preview.
form2=""
until_true 30 window_of Form2 >/dev/null || fail "no result window after \"create name\""
form2=$(window_of Form2)
echo "result window $form2"
shot="$shots/preview.png"
until_true 30 preview_painted || true
import -window "$form2" "$shot" || fail "no screenshot of the result window"
read -r red yellow other redmax yellowmin < <(preview_counts "$shot")
echo "preview: $red red, $yellow yellow, $other other pixels; red up to column $redmax, yellow from $yellowmin"
[ "$red" -gt 0 ] || fail "no (255,0,0) letters in the preview"
[ "$yellow" -gt 0 ] || fail "no (255,255,0) letters in the preview"
[ "$other" -eq 0 ] || fail "$other preview pixels in neither letter colour nor the background"
[ "$redmax" -lt "$yellowmin" ] || fail "red letters (to column $redmax) not all left of the yellow ones (from $yellowmin)"

# ---- "copy into file:" with a typed path.
copy_into_file "$tmp/walk1.cfg"

# ---- Close the main window with its close box: the result window stays,
# and still writes a file. Input reaches the program in order: were it to
# end with the main window, it would end before that click and write nothing.
"$close_window" "$form1" || fail "could not press the main window's close box"
until_true 30 is_gone "$form1" || fail "the main window did not close"
is_visible "$form2" || fail "the result window went with the main window"
copy_into_file "$tmp/walk2.cfg"
is_running || fail "the process ended when the main window was closed"

# ---- Close the result window too: the process ends, with status 0.
"$close_window" "$form2" || fail "could not press the result window's close box"
ends_with 0 "the process still runs with no window left"
echo "walk: ok"
