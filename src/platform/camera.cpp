/*
 * Pans a camera between named views in step with the Animator on its object, and maps world points
 * to canvas pixels. Awake finds or adds that Animator and must run before Update, which polls its
 * state each frame. A changed state or start time opens a new pan from the current position, and a
 * state with no view closes it.
 */
#include "platform/camera.h"

#include "platform/animation/animator.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/template.h"

namespace platform {
namespace {

// Starts and ends with zero slope: 0.25 gives 0.156, 0.5 gives 0.5.
float EaseInOut(float t) {
  return t * t * (3 - 2 * t);
}

// A trigger that is already mapped is left alone, and so is an existing state of that name.
void AddPan(Animator& animator, const std::string& trigger, const std::string& view) {
  if (animator.triggerStates.contains(trigger)) return;
  animator.triggerStates[trigger] = trigger;
  animator.states.try_emplace(trigger, AnimatorState{Camera::kPanSeconds, view});
}

}  // namespace

Camera* Camera::Main(const Scene& scene) {
  for (const GameObject* object : scene.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* camera = dynamic_cast<Camera*>(component.get());
      if (camera != nullptr && camera->enabled) return camera;
    }
  }
  return nullptr;
}

void Camera::Awake() {
  animator_ = gameObject().GetComponent<Animator>();
  if (animator_ == nullptr) {
    animator_ = &gameObject().AddComponent<Animator>();
    animator_->defaultState = "Menu";
  }
  AddPan(*animator_, "GoToFight", "Fight");
  AddPan(*animator_, "GoToMenu", "Menu");
}

void Camera::Update() {
  const std::string& state = animator_->CurrentState();
  const AnimatorState* timed = animator_->FindState(state);
  auto view = timed != nullptr ? views.find(timed->returnTo) : views.end();
  if (view == views.end()) {
    // A pan that ran its full time (rather than being cut short by another state)
    // ends exactly on its view.
    auto last = views.find(panView_);
    // A pan from 10.0 to 11.5 snaps to its view if the next state starts at 11.5, but not at 11.0;
    // the small margin absorbs rounding.
    if (panning_ && last != views.end() && animator_->StateStartTime() + 1e-6 >= panEnds_) {
      gameObject().SetPosition(last->second);
    }
    panning_ = false;
    return;
  }
  // The start time tells a re-entered state from one still running.
  if (!panning_ || panState_ != state || panStarted_ != animator_->StateStartTime()) {
    panning_ = true;
    panState_ = state;
    panStarted_ = animator_->StateStartTime();
    panEnds_ = panStarted_ + timed->duration;
    panView_ = timed->returnTo;
    panFrom_ = gameObject().Position();
  }
  const float t = EaseInOut(animator_->NormalizedTime());
  gameObject().SetPosition(panFrom_ + (view->second - panFrom_) * t);
}

void Camera::ReadFields(const nlohmann::json& fields) {
  ReadField(fields, "orthographicSize", orthographicSize);
  ReadEntries(fields, "views", [this](const std::string& name, const nlohmann::json& value) {
    Vec3 position;
    if (ReadVec3(value, position)) {
      views[name] = position;
    } else {
      Log::Write("Camera view " + name + " must be [x, y] or [x, y, z]; it was skipped.");
    }
  });
}

Vec2 WorldToCanvas(const Camera& camera, Vec3 world) {
  const float size =
      camera.orthographicSize > 0 ? camera.orthographicSize : Camera::kDefaultOrthographicSize;
  // At size 5.4 this is 720 / 10.8, about 66.7 pixels per unit, so an offset of (3, 1.5) lands at
  // (840, 260).
  const float pixelsPerUnit = kCanvasHeight / (2 * size);
  const Vec3 offset = world - camera.gameObject().Position();
  return {kCanvasWidth / 2 + offset.x * pixelsPerUnit,
          kCanvasHeight / 2 - offset.y * pixelsPerUnit};
}

}  // namespace platform
