#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace combat {

// Shows the visual of the hero's magic shield while the hero has one: every frame the
// `shield` object is shown when the hero has a BUFF_MAGIC_SHIELD buff and hidden when
// not, with a log line at each change.
class ShieldEffect : public platform::Component {
 public:
  // The shield visual.
  platform::Handle<platform::GameObject> shield;

  // Template field "shield": the name of a child of the component's object.
  void ReadFields(const nlohmann::json& fields);

  void Update() override;

 private:
  std::string shieldName_;
};

}  // namespace combat
