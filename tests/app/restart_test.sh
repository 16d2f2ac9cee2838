#!/usr/bin/env bash
# The state survives a restart: a headless run on a data directory, then a second run on
# the same directory starts with the state the first one ended with, continues (a save
# exists, so no new game), and fights from the highest wave brought down to ten.
set -u
program=${1:?usage: restart_test.sh PATH_TO_WAVEBOUND}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $1"
  status=1
}

"$program" --headless --fast --autoplay --waves 12 --seed 1 --data-dir "$work/data" \
  >"$work/out1" 2>"$work/err1" || fail "the first run exited $?"
"$program" --headless --fast --autoplay --waves 14 --seed 2 --data-dir "$work/data" \
  >"$work/out2" 2>"$work/err2" || fail "the second run exited $?"

ended=$(grep '^state ' "$work/out1" | tail -n 1)
began=$(grep '^state ' "$work/out2" | head -n 1)
[ -n "$ended" ] || fail "the first run printed no state"
[ "$ended" = "$began" ] || fail "the second run began with '$began', the first ended with '$ended'"
grep -q '^new game' "$work/out2" && fail "the second run started a new game"
grep -q '^continue with ' "$work/out2" || fail "the second run did not continue"

highest=$(sed -n 's/.* highest=\([0-9]*\).*/\1/p' <<<"$ended")
first=$(grep -m1 -E '^wave [0-9]+ ' "$work/out2" | cut -d' ' -f2)
[ "$first" = "$((highest / 10 * 10 + 1))" ] ||
  fail "the second run fought wave $first first after a highest wave of $highest"

if [ $status -ne 0 ]; then
  echo "--- first run"; cat "$work/out1"
  echo "--- second run"; cat "$work/out2"
fi
exit $status
