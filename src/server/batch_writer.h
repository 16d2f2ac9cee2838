#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "server/score_store.h"

namespace server {

// An upload waiting for its batch, and how to tell its sender the outcome.
struct PendingUpload {
  BoardEntry entry;
  std::function<void(bool)> done;
};

// The writer thread of a store: uploads queue up from every server thread, and the
// writer takes what has gathered (waiting up to `gather` after the first one, so a busy
// second costs few round trips to the store), hands the batch to `commit`, and then
// answers each upload with the batch's outcome. Nothing is answered before `commit`
// returns, so an answered upload is stored.
class BatchWriter {
 public:
  // commit: true when the whole batch is stored.
  using Commit = std::function<bool(const std::deque<PendingUpload>&)>;

  BatchWriter(Commit commit, std::chrono::microseconds gather, std::size_t maxBatch);
  ~BatchWriter();
  BatchWriter(const BatchWriter&) = delete;
  BatchWriter& operator=(const BatchWriter&) = delete;

  // Queues an upload; after Close it is answered false at once.
  void Add(PendingUpload upload);
  // Commits and answers everything queued, then ends the writer thread.
  void Close();

 private:
  void Loop();

  Commit commit_;
  std::chrono::microseconds gather_;
  std::size_t maxBatch_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<PendingUpload> queue_;
  bool closed_ = false;
  std::thread thread_;
};

}  // namespace server
