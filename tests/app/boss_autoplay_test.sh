#!/usr/bin/env bash
# The headless player to wave 60 on one seed after another, until it has met every boss
# of the roster: each run exits 0, announces each boss with its mechanics, and the fire
# floors it meets are reported as cleared or hit.
set -u
program=${1:?usage: boss_autoplay_test.sh PATH_TO_WAVEBOUND}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bosses=("Stone Golem" "Runed Sentinel" "Flame Warden" "Goblin Warchief" "Bone Tyrant"
  "Ember Colossus")
mechanic='(ArmorAdder|ArmorChanger|FireFloorSpawner|MinionSpawner)'
status=0
: >"$work/met"
for seed in 1 2 3 4 5 6 7 8; do
  out="$work/out$seed"
  if ! "$program" --headless --fast --autoplay --waves 60 --seed "$seed" \
    --data-dir "$work/data$seed" >"$out" 2>"$work/err$seed"; then
    echo "FAIL: seed $seed exited $?"
    tail -20 "$work/err$seed"
    status=1
  fi
  bad=$(grep '^boss ' "$out" | grep -vE "^boss .+ wave [0-9]+0( $mechanic)+\$")
  if [ -n "$bad" ]; then
    echo "FAIL: seed $seed announced a boss badly: $bad"
    status=1
  fi
  grep '^boss ' "$out" | sed -E 's/^boss (.+) wave .*/\1/' >>"$work/met"
  echo "seed $seed: $(grep -c '^boss ' "$out") bosses, $(grep -c '^fire floor cleared' "$out")" \
    "floors cleared, $(grep -c '^fire floor hit' "$out") hit"
  missing=0
  for boss in "${bosses[@]}"; do grep -qx "$boss" "$work/met" || missing=1; done
  [ $missing -eq 0 ] && break
done
for boss in "${bosses[@]}"; do
  if ! grep -qx "$boss" "$work/met"; then
    echo "FAIL: no run met the $boss"
    status=1
  fi
done
if ! cat "$work"/out* | grep -qE '^fire floor (cleared|hit) t='; then
  echo "FAIL: no fire floor was reported"
  status=1
fi
exit $status
