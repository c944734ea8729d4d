# Starts and stops an Xvfb for the scripts here. The server picks a free
# display number itself (-displayfd) and tells it once it accepts
# connections, so two servers never race for a number or a socket, and no
# client connects before the server is ready.

x_pid=""
x_display=""

# start_x LOG [XVFB OPTIONS...]: starts the server, its output in LOG, and
# waits until it is ready; sets x_pid and x_display (":N"). Fails after 30 s.
start_x() {
  local log=$1 number_file tries=300
  shift
  number_file=$(mktemp)
  Xvfb -displayfd 3 "$@" 3>"$number_file" >"$log" 2>&1 &
  x_pid=$!
  # The number comes in one write, ended by a newline.
  until grep -qx '[0-9]\+' "$number_file" && [ "$(tail -c 1 "$number_file" | od -An -c | tr -d ' ')" = '\n' ]; do
    if ! kill -0 "$x_pid" 2>/dev/null || [ "$tries" -le 0 ]; then
      echo "Xvfb did not start:" >&2
      cat "$log" >&2
      rm -f "$number_file"
      stop_x
      return 1
    fi
    tries=$((tries - 1))
    sleep 0.1
  done
  x_display=":$(cat "$number_file")"
  rm -f "$number_file"
}

# stop_x: ends the server and waits until it has exited, so that its
# display number and socket are free again.
stop_x() {
  [ -n "$x_pid" ] || return 0
  kill "$x_pid" 2>/dev/null || true
  wait "$x_pid" 2>/dev/null || true
  x_pid=""
  x_display=""
}
