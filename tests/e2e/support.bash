# Shared by the scripts here that drive the program in a real X server.
# A script sets `shot_name` (the screenshot kept when a check fails is
# SHOT_NAME_fail.png in the working folder), sources this file, and sets
# `pid` once it has started the program; on exit a program still running is
# ended and the temporary folder `tmp` is removed.

# The background picture's one colour, as ImageMagick writes a pixel.
background_rgb="(42,44,64)"

tmp=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
rm -f "$PWD/${shot_name}_fail.png" # from an earlier run

fail() {
  echo "FAIL: $*"
  import -window root "$PWD/${shot_name}_fail.png" 2>/dev/null &&
    echo "screen at the failure: $PWD/${shot_name}_fail.png"
  exit 1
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

# The visible windows of the process, one id a line.
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

# geometry WINDOW: sets X, Y, WIDTH and HEIGHT; fails for a window gone.
geometry() {
  local shell
  shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
  eval "$shell"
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
