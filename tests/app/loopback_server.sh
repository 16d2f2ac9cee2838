# Sourced by the end-to-end tests: a scratch folder in $work, removed at exit, and
# start_server, which starts wavebound-server ($server) on a free loopback port with its
# data, client settings and access log in $work, and waits until it has written the
# settings. kill_server stops it early.
work=$(mktemp -d)
server_pid=
kill_server() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  server_pid=
}
cleanup() {
  kill_server
  rm -rf "$work"
}
trap cleanup EXIT

start_server() {
  "$server" --port 0 --data-dir "$work/server" --client-settings "$work/client.json" \
    --access-log "$work/access.log" 2>"$work/server.err" &
  server_pid=$!
  for _ in $(seq 200); do [ -s "$work/client.json" ] && break; sleep 0.05; done
  if [ ! -s "$work/client.json" ]; then
    echo "FAIL: the server did not start"
    cat "$work/server.err"
    exit 1
  fi
}
