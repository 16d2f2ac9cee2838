#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

// Pictures of the screen that game code asks for: the frontend takes each waiting
// request after it has drawn a frame, saves that frame as a PNG at the file and reports
// back whether it was saved. Requests wait while there is no frontend to take them.
class PictureRequests {
 public:
  using Done = std::function<void(bool saved)>;
  struct Request {
    std::filesystem::path file;
    Done done;
  };

  static void Add(std::filesystem::path file, Done done);
  // The oldest waiting request, removed from the queue; nullopt when none waits.
  static std::optional<Request> Take();
  // Forgets every waiting request (tests).
  static void Clear();
};

}  // namespace platform
