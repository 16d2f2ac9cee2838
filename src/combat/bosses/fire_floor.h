#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/physics/trigger_listener.h"
#include "platform/scene.h"

namespace combat {

// A floor of fire sent across the ground by a FireFloorSpawner: it moves left on game
// time, hits the hero ("Player") at most once when its trigger collider begins to touch
// it, and removes itself `ttl` seconds after its start. The hit is magic damage of
// `damage` times the hero's maximum hit points, from the first enemy of the roster. The
// hero avoids it by jumping so that the floor passes underneath.
class FireFloor : public platform::Component, public platform::TriggerListener {
 public:
  // Units per second of game time, towards negative x.
  float movementSpeed = 5;
  // Seconds of game time from the start to the removal.
  float ttl = 10;
  // Share of the hero's maximum hit points; set by the spawner at creation.
  float damage = 0;
  bool hasDoneDamage = false;

  // Template fields: "movementSpeed", "ttl".
  void ReadFields(const nlohmann::json& fields);

  void Awake() override;
  // The delayed removal.
  void Start() override;
  // A step to the left.
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(const platform::Contact2D& contact) override;

  void HitPlayer();
  void RemoveFloor();
};

// The fire floors of a scene, from their Awake to their destroy, in creation order:
// whoever watches them finds them without searching the scene.
class FireFloors : public platform::SceneExtension {
 public:
  explicit FireFloors(platform::Scene&) {}
  static FireFloors& Of(platform::Scene& scene) { return scene.Extension<FireFloors>(); }
  const std::vector<FireFloor*>& all() const { return floors_; }

 private:
  friend class FireFloor;
  std::vector<FireFloor*> floors_;
};

}  // namespace combat
