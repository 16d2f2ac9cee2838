#!/usr/bin/env bash
# Runs the built program as a player or a script would and checks what it answers:
# exit codes, usage text, the data directory, screenshots and a clean end on Ctrl-C.
set -u
program=${1:?usage: program_test.sh PATH_TO_WAVEBOUND}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect DESCRIPTION WANTED ACTUAL
expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: wanted $2, got $3"
    failures=$((failures + 1))
  fi
}

is_png() { [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; }

"$program" --headless --fast --seconds 2 --data-dir "$work/data" >/dev/null 2>&1
expect "exit status of a 2-second fast headless run" 0 $?
[ -f "$work/data/preferences.db" ]
expect "preferences.db directly in the data directory" 0 $?

"$program" --bogus >"$work/out" 2>"$work/err"
expect "exit status for an unknown option" 2 $?
grep -q '^usage: wavebound' "$work/err"
expect "usage on stderr for an unknown option" 0 $?
"$program" --frames x >/dev/null 2>&1
expect "exit status for a bad value" 2 $?

"$program" --version >"$work/out" 2>/dev/null
expect "exit status of --version" 0 $?
grep -qE '^wavebound [0-9]+\.[0-9]+\.[0-9]+$' "$work/out"
expect "--version prints the program and its version" 0 $?

"$program" --help >"$work/out" 2>/dev/null
expect "exit status of --help" 0 $?
grep -q -- '--screenshot FILE' "$work/out"
expect "usage on stdout for --help" 0 $?

# No display: unset, or set to an empty name (which must not fall back to a windowless
# driver that runs on unseen). `timeout` ends a run that wrongly goes on.
for display in unset empty; do
  if [ $display = unset ]; then
    unset_display=(-u DISPLAY)
  else
    unset_display=(DISPLAY=)
  fi
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${unset_display[@]}" \
    timeout 20 "$program" --data-dir "$work/data" >/dev/null 2>"$work/err"
  expect "exit status of the windowed mode with DISPLAY $display" 1 $?
  expect "lines printed with DISPLAY $display" 1 "$(wc -l <"$work/err")"
  grep -q -- '--headless' "$work/err"
  expect "the no-display line points to --headless (DISPLAY $display)" 0 $?
done

SDL_VIDEODRIVER=dummy "$program" --frames 10 --screenshot "$work/window.png" \
  --data-dir "$work/data" >/dev/null 2>&1
expect "exit status of a windowed run on the dummy video driver" 0 $?
is_png "$work/window.png"
expect "a PNG screenshot from the windowed run" 0 $?

SDL_VIDEODRIVER=dummy "$program" --frames 10 --frame-stats "$work/frames.csv" \
  --data-dir "$work/data" >/dev/null 2>&1
expect "exit status of a windowed run with frame statistics" 0 $?
expect "frame rows in the statistics" 10 "$(grep -c '^[0-9]' "$work/frames.csv")"
expect "summary rows in the statistics" 3 "$(grep -c '^p[0-9]*,' "$work/frames.csv")"

"$program" --headless --fast --frames 3 --screenshot "$work/headless.png" \
  --data-dir "$work/data" >/dev/null 2>&1
expect "exit status of a headless run with a screenshot" 0 $?
is_png "$work/headless.png"
expect "a PNG screenshot from the headless run" 0 $?

timeout --preserve-status -s INT 2 "$program" --headless --data-dir "$work/data" >/dev/null 2>&1
expect "exit status after Ctrl-C in the real-time headless loop" 0 $?
timeout --preserve-status -s TERM 2 "$program" --headless --fast --data-dir "$work/data" \
  >/dev/null 2>&1
expect "exit status after SIGTERM in the fast headless loop" 0 $?

exit $((failures > 0))
