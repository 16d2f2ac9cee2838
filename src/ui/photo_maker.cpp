/*
 * Saves screen pictures on request and reports the outcome in a label. PhotoMaker turns a key
 * press into a call to Share, which prepares the folder, picks a free file name and queues a
 * request. The request's callback reports through Say, which starts the time after which Update
 * clears the label.
 */
#include "ui/photo_maker.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/picture_requests.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace ui {
namespace {

// "wavebound-20261223-154501.png", from the wall clock in UTC; a second picture in the
// same second gets "-2", "-3", … so none is overwritten.
std::filesystem::path FreePictureFile(const std::filesystem::path& folder, std::int64_t epoch) {
  const std::time_t seconds = static_cast<std::time_t>(epoch);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = std::string("wavebound-") + stamp;
  std::filesystem::path file = folder / (base + ".png");
  std::error_code error;
  // Counting starts at 2 because the plain name is the first picture. If the check itself fails,
  // exists returns false and the loop ends with the current name.
  for (int n = 2; std::filesystem::exists(file, error); ++n) {
    file = folder / (base + "-" + std::to_string(n) + ".png");
  }
  return file;
}

}  // namespace

void PhotoShare::Update() {
  // A negative shownAt_ means no message is waiting to be cleared. One shown at second 10 goes in
  // the first frame at or after second 14.
  if (shownAt_ >= 0 && clock().RealTime() - shownAt_ >= kMessageSeconds) {
    shownAt_ = -1;
    if (message) message->text.clear();
  }
}

void PhotoShare::Say(const std::string& text) {
  platform::Log::Write(text);
  if (message) message->text = text;
  shownAt_ = clock().RealTime();
}

void PhotoShare::Share() {
  const std::filesystem::path folder = platform::DataDirectory::Get() / "pictures";
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(folder, error);
  if (error) {
    Say("Could not make the pictures folder " + folder.string() + ": " + error.message());
    return;
  }
  const std::filesystem::path file = FreePictureFile(folder, clock().EpochSeconds());
  // The callback holds a handle rather than a plain pointer, because the component may be gone
  // when the picture is done.
  platform::Handle<PhotoShare> self(this);
  platform::PictureRequests::Add(file, [self, file](bool saved) {
    if (PhotoShare* share = self.Get()) {
      share->Say(saved ? "Picture saved to " + file.string() : "Could not save the picture");
    }
  });
}

void PhotoMaker::Update() {
  if (scene().runtime().input().GetKeyDown(platform::Key::kP)) MakePhoto();
}

void PhotoMaker::MakePhoto() {
  if (auto* share = gameObject().GetComponent<PhotoShare>()) share->Share();
}

}  // namespace ui
