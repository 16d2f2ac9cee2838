#!/usr/bin/env bash
# The headless player on a fixed seed: it exits 0, reports the boss wave or the hero's
# death, and the same seed gives the same run twice.
set -u
program=${1:?usage: autoplay_test.sh PATH_TO_WAVEBOUND}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

for run in 1 2; do
  "$program" --headless --fast --autoplay --waves 12 --seed 1 --data-dir "$work/data$run" \
    >"$work/out$run" 2>"$work/err$run"
  code=$?
  if [ $code -ne 0 ]; then
    echo "FAIL: run $run exited $code"
    cat "$work/err$run"
    status=1
  fi
done
cat "$work/out1"
if ! grep -qE '^(wave 10 boss cleared|hero died at wave)' "$work/out1"; then
  echo "FAIL: neither the wave-10 boss nor the hero's death was reported"
  status=1
fi
if ! grep -qE '^wave 1 cleared t=' "$work/out1"; then
  echo "FAIL: the first wave was not reported"
  status=1
fi
if ! cmp -s "$work/out1" "$work/out2"; then
  echo "FAIL: the same seed gave two different runs"
  diff "$work/out1" "$work/out2"
  status=1
fi
exit $status
