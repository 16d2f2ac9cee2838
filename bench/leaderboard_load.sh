#!/usr/bin/env bash
# Load figures for wavebound-server on loopback, side by side with nginx in one run:
#   1. the top-ten read from wavebound-server (SQLite) and the same bytes as a static
#      file from nginx, with as many nginx workers as server threads (THREADS, default
#      4), each with wrk -t4 -c64;
#   2. uploads of distinct names on SQLite and on Redis (a Redis of the script's own on
#      a unix socket);
#   3. the server's resident memory at the start of its runs, the most it reached
#      during them (sampled every half second) and at their end.
# Everything it starts (servers, nginx, Redis) is stopped at exit; only 127.0.0.1 is
# loaded, for DURATION seconds a run (default 10). Everything it starts runs on the
# cores the script is given, e.g.
#   flock /work/bench.lock taskset -c 10-14 bench/leaderboard_load.sh [SERVER] [DURATION]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
server=${1:-$root/build/release/src/wavebound-server}
duration=${2:-10}
threads=${THREADS:-4}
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
# Samples a process's resident memory every half second into a file until stopped.
sample_rss() {
  while kill -0 "$1" 2>/dev/null; do
    rss_kib "$1" >>"$2"
    sleep 0.5
  done
}
# $1 pid, $2 samples, $3 the figure at the start
memory_line() {
  echo "${3} KiB at start, $(sort -n "$2" | tail -1) KiB at most, $(rss_kib "$1") KiB at end"
}

# $1 store, $2 folder; sets started_pid and base
start_server() {
  local store=$1 dir=$2
  shift 2
  "$server" --port 0 --threads "$threads" --store "$store" --data-dir "$dir/data" \
    --client-settings "$dir/client.json" --access-log "$dir/access.log" "$@" 2>"$dir/err" &
  started_pid=$!
  pids+=("$started_pid")
  for _ in $(seq 200); do [ -s "$dir/client.json" ] && break; sleep 0.05; done
  [ -s "$dir/client.json" ] || { cat "$dir/err"; exit 1; }
  base=$(field base_url "$dir/client.json")
}

# wrk's requests a second and 99th percentile latency of one run
load() {
  wrk -t4 -c64 -d"${duration}s" --latency "$@" >"$work/wrk.out" 2>&1
  local rate p99
  rate=$(awk '/Requests\/sec/ {print $2}' "$work/wrk.out")
  p99=$(awk '$1 == "99%" {print $2}' "$work/wrk.out")
  echo "$rate $p99"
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
start_server sqlite "$work/sqlite"
sqlite_pid=$started_pid
sqlite_base=$base
read_code=$(field read_code "$work/sqlite/client.json")
write_code=$(field write_code "$work/sqlite/client.json")
for i in $(seq 10); do curl -s -o /dev/null "${sqlite_base}${write_code}/add/Player${i}/$((i * 7))"; done
top_ten=${sqlite_base}${read_code}/pipe/0/10
curl -s "$top_ten" >"$work/www/top10.txt"

nginx_port=$(free_port)
user_line=""
[ "$(id -u)" -eq 0 ] && user_line="user root;"
cat >"$work/nginx.conf" <<CONF
$user_line
worker_processes $threads;
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 4096; }
http {
  access_log off;
  keepalive_requests 100000000;
  types { text/plain txt; }
  server {
    listen 127.0.0.1:$nginx_port;
    location / { root $work/www; }
  }
}
CONF
nginx -c "$work/nginx.conf" -p "$work" &
pids+=($!)
sleep 0.5

echo "answer: $(wc -c <"$work/www/top10.txt") bytes, ten rows"
rss_start=$(rss_kib "$sqlite_pid")
sample_rss "$sqlite_pid" "$work/sqlite.rss" &
pids+=($!)
read -r nginx_rate nginx_p99 < <(load "http://127.0.0.1:$nginx_port/top10.txt")
read -r read_rate read_p99 < <(load "$top_ten")
echo "top-ten read   wavebound-server ${read_rate}/s p99 ${read_p99}   nginx ${nginx_rate}/s p99 ${nginx_p99}"
awk -v a="$read_rate" -v b="$nginx_rate" 'BEGIN { printf "               ratio %.2f x nginx\n", a / b }'

sed -i "1i path_prefix = \"/lb/$write_code/add/\"" "$work/uploads.lua"
read -r up_rate up_p99 < <(load -s "$work/uploads.lua" "$sqlite_base")
echo "uploads sqlite ${up_rate}/s p99 ${up_p99}"
echo "memory sqlite  $(memory_line "$sqlite_pid" "$work/sqlite.rss" "$rss_start")"

redis-server --port 0 --unixsocket "$work/redis-server/redis.sock" --save "" --appendonly no \
  --dir "$work/redis-server" >/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/redis-server/redis.sock" ] && break; sleep 0.05; done
start_server redis "$work/redis" --redis-socket "$work/redis-server/redis.sock"
redis_pid=$started_pid
redis_write=$(field write_code "$work/redis/client.json")
sed -i "1s|.*|path_prefix = \"/lb/$redis_write/add/\"|" "$work/uploads.lua"
rss_start=$(rss_kib "$redis_pid")
sample_rss "$redis_pid" "$work/redis.rss" &
pids+=($!)
read -r up_rate up_p99 < <(load -s "$work/uploads.lua" "$base")
echo "uploads redis  ${up_rate}/s p99 ${up_p99}"
redis_read=$(field read_code "$work/redis/client.json")
read -r rr_rate rr_p99 < <(load "${base}${redis_read}/pipe/0/10")
echo "top-ten read on redis ${rr_rate}/s p99 ${rr_p99}"
echo "memory redis   $(memory_line "$redis_pid" "$work/redis.rss" "$rss_start")"
