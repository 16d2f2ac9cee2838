/*
 * Runs one writer thread that turns uploads queued by many callers into batches: each goes through
 * one commit call, whose result answers its uploads.
 */
#include "server/batch_writer.h"

namespace server {

BatchWriter::BatchWriter(Commit commit, std::chrono::microseconds gather, std::size_t maxBatch)
    : commit_(std::move(commit)), gather_(gather), maxBatch_(maxBatch) {
  thread_ = std::thread([this] { Loop(); });
}

BatchWriter::~BatchWriter() {
  Close();
}

void BatchWriter::Add(PendingUpload upload) {
  {
    std::lock_guard lock(mutex_);
    if (!closed_) {
      queue_.push_back(std::move(upload));
      // Sizes in between satisfy neither wait in Loop, so waking the writer for them would be
      // wasted.
      if (queue_.size() == 1 || queue_.size() >= maxBatch_) wake_.notify_one();
      return;
    }
  }
  upload.done(false);
}

void BatchWriter::Close() {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BatchWriter::Loop() {
  for (;;) {
    std::deque<PendingUpload> batch;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return closed_ || !queue_.empty(); });
      // The wait ended with nothing queued, so the writer is closed; uploads queued before Close
      // are committed first.
      if (queue_.empty()) return;
      if (gather_.count() > 0)
        wake_.wait_for(lock, gather_, [this] { return closed_ || queue_.size() >= maxBatch_; });
      while (!queue_.empty() && batch.size() < maxBatch_) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    // The lock is released here, so Add can queue during a commit.
    const bool ok = commit_(batch);
    for (PendingUpload& upload : batch) upload.done(ok);
  }
}

}  // namespace server
