#!/usr/bin/env bash
# The main window as a screen reader reads it: the program on the desktop's
# accessibility bus (AT-SPI), its tree read the way Orca reads it. Every
# shown caption must be read as a label with its caption as its name, and the
# part rows' boxes and colour lists must be named apart ("part1".."part10",
# "color, part1".."color, part10"), whatever text the lists show.
#
# Usage: screen_reader.sh PROGRAM [ignored...], in the X server of DISPLAY.
# The script runs on a session bus of its own, so that a desktop's bus is
# never used; the accessibility bus starts on it when first asked for. The
# buses and the services they start keep caches, settings and sockets under
# the home and runtime folders: they get a home of their own, removed after,
# and the session bus, set up as a desktop's is, listens there too.
set -euo pipefail
if [ -z "${HUEWEAVER_OWN_SESSION_BUS-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir -m 0700 "$home/runtime"
  cat >"$home/session-bus.conf" <<BUS
<busconfig>
  <type>session</type>
  <listen>unix:dir=$home/runtime</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
  status=0
  HOME="$home" XDG_CACHE_HOME="$home/.cache" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_RUNTIME_DIR="$home/runtime" HUEWEAVER_OWN_SESSION_BUS=1 \
    dbus-run-session --config-file="$home/session-bus.conf" -- bash "$0" "$@" || status=$?
  exit "$status"
fi
program="$1"

shot_name=screen_reader
source "$(dirname "${BASH_SOURCE[0]}")/support.bash"

# Qt joins the accessibility bus only if it runs when the program starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
  fail "no accessibility bus (at-spi2-core)"

# Always on: no screen reader runs to switch it on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program

# Debian's pyatspi is built for the system's Python, not for one earlier on PATH.
/usr/bin/python3 - "$layout_dir/Form1.layout" "$pid" <<'PYTHON' || fail "the main window is not read as it should be"
import collections, sys, time
import pyatspi

layout, pid = sys.argv[1], int(sys.argv[2])

# The shown captions of the main window, from its layout reference.
rows = [line.rstrip("\n").split("\t") for line in open(layout, encoding="utf-8")
        if line.strip() and not line.startswith("#")]
header = rows.pop(0)
column = {name: i for i, name in enumerate(header)}
def unquoted(field):
    escapes = {"t": "\t", "n": "\n", "r": "\r"}
    text, chars = "", iter(field[1:-1])
    for c in chars:
        if c == "\\":
            c = next(chars)
            c = escapes.get(c, c)
        text += c
    return text
captions = collections.Counter(
    unquoted(r[column["text"]]) for r in rows
    if r[column["kind"]] == "Label" and r[column["shown"]] == "yes" and r[column["text"]] != '""')

def program_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            return app[0]
    return None

window = None
for _ in range(200):
    window = program_window()
    if window is not None and window.childCount > 0:
        break
    time.sleep(0.1)
if window is None:
    sys.exit("the program never showed up on the accessibility bus")

heard = collections.defaultdict(collections.Counter)  # role -> names
def walk(node):
    for child in node:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_SHOWING):
            heard[child.getRoleName()][child.name] += 1
        walk(child)
walk(window)

problems = []
if heard["label"] != captions:
    problems.append("labels read: %s\n  shown captions: %s" % (dict(heard["label"]), dict(captions)))
if heard["filler"]:
    problems.append("read as nothing (filler): %s" % dict(heard["filler"]))
for role, names in (("text", ["part%d" % k for k in range(1, 11)]),
                    ("combo box", ["color, part%d" % k for k in range(1, 11)])):
    for name in names:
        if heard[role][name] != 1:
            problems.append('%s "%s" read %d times, not once' % (role, name, heard[role][name]))
print("read: %d labels, %d text boxes, %d combo boxes" %
      (sum(heard["label"].values()), sum(heard["text"].values()), sum(heard["combo box"].values())))
if problems:
    sys.exit("\n".join(problems))
PYTHON

kill "$pid"
wait "$pid" || true
pid=""
