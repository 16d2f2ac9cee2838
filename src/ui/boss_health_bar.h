#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"

namespace ui {

// The large hit-point bar across the top of the screen while a boss fights: shown on
// every tenth wave while its boss (the first of the enemy roster) lives, with the boss's
// name on it; hidden otherwise.
class BossHealthBar : public platform::Component {
 public:
  // The object holding the bar's pieces; shown and hidden as a whole.
  platform::Handle<platform::GameObject> root;
  platform::Handle<platform::ProgressBar> bar;
  platform::Handle<platform::Label> name;

  void Update() override;
};

}  // namespace ui
