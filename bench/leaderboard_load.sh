#!/usr/bin/env bash
# Load figures for wavebound-server on loopback, side by side with nginx in one run:
#   1. the top-ten read from wavebound-server (SQLite) and the same bytes as a static
#      file from nginx, with as many nginx workers as server threads, ROUNDS times
#      (default 3) in turn, every round's figures shown;
#   2. uploads of distinct names on SQLite and on Redis (a Redis of the script's own on
#      a unix socket);
#   3. the server's resident memory at the start of its runs, the most it reached
#      during them (sampled every half second) and at their end;
#   4. with BALANCER=1, uploads and the top-ten read through nginx as a reverse proxy
#      with kept-alive connections to two server instances on the one Redis, and
#      whether both instances then answer the same top ten.
# The cores the script is given are split: wrk gets the first WRK_CORES (default 3,
# one wrk thread each), the servers and nginx the rest, with one thread or worker per
# core (THREADS sets it), each then bound to its core; Redis gets the last of those to
# itself, as a store on a machine of its own, and the servers on it the others. With wrk on the same cores the
# load generator and the server steal time from each other and the slowest answers
# measure the scheduler, not the server. With three cores or fewer everything shares
# them all. Everything it starts is stopped at exit; only 127.0.0.1
# is loaded, for DURATION seconds a run (default 10), wrk with 64 connections, e.g.
#   flock /work/bench.lock taskset -c 10-14 bench/leaderboard_load.sh [SERVER] [DURATION]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
server=${1:-$root/build/release/src/wavebound-server}
duration=${2:-10}
rounds=${ROUNDS:-3}
read -ra cores < <(python3 -c 'import os; print(*sorted(os.sched_getaffinity(0)))')
join() {
  local IFS=,
  echo "$*"
}
wrk_cores=${WRK_CORES:-3}
if [ "${#cores[@]}" -gt 3 ] && [ "$wrk_cores" -lt "${#cores[@]}" ]; then
  load_cores=("${cores[@]:0:$wrk_cores}")
  serve_cores=("${cores[@]:$wrk_cores}")
else
  load_cores=("${cores[@]}")
  serve_cores=("${cores[@]}")
fi
# Redis stands for a store on a machine of its own: the last serving core is its alone
# when there are two or more, and the servers on Redis get the others.
if [ "${#serve_cores[@]}" -gt 1 ]; then
  redis_cores=("${serve_cores[-1]}")
  board_cores=("${serve_cores[@]:0:${#serve_cores[@]}-1}")
else
  redis_cores=("${serve_cores[@]}")
  board_cores=("${serve_cores[@]}")
fi
threads=${THREADS:-${#serve_cores[@]}}
redis_threads=${THREADS:-${#board_cores[@]}}
serve_cpus=$(join "${serve_cores[@]}")
board_cpus=$(join "${board_cores[@]}")
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}
field() { sed -n "s/.*\"$1\": \"\\([^\"]*\\)\".*/\\1/p" "$2"; }
rss_kib() { ps -o rss= -p "$1" | tr -d ' '; }
page_kib=$(($(getconf PAGESIZE) / 1024))
# Samples a process's resident memory every half second into a file until it ends.
# Nothing is started for a sample (no ps, no sleep): a process started every half
# second lands on the measured cores, and the load generator waiting for a core shows
# up as slow answers of whichever server it loads then.
sample_rss() {
  local tick rss
  mkfifo "$work/tick.$1"
  exec {tick}<>"$work/tick.$1"
  while read -r _ rss _ 2>/dev/null <"/proc/$1/statm"; do
    echo $((rss * page_kib)) >>"$2"
    read -rt 0.5 -u "$tick" || true
  done
}
# Milliseconds the threads of a process and of its children have waited for a core so
# far: a run in which they waited long was slowed by other work on those cores.
waited_ms() {
  local pid
  for pid in "$1" $(pgrep -P "$1"); do cat /proc/"$pid"/task/*/schedstat 2>/dev/null; done |
    awk '{ wait += $2 } END { printf "%d", wait / 1e6 }'
}
# Milliseconds the machine's host has taken the script's cores away so far (the steal
# time of a virtual machine, in 10 ms ticks): no process on them sees it as waiting,
# yet every answer in flight then is late.
stolen_ms() {
  local list
  list=$(join "${cores[@]}")
  awk -v list="$list" 'BEGIN { n = split(list, c, ","); for (i = 1; i <= n; i++) want["cpu" c[i]] = 1 }
    $1 in want { steal += $9 } END { printf "%d", steal * 10 }' /proc/stat
}
# $1 pid, $2 samples, $3 the figure at the start
memory_line() {
  echo "${3} KiB at start, $(sort -n "$2" | tail -1) KiB at most, $(rss_kib "$1") KiB at end"
}

# $1 store, $2 folder, $3 cores, $4 threads; sets started_pid and base
start_server() {
  local store=$1 dir=$2 cpus=$3 count=$4
  shift 4
  taskset -c "$cpus" "$server" --port 0 --threads "$count" --store "$store" --data-dir "$dir/data" \
    --client-settings "$dir/client.json" --access-log "$dir/access.log" "$@" 2>"$dir/err" &
  started_pid=$!
  pids+=("$started_pid")
  for _ in $(seq 200); do [ -s "$dir/client.json" ] && break; sleep 0.05; done
  [ -s "$dir/client.json" ] || { cat "$dir/err"; exit 1; }
  base=$(field base_url "$dir/client.json")
}

# wrk's requests a second, 99th percentile latency, how long its threads waited for a
# core during most of the run (a wrk thread kept off its core holds its connections'
# answers unread, and they count as slow) and how long the host took the cores away then
load() {
  taskset -c "$(join "${load_cores[@]}")" wrk -t"${#load_cores[@]}" -c64 -d"${duration}s" --latency "$@" >"$work/wrk.out" 2>&1 &
  local wrk_pid=$! rate p99 before after stolen task core=0
  sleep 0.1
  # wrk leaves its threads to the scheduler, which can put two of them on one core for
  # a while (a thread woken from a server's core lands on a core that looked free)
  # while another core idles; they are bound one per core, as the servers' are.
  for task in /proc/"$wrk_pid"/task/*; do
    [ "${task##*/}" = "$wrk_pid" ] && continue
    taskset -p -c "${load_cores[core % ${#load_cores[@]}]}" "${task##*/}" >/dev/null 2>&1 || true
    core=$((core + 1))
  done
  sleep 0.1
  before=$(waited_ms "$wrk_pid")
  stolen=$(stolen_ms)
  sleep "$(awk -v d="$duration" 'BEGIN { print (d > 0.6 ? d - 0.5 : 0.1) }')"
  after=$(waited_ms "$wrk_pid")
  stolen=$(($(stolen_ms) - stolen))
  wait "$wrk_pid"
  rate=$(awk '/Requests\/sec/ {print $2}' "$work/wrk.out")
  p99=$(awk '$1 == "99%" {print $2}' "$work/wrk.out")
  echo "$rate $p99 $((after - before)) $stolen"
}

cat >"$work/uploads.lua" <<'LUA'
-- Distinct names per thread and request, a score that varies.
local counter = 0
local thread_id = 0
function setup(thread) thread:set("id", math.random(1, 1000000000)) end
function init(args) thread_id = id end
function request()
  counter = counter + 1
  return wrk.format("GET", path_prefix .. "t" .. thread_id .. "n" .. counter .. "/" .. (counter % 5000))
end
LUA

mkdir -p "$work/sqlite" "$work/redis" "$work/redis-server" "$work/www"
start_server sqlite "$work/sqlite" "$serve_cpus" "$threads"
sqlite_pid=$started_pid
sqlite_base=$base
read_code=$(field read_code "$work/sqlite/client.json")
write_code=$(field write_code "$work/sqlite/client.json")
for i in $(seq 10); do curl -s -o /dev/null "${sqlite_base}${write_code}/add/Player${i}/$((i * 7))"; done
top_ten=${sqlite_base}${read_code}/pipe/0/10
curl -s "$top_ten" >"$work/www/top10.txt"

user_line=""
[ "$(id -u)" -eq 0 ] && user_line="user root;"
# An nginx of the script's own: $1 its name, $2 its workers, $3 more lines for its top
# level, the inside of its http block on stdin.
nginx_conf() {
  cat <<CONF
$user_line
worker_processes $2;
${3:-}
daemon off;
pid $work/$1.pid;
error_log $work/$1-error.log;
events { worker_connections 4096; }
http {
  access_log off;
  keepalive_requests 100000000;
$(cat)
}
CONF
}

# With a core per thread the server binds each event loop to its core; nginx's workers
# are bound the same way, so both stand on the same footing.
affinity=""
if [ "$threads" = "${#serve_cores[@]}" ]; then
  affinity="worker_cpu_affinity"
  for core in "${serve_cores[@]}"; do
    mask=1
    for ((bit = 0; bit < core; bit++)); do mask+=0; done
    affinity+=" $mask"
  done
  affinity+=";"
fi
nginx_port=$(free_port)
nginx_conf nginx "$threads" "$affinity" >"$work/nginx.conf" <<CONF
  types { text/plain txt; }
  server {
    listen 127.0.0.1:$nginx_port;
    location / { root $work/www; }
  }
CONF
taskset -c "$serve_cpus" nginx -c "$work/nginx.conf" -p "$work" &
nginx_pid=$!
pids+=("$nginx_pid")
sleep 0.5

echo "answer: $(wc -c <"$work/www/top10.txt") bytes, ten rows"
echo "wrk on cores $(join "${load_cores[@]}") (${#load_cores[@]} threads)," \
  "wavebound-server and nginx on cores $serve_cpus ($threads threads each${affinity:+, one bound to each core})"
rss_start=$(rss_kib "$sqlite_pid")
sample_rss "$sqlite_pid" "$work/sqlite.rss" &
pids+=($!)
echo "(waited: how long the server's / wrk's threads waited for a core in the run, others' work on it;" \
  "stolen: how long the host took the script's cores away)"
# $1 pid, the rest for load; sets rate, p99 and waited
measure_read() {
  local pid=$1 before
  shift
  before=$(waited_ms "$pid")
  read -r rate p99 wrk_waited stolen < <(load "$@")
  waited="$(($(waited_ms "$pid") - before))/$wrk_waited ms, stolen $stolen"
}
for round in $(seq "$rounds"); do
  # Each goes first in every other round, so neither always meets the same moment.
  for turn in $((round % 2 + 1)) $((2 - round % 2)); do
    if [ "$turn" = 1 ]; then
      measure_read "$nginx_pid" "http://127.0.0.1:$nginx_port/top10.txt"
      nginx_rate=$rate nginx_p99=$p99 nginx_waited=$waited
    else
      measure_read "$sqlite_pid" "$top_ten"
      read_rate=$rate read_p99=$p99 read_waited=$waited
    fi
  done
  echo "top-ten read $round wavebound-server ${read_rate}/s p99 ${read_p99} waited ${read_waited} ms" \
    "  nginx ${nginx_rate}/s p99 ${nginx_p99} waited ${nginx_waited} ms" \
    "  ratio $(awk -v a="$read_rate" -v b="$nginx_rate" 'BEGIN { printf "%.2f", a / b }') x"
done

sed -i "1i path_prefix = \"/lb/$write_code/add/\"" "$work/uploads.lua"
read -r up_rate up_p99 _ _ < <(load -s "$work/uploads.lua" "$sqlite_base")
echo "uploads sqlite ${up_rate}/s p99 ${up_p99}"
echo "memory sqlite  $(memory_line "$sqlite_pid" "$work/sqlite.rss" "$rss_start")"

taskset -c "$(join "${redis_cores[@]}")" redis-server --port 0 --unixsocket "$work/redis-server/redis.sock" --save "" --appendonly no \
  --dir "$work/redis-server" >/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/redis-server/redis.sock" ] && break; sleep 0.05; done
echo "Redis on core $(join "${redis_cores[@]}"), wavebound-server on it on cores $board_cpus" \
  "($redis_threads threads)"
start_server redis "$work/redis" "$board_cpus" "$redis_threads" --redis-socket "$work/redis-server/redis.sock"
redis_pid=$started_pid
redis_write=$(field write_code "$work/redis/client.json")
sed -i "1s|.*|path_prefix = \"/lb/$redis_write/add/\"|" "$work/uploads.lua"
rss_start=$(rss_kib "$redis_pid")
sample_rss "$redis_pid" "$work/redis.rss" &
pids+=($!)
read -r up_rate up_p99 _ _ < <(load -s "$work/uploads.lua" "$base")
echo "uploads redis  ${up_rate}/s p99 ${up_p99}"
redis_read=$(field read_code "$work/redis/client.json")
read -r rr_rate rr_p99 _ _ < <(load "${base}${redis_read}/pipe/0/10")
echo "top-ten read on redis ${rr_rate}/s p99 ${rr_p99}"
echo "memory redis   $(memory_line "$redis_pid" "$work/redis.rss" "$rss_start")"

[ "${BALANCER:-0}" = 1 ] || exit 0
# Two instances on the one Redis (a board of their own, the same codes) behind nginx as
# a reverse proxy that keeps its connections to them open, on the cores of the server
# on Redis: each instance gets half its threads, the balancer as many workers.
instance_threads=$(((redis_threads + 1) / 2))
for n in 1 2; do
  mkdir -p "$work/lb$n/data"
  [ "$n" = 2 ] && cp "$work/lb1/data/codes.json" "$work/lb2/data/"
  start_server redis "$work/lb$n" "$board_cpus" "$instance_threads" \
    --redis-socket "$work/redis-server/redis.sock" --redis-prefix balanced:
done
instance_port() { field base_url "$work/lb$1/client.json" | sed 's|^http://127.0.0.1:\([0-9]*\)/.*|\1|'; }
balancer_port=$(free_port)
nginx_conf balancer "$redis_threads" >"$work/balancer.conf" <<CONF
  upstream boards {
    server 127.0.0.1:$(instance_port 1);
    server 127.0.0.1:$(instance_port 2);
    keepalive 128;
    keepalive_requests 100000000;
  }
  server {
    listen 127.0.0.1:$balancer_port;
    location / {
      proxy_pass http://boards;
      proxy_http_version 1.1;
      proxy_set_header Connection "";
    }
  }
CONF
taskset -c "$board_cpus" nginx -c "$work/balancer.conf" -p "$work" &
pids+=($!)
sleep 0.5
balanced=http://127.0.0.1:$balancer_port/lb/
lb_read=$(field read_code "$work/lb1/client.json")
lb_write=$(field write_code "$work/lb1/client.json")
echo "behind nginx as a balancer: two instances of $instance_threads threads on one Redis," \
  "$redis_threads balancer workers"
sed -i "1s|.*|path_prefix = \"/lb/$lb_write/add/\"|" "$work/uploads.lua"
read -r up_rate up_p99 _ _ < <(load -s "$work/uploads.lua" "$balanced")
echo "uploads balanced ${up_rate}/s p99 ${up_p99}"
read -r lr_rate lr_p99 _ _ < <(load "${balanced}${lb_read}/pipe/0/10")
echo "top-ten read balanced ${lr_rate}/s p99 ${lr_p99}"
sleep 1.1
for n in 1 2; do
  curl -s "$(field base_url "$work/lb$n/client.json")${lb_read}/pipe/0/10" | md5sum >"$work/lb$n.top"
done
cmp -s "$work/lb1.top" "$work/lb2.top" && echo "both instances answer the same top ten" ||
  echo "the instances answer different top tens"
