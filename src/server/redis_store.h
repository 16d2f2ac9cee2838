#pragma once

#include <memory>
#include <string>

#include "server/score_store.h"

namespace server {

// Where the Redis server is: a unix socket path, or a host and port.
struct RedisAddress {
  std::string socket;
  std::string host = "127.0.0.1";
  int port = 6379;
  // Prefix of the keys of this board, so several boards can share one Redis.
  std::string keyPrefix = "wavebound:";
};

// The store for many server instances on one Redis: a sorted set of names by score,
// the time of each entry in a hash, one connection per server thread. Equal scores
// order by arrival: the set's score is score × 2^22 plus a tie-break that falls with
// each new arrival at that score, so the first to reach a score ranks first (among
// the first four million to reach it). Null, with the reason in `error`, when the
// server cannot be reached.
std::unique_ptr<ScoreStore> OpenRedisStore(const RedisAddress& address, std::string& error);

}  // namespace server
