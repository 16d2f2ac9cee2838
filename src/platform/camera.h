#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/vec2.h"
#include "platform/vec3.h"

namespace platform {

class Animator;
class Scene;

// The view onto the playfield: an orthographic camera at its object's position, with
// named view positions and an animated pan between them.
//
// The pan is driven by the Animator on the same object (added in Awake when missing): a
// timed animator state whose returnTo names a view is a pan to that view, moving the
// camera from where it stood when the pan began, eased in and out over the state's
// duration of game time. Other states leave the position alone, so code may also place
// the camera directly. Awake adds the two pans the game uses unless the animator data
// already maps them: trigger "GoToFight" pans to the view "Fight" and "GoToMenu" to
// "Menu", each over kPanSeconds. Template fields:
//   {"orthographicSize": 5.4, "views": {"Menu": [x, y, z], "Fight": [x, y, z]}}
class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 5.4f;
  static constexpr float kPanSeconds = 1.5f;

  // Half the height of the view, in world units.
  float orthographicSize = kDefaultOrthographicSize;
  std::map<std::string, Vec3> views;

  // The first camera, in creation order, that is enabled on an active object; or null.
  static Camera* Main(const Scene& scene);

  Animator& animator() const { return *animator_; }

  void Awake() override;
  void Update() override;
  void ReadFields(const nlohmann::json& fields);

 private:
  Animator* animator_ = nullptr;
  bool panning_ = false;
  std::string panState_;
  double panStarted_ = 0;
  double panEnds_ = 0;
  std::string panView_;
  Vec3 panFrom_;
};

// Where a world position appears on the 1280 × 720 canvas (pixels, y down) through the
// camera: the camera's position at the canvas centre, 2 × orthographicSize world units
// over the canvas height. A size that is not positive counts as the default size.
Vec2 WorldToCanvas(const Camera& camera, Vec3 world);

}  // namespace platform
