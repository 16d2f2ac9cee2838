#!/usr/bin/env bash
# Peak resident memory and cold start of the windowed game with sound on, side by side
# for one or more builds in one sitting. Each run plays RUN_SECONDS (default 30) of the
# built-in player's fights (`--autoplay --seed 1`, waves 1 and 2) under Xvfb at 1280x720
# with RENDERER (default software), on a fresh data directory holding only the rendered
# music, so no run renders music or finds its lives spent by an earlier one. Sound goes
# through SDL's disk driver to /dev/null: a real device, mixed in real time. The figures
# are the game's own `--frame-stats` summary (`peak_rss_kb`, `start_ms`); runs take turns
# between the builds, RUNS times (default 2), and the median of each build ends the list.
# The music is rendered once into MUSIC (default build/bench-music) and reused; a run
# that had to render a track anyway (changed music) says so. For example:
#   taskset -c 10-14 bench/peak_rss.sh build/a/src/wavebound build/b/src/wavebound
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
games=("$@")
[ "${#games[@]}" -gt 0 ] || games=("$root/build/release/src/wavebound")
runs=${RUNS:-2}
seconds=${RUN_SECONDS:-30}
renderer=${RENDERER:-software}
music=${MUSIC:-$root/build/bench-music}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play GAME DATA SECONDS STATS [OPTION...]: one windowed run; its output goes to STATS.log.
play() {
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null xvfb-run -a -s "-screen 0 1280x720x24" \
    "$1" --renderer "$renderer" --data-dir "$2" --seconds "$3" --frame-stats "$4" "${@:5}" \
    >"$4.log" 2>&1 || true
}
field() { grep "^$1," "$2" 2>/dev/null | cut -d, -f2; }

if ! compgen -G "$music/sound-*.pcm" >/dev/null; then
  echo "rendering the music once into $music (a minute)"
  mkdir -p "$music" "$work/warm"
  play "${games[0]}" "$work/warm" 60 "$work/warm.csv"
  cp "$work"/warm/sound-*.pcm "$music"/
fi

declare -a peaks starts
for run in $(seq "$runs"); do
  for i in "${!games[@]}"; do
    data="$work/data-$run-$i"
    mkdir -p "$data"
    cp -l "$music"/sound-*.pcm "$data"/ 2>/dev/null || cp "$music"/sound-*.pcm "$data"/
    stats="$work/stats-$run-$i.csv"
    play "${games[$i]}" "$data" "$seconds" "$stats" --autoplay --seed 1
    peak=$(field peak_rss_kb "$stats")
    start=$(field start_ms "$stats")
    waves=$(grep -c "cleared" "$stats.log" || true)
    rendered=$(comm -13 <(cd "$music" && ls sound-*.pcm) <(cd "$data" && ls sound-*.pcm) | wc -l)
    note=""
    [ "$rendered" -eq 0 ] || note="  ($rendered tracks rendered during the run)"
    printf 'run %d  %-40s  peak %7s kB  start %7s ms  waves cleared %s%s\n' "$run" "${games[$i]}" \
      "${peak:-?}" "${start:-?}" "$waves" "$note"
    peaks[i]+="${peak:-0} "
    starts[i]+="${start:-0} "
  done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
for i in "${!games[@]}"; do
  printf 'median  %-40s  peak %7s kB  start %7s ms\n' "${games[$i]}" \
    "$(median <<<"${peaks[i]}")" "$(median <<<"${starts[i]}")"
done
