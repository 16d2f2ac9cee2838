/*
 * Drives the game frame by frame and switches between scenes. A frame advances the clock, runs the
 * active scene and then at most one build step of a pending load. The new scene is built apart in
 * pending_ and replaces scene_ only after its last step. LoadScene takes the same path but runs
 * the steps in one go.
 */
#include "platform/runtime.h"

#include <exception>

#include "platform/log.h"
#include "platform/preferences.h"

namespace platform {

Runtime::Runtime() : scene_(std::make_unique<Scene>(*this)) {
  Scene::SetActive(scene_.get());
}

Runtime::~Runtime() {
  pending_.reset();
  if (Scene::Current() == scene_.get()) Scene::SetActive(nullptr);
  scene_.reset();
}

namespace {

// Holds the preference writes of one frame, to commit them together when it ends.
class FrameWrites {
 public:
  FrameWrites() { Preferences::HoldWrites(true); }
  ~FrameWrites() { Preferences::HoldWrites(false); }
  FrameWrites(const FrameWrites&) = delete;
  FrameWrites& operator=(const FrameWrites&) = delete;
};

}  // namespace

void Runtime::Frame(double realSeconds) {
  const FrameWrites writes;
  clock_.Advance(realSeconds);
  scene_->Frame();
  if (!pending_) return;
  if (pending_->next < pending_->steps->size()) RunStep(*pending_);
  if (pending_->next >= pending_->steps->size()) {
    pending_->load->done_ = true;
    // Taken out of pending_ before the switch, so a load requested by an OnDestroy or Start during
    // it gets a pending_ of its own.
    std::unique_ptr<PendingLoad> finished = std::move(pending_);
    Activate(std::move(finished->scene));
    // The new scene's components start at once, so that what is drawn next is the
    // scene after its Start (the finished menu), never its raw build.
    scene_->StartComponents();
  }
}

void Runtime::Advance(double seconds, double frameSeconds) {
  // The slack absorbs rounding: 60 frames of 1/60 may sum to just under 1, which would cost a 61st
  // frame.
  const double end = clock_.RealTime() + seconds - 1e-9;
  while (clock_.RealTime() < end && !quitRequested_) Frame(frameSeconds);
}

void Runtime::RegisterScene(const std::string& name, std::vector<BuildStep> steps) {
  catalogue_[name] = std::move(steps);
}

bool Runtime::HasScene(const std::string& name) const {
  return catalogue_.count(name) > 0;
}

std::shared_ptr<const SceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
  auto it = catalogue_.find(name);
  if (it == catalogue_.end()) {
    Log::Write("There is no scene named " + name);
    return nullptr;
  }
  // Replaces a load still under way. steps points into the catalogue, whose std::map keeps the
  // vector in place while other names are registered.
  pending_ = std::make_unique<PendingLoad>(
      PendingLoad{std::make_shared<SceneLoad>(), std::make_unique<Scene>(*this), &it->second});
  if (it->second.empty()) pending_->load->progress_ = 1;
  return pending_->load;
}

bool Runtime::LoadScene(const std::string& name) {
  if (!LoadSceneAsync(name)) return false;
  while (pending_->next < pending_->steps->size()) RunStep(*pending_);
  pending_->load->done_ = true;
  std::unique_ptr<PendingLoad> finished = std::move(pending_);
  Activate(std::move(finished->scene));
  return true;
}

void Runtime::RunStep(PendingLoad& pending) {
  Scene::CurrentScope scope(*pending.scene);
  // next moves on before the step runs, so a step that throws is counted and not repeated.
  const BuildStep& step = (*pending.steps)[pending.next++];
  try {
    step(*pending.scene);
  } catch (const std::exception& e) {
    Log::Write(std::string("A scene build step failed: ") + e.what());
  }
  pending.load->progress_ =
      static_cast<float>(pending.next) / static_cast<float>(pending.steps->size());
}

void Runtime::Activate(std::unique_ptr<Scene> scene) {
  std::unique_ptr<Scene> old = std::move(scene_);
  scene_ = std::move(scene);
  Scene::SetActive(scene_.get());
  // The new scene is already active here; the old one makes itself current again while it is torn
  // down.
  old.reset();
}

}  // namespace platform
