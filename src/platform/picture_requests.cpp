/*
 * Holds the waiting requests in one queue for the whole process, first in, first out. Take moves
 * the oldest out, so calling its Done is then up to the caller.
 */
#include "platform/picture_requests.h"

#include <deque>
#include <utility>

namespace platform {
namespace {

std::deque<PictureRequests::Request>& Queue() {
  static std::deque<PictureRequests::Request> queue;
  return queue;
}

}  // namespace

void PictureRequests::Add(std::filesystem::path file, Done done) {
  Queue().push_back({std::move(file), std::move(done)});
}

std::optional<PictureRequests::Request> PictureRequests::Take() {
  if (Queue().empty()) return std::nullopt;
  Request request = std::move(Queue().front());
  Queue().pop_front();
  return request;
}

void PictureRequests::Clear() {
  Queue().clear();
}

}  // namespace platform
