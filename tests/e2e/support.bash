# Shared by the scripts here that drive the program in a real X server.
# A script sets `program` and `shot_name`, sources this file, and starts the
# program with start_program; on exit a program still running is ended and
# the temporary folder `tmp` is removed. Pictures a script takes go into
# `shots`, in that folder; when a check fails they are kept in the working
# folder, with the whole screen at the failure: SHOT_NAME_fail.png for the
# screen, SHOT_NAME_fail_NAME for a picture NAME.

tmp=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
rm -f "$PWD/${shot_name}_fail"*.png # from an earlier run
shots="$tmp/shots"
mkdir "$shots"
# Qt keeps its runtime files under XDG_RUNTIME_DIR, and without one makes a
# folder of its own in /tmp: the program gets one here.
mkdir -m 0700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"

# fail reports on the script's own output, also when it runs (as the trap
# below) inside a command whose output goes elsewhere.
exec {report}>&1
fail() {
  local shot
  echo "FAIL: $*"
  import -window root "$PWD/${shot_name}_fail.png" 2>/dev/null &&
    echo "screen at the failure: $PWD/${shot_name}_fail.png"
  for shot in "$shots"/*; do
    [ -e "$shot" ] || continue
    cp "$shot" "$PWD/${shot_name}_fail_${shot##*/}" && echo "picture kept: $PWD/${shot_name}_fail_${shot##*/}"
  done
  if [ -s "$tmp/program.stderr" ]; then
    echo "---- the program's stderr:"
    cat "$tmp/program.stderr"
  fi
  exit 1
} >&"$report" 2>&1

# start_program [ARGS...]: starts the program in the background and sets
# pid; what it prints on stderr is shown when a check fails.
start_program() {
  "$program" "$@" 2>"$tmp/program.stderr" &
  pid=$!
}

# until_true SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds;
# fails after SECONDS. Generous limits: a shared machine may be slow.
until_true() {
  local tries=$(($1 * 10))
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# broken MESSAGE: fails the script because a tool failed, also from a
# subshell (a pipe, a $(...)), where fail would only end the subshell: the
# subshell ends and the script fails as soon as its current command is done.
trap 'fail "$(cat "$tmp/broken")"' USR1
broken() {
  if [ "$BASHPID" = "$$" ]; then fail "$1"; fi
  printf '%s\n' "$1" >"$tmp/broken"
  kill -USR1 "$$"
  exit 1
}

# The visible windows of the process, one id a line. xdotool ends with
# status 1 and says nothing when it finds none; when it fails, the script
# fails, so that a broken search never passes for "no window".
visible_windows() {
  local status=0
  xdotool search --onlyvisible --pid "$pid" 2>"$tmp/search.stderr" || status=$?
  if [ "$status" -ne 0 ] && { [ "$status" -ne 1 ] || [ -s "$tmp/search.stderr" ]; }; then
    broken "xdotool search failed (status $status): $(cat "$tmp/search.stderr")"
  fi
  return 0
}

# is_visible WINDOW / is_gone WINDOW: whether WINDOW is one of them. The
# list is read whole first: grep -q leaving early must not break the search.
is_visible() {
  local windows
  windows=$(visible_windows)
  grep -qx "$1" <<<"$windows"
}
is_gone() { ! is_visible "$1"; }

# geometry WINDOW: sets X, Y, WIDTH and HEIGHT; fails for a window gone.
geometry() {
  local shell
  shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
  eval "$shell"
}

# list_window MAIN: prints the open list of a colour list, a visible window
# of the process besides the main window MAIN and high enough for the 26
# entries (neither a tool tip nor the result window is).
list_window() {
  local w
  for w in $(visible_windows); do
    if [ "$w" != "$1" ] && geometry "$w" && [ "$HEIGHT" -ge $((26 * 10)) ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# window_of_size WIDTH HEIGHT: prints the visible window of that size.
window_of_size() {
  local w
  for w in $(visible_windows); do
    if geometry "$w" && [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
is_running() { kill -0 "$pid" 2>/dev/null; }
has_ended() { ! is_running; }

# ends_with STATUS MESSAGE: waits for the program to end, failing with
# MESSAGE if it does not, and checks its exit status.
ends_with() {
  until_true 30 has_ended || fail "$2"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq "$1" ] || fail "exit status $status"
}

# click WINDOW X Y (pixels in its client area), a real pointer click.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# ---- The layout references: where the scripts find windows and controls.
# One file per window under tests/data, named for its objectName, as the
# in-process tests compare the windows against; the columns are explained in
# tests/support/layout_snapshot.h. The functions below print what they look
# up, or fail with the reason on stderr.
layout_dir="$(dirname "${BASH_SOURCE[0]}")/../data"

# layout_field FORM NAME COLUMN: the field COLUMN (a name from the header
# line: geometry, text, back, ...) of control NAME in window FORM's reference.
layout_field() {
  local file="$layout_dir/$1.layout"
  [ -r "$file" ] || {
    echo "no layout reference $file" >&2
    return 1
  }
  awk -F '\t' -v name="$2" -v column="$3" -v file="$1.layout" '
    /^#/ || /^$/ { next }
    !header { header = 1; for (i = 1; i <= NF; i++) if ($i == column) at = i; next }
    $1 == name { rows++; field = $at }
    END {
      if (!at) problem = "no column " column
      else if (rows != 1) problem = (rows ? rows " rows" : "no row") " for " name
      if (problem) { print file ": " problem > "/dev/stderr"; exit 1 }
      print field
    }' "$file"
}

# px TWIPS: TWIPS in pixels, rounded to the nearest as the windows round
# them (15 twips to a pixel; being odd, it leaves no halves to settle).
px() {
  local twips=$1 sign=1
  if [ "${twips:0:1}" = - ]; then
    sign=-1
    twips=${twips:1}
  fi
  echo $((sign * ((10#$twips + 7) / 15)))
}

# client_size FORM: "WIDTH HEIGHT", the client area of window FORM in pixels.
client_size() {
  local field
  field=$(layout_field "$1" "$1" geometry) || return 1
  [[ "$field" =~ ^([0-9]+)x([0-9]+)$ ]] || {
    echo "$1.layout: the window's size is not WIDTHxHEIGHT: '$field'" >&2
    return 1
  }
  echo "$(px "${BASH_REMATCH[1]}") $(px "${BASH_REMATCH[2]}")"
}

# place FORM NAME: "LEFT TOP WIDTH HEIGHT", the place of control NAME in
# pixels from the corner of window FORM's client area.
place() {
  local field
  field=$(layout_field "$1" "$2" geometry) || return 1
  [[ "$field" =~ ^(-?[0-9]+),(-?[0-9]+)\ ([0-9]+)x([0-9]+)$ ]] || {
    echo "$1.layout: the place of $2 is not LEFT,TOP WIDTHxHEIGHT: '$field'" >&2
    return 1
  }
  echo "$(px "${BASH_REMATCH[1]}") $(px "${BASH_REMATCH[2]}") $(px "${BASH_REMATCH[3]}") $(px "${BASH_REMATCH[4]}")"
}

# point FORM NAME [DX]: "X Y", a point at the vertical middle of control
# NAME: DX pixels right of its left edge, or for a negative DX left of its
# right edge; without DX, its middle.
point() {
  local at left top width height x
  at=$(place "$1" "$2") || return 1
  read -r left top width height <<<"$at"
  if [ -z "${3-}" ]; then
    x=$((left + width / 2))
  elif [ "$3" -lt 0 ]; then
    x=$((left + width + $3))
  else
    x=$((left + $3))
  fi
  echo "$x $((top + height / 2))"
}

# caption FORM: the caption of window FORM, unquoted.
caption() {
  local field text="" c i
  field=$(layout_field "$1" "$1" text) || return 1
  [[ "$field" =~ ^\"(.*)\"$ ]] || {
    echo "$1.layout: the caption is not quoted: $field" >&2
    return 1
  }
  field=${BASH_REMATCH[1]}
  for ((i = 0; i < ${#field}; i++)); do
    c=${field:i:1}
    if [ "$c" = '\' ]; then
      i=$((i + 1))
      case ${field:i:1} in
        '\' | '"') c=${field:i:1} ;;
        t) c=$'\t' ;;
        n) c=$'\n' ;;
        r) c=$'\r' ;;
        *) c="" ;;
      esac
      [ -n "$c" ] || {
        echo "$1.layout: the caption has an unknown escape: $field" >&2
        return 1
      }
    elif [ "$c" = '"' ]; then
      echo "$1.layout: the caption has a quote that is not escaped: $field" >&2
      return 1
    fi
    text+=$c
  done
  printf '%s\n' "$text"
}

# back_rgb FORM NAME: the back colour of control NAME, a colour of its own
# (&H00BBGGRR&), as ImageMagick writes a pixel: (R,G,B).
back_rgb() {
  local field
  field=$(layout_field "$1" "$2" back) || return 1
  [[ "$field" =~ ^\&H00([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})\&$ ]] || {
    echo "$1.layout: the back colour of $2 is not &H00BBGGRR&: '$field'" >&2
    return 1
  }
  echo "($((16#${BASH_REMATCH[3]})),$((16#${BASH_REMATCH[2]})),$((16#${BASH_REMATCH[1]})))"
}

# window_of FORM: prints the visible window of the process whose size is
# window FORM's client size.
window_of() {
  local size
  size=$(client_size "$1") || fail "no size for $1 in its layout reference"
  # shellcheck disable=SC2086 # the two numbers
  window_of_size $size
}

# click_on WINDOW FORM NAME [DX]: clicks control NAME of window FORM (whose
# window is WINDOW) at its point for DX, as point gives it.
click_on() {
  local at
  at=$(point "$2" "$3" "${4-}") || fail "no place for $3 in the layout reference of $2"
  # shellcheck disable=SC2086 # X and Y
  click "$1" $at
}
