#!/usr/bin/env bash
# wavebound-sim end to end: two batches of the same seeds and options give byte-identical
# files, each game's CSV has its header and waves, and the report is well-formed XHTML
# with one inline SVG plot per figure.
set -u
program=${1:?usage: sim_test.sh PATH_TO_WAVEBOUND_SIM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $1"
  status=1
}

for run in 1 2; do
  "$program" --seeds 2 --first-seed 3 --waves 12 --lives 1 --jobs 2 --out "$work/run$run" \
    --work-dir "$work" >"$work/stdout$run" 2>"$work/stderr$run" ||
    fail "run $run exited $?: $(cat "$work/stderr$run")"
done
for file in game-3.csv game-4.csv summary.csv report.html; do
  [ -s "$work/run1/$file" ] || fail "run 1 wrote no $file"
  cmp -s "$work/run1/$file" "$work/run2/$file" || fail "$file differs between two runs"
done
# The summaries differ only in the report's path.
[ "$(grep -v '^  report: ' "$work/stdout1")" = "$(grep -v '^  report: ' "$work/stdout2")" ] ||
  fail "the terminal summaries differ"
leftover=$(find "$work" -maxdepth 1 -name 'wavebound-sim-*' | wc -l)
[ "$leftover" -eq 0 ] || fail "$leftover game data directories were left behind"

csv="$work/run1/game-3.csv"
head -n 1 "$csv" | grep -q '^wave,life,boss,enemy,game_time,' || fail "game-3.csv has no header"
grep -qE '^1,1,0,[A-Za-z ]+,' "$csv" || fail "game-3.csv has no first wave"
grep -qE '^10,[0-9]+,1,' "$csv" || grep -qE ',1$' "$csv" ||
  fail "game-3.csv shows neither the wave-10 boss nor a death"
grep -q 'wave reached' "$work/stdout1" || fail "no terminal summary"

report="$work/run1/report.html"
xmllint --noout "$report" || fail "the report is not well-formed"
count() { xmllint --xpath "count($1)" "$report"; }
[ "$(count "//*[local-name()='figure']")" = 7 ] || fail "the report does not hold 7 figures"
[ "$(count "//*[local-name()='figure']/*[local-name()='svg']")" = 7 ] ||
  fail "not every figure holds its plot"
for id in wave-reached time-per-wave dps-vs-ehp hp-lost loot-quality gold casts; do
  [ "$(count "//*[local-name()='figure'][@id='$id']/*[local-name()='svg']//*[@class='mark']")" != 0 ] ||
    fail "the plot $id is empty"
done
grep -qiE '<script|https?://[^"]*\.(js|css)' "$report" && fail "the report loads something"

"$program" --seeds 0 >/dev/null 2>&1
[ $? -eq 2 ] || fail "a bad option did not exit with status 2"

exit $status
