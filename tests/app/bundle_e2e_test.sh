#!/usr/bin/env bash
# The game and its content server together on loopback: a first start downloads the
# playfield bundle, a second start on the same data plays it from the cache without a
# request reaching the server, and a start with the server gone still plays (from the
# cache; on a fresh device, from the copy installed with the game).
set -u
game=${1:?usage: bundle_e2e_test.sh PATH_TO_WAVEBOUND PATH_TO_SERVER}
server=${2:?usage: bundle_e2e_test.sh PATH_TO_WAVEBOUND PATH_TO_SERVER}
. "$(dirname "$0")/loopback_server.sh"
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

start_server
origin=$(sed -n 's|.*"base_url": *"\(http://[^/"]*\)/.*|\1|p' "$work/client.json")
bundles="$origin/quessa/bundles/"

# play RUN DATA: a short headless run; its player lines in $work/RUN.
play() {
  "$game" --headless --fast --autoplay --waves 2 --seconds 60 --seed 1 --data-dir "$work/$2" \
    --bundle-url "$bundles" --leaderboard-url "$origin/lb/" >"$work/$1" 2>"$work/$1.err" ||
    fail "run $1 exited $?"
}
requests() { grep -c '/quessa/bundles/playfield' "$work/access.log" 2>/dev/null || true; }

play first device
grep -qxE 'bundle playfield v[0-9]+ from network' "$work/first" || fail "the first start did not download"
[ "$(requests)" = 1 ] || fail "the first start made $(requests) bundle requests"
grep -q '^wave 1 cleared' "$work/first" || fail "the downloaded playfield did not play"

play second device
grep -qxE 'bundle playfield v[0-9]+ from cache' "$work/second" || fail "the second start was not cached"
[ "$(requests)" = 1 ] || fail "a cached start reached the server ($(requests) requests)"

kill_server
play offline fresh
grep -qxE 'bundle playfield v[0-9]+ from installed copy' "$work/offline" ||
  fail "a fresh device without the server did not play the installed copy"
grep -q '^wave 1 cleared' "$work/offline" || fail "the installed copy did not play"
[ $status -eq 0 ] || cat "$work/first" "$work/second" "$work/offline"
exit $status
