#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace platform {

// Progress of an asynchronous scene load: 0 … 1; the runtime switches to the new scene
// at the end of the frame in which the last build step ran.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class Runtime;
  float progress_ = 0;
  bool done_ = false;
};

// The runtime: the clock, the active scene, the scene catalogue and asynchronous loads.
// One Frame() is one frame of the game: advance the clock, run the active scene's
// frame (see scene.h for its order), run one build step of a pending scene load, and
// switch scenes when that load is complete; the new scene's components then start at
// once, so no frame shows it before its Start.
class Runtime {
 public:
  using BuildStep = std::function<void(Scene&)>;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  // The keyboard, read on the runtime's frames.
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Scene& scene() { return *scene_; }

  void Frame(double realSeconds);
  // Runs frames of frameSeconds until `seconds` of real time have passed (tests and
  // the headless fast-forward).
  void Advance(double seconds, double frameSeconds = 1.0 / 60.0);

  // Scenes are registered as the list of steps that build them.
  void RegisterScene(const std::string& name, std::vector<BuildStep> steps);
  bool HasScene(const std::string& name) const;
  // Starts building the scene one step per frame; null (logged) for an unknown name.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);
  // Builds the scene at once and makes it the active one.
  bool LoadScene(const std::string& name);

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  struct PendingLoad {
    std::shared_ptr<SceneLoad> load;
    std::unique_ptr<Scene> scene;
    const std::vector<BuildStep>* steps;
    std::size_t next = 0;
  };
  void RunStep(PendingLoad& pending);
  void Activate(std::unique_ptr<Scene> scene);

  Clock clock_;
  Input input_{clock_};
  std::unique_ptr<Scene> scene_;
  std::map<std::string, std::vector<BuildStep>> catalogue_;
  std::unique_ptr<PendingLoad> pending_;
  bool quitRequested_ = false;
};

}  // namespace platform
