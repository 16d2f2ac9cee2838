#!/usr/bin/env bash
# The game and the leaderboard server together on loopback: the headless player enters
# its name, and once a record has been reached and the minute has passed, the board it
# reads back lists the name with that record.
set -u
game=${1:?usage: leaderboard_e2e_test.sh PATH_TO_WAVEBOUND PATH_TO_SERVER}
server=${2:?usage: leaderboard_e2e_test.sh PATH_TO_WAVEBOUND PATH_TO_SERVER}
. "$(dirname "$0")/loopback_server.sh"

start_server

"$game" --headless --fast --autoplay --seconds 100 --seed 3 --name "E2E Tester" \
  --data-dir "$work/game" --leaderboard-settings "$work/client.json" >"$work/out" 2>"$work/err"
code=$?
cat "$work/out"
status=0
if [ $code -ne 0 ]; then
  echo "FAIL: the game exited $code"
  cat "$work/err"
  status=1
fi
record=$(sed -n 's/^upload \([0-9]*\)$/\1/p' "$work/out" | tail -1)
if [ -z "$record" ]; then
  echo "FAIL: no upload was reported"
  status=1
elif ! grep -q "^board [0-9]* rows, first E2E Tester $record\$" "$work/out"; then
  echo "FAIL: the board read after the upload does not list E2E Tester with $record"
  status=1
fi
# The server writes the last of its access log as it stops.
kill_server
write_code=$(sed -n 's/.*"write_code": "\([^"]*\)".*/\1/p' "$work/client.json")
if grep -q -- "$write_code" "$work/out" "$work/err" "$work/access.log" "$work/server.err"; then
  echo "FAIL: the write code shows in an output or a log"
  status=1
fi
exit $status
