#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/buff.h"
#include "platform/component.h"

namespace ui {

// The buff bar of a character, and the clock that ends buffs: every buff shown here
// ends after its duration in game seconds (standing still while the game is paused) and
// is then taken out of the hero's buff list, whichever character this bar belongs to,
// and the hero's stats are recomputed. The entries are the bar's model; the frontend
// draws one icon with its countdown per entry, in order.
class BuffUI : public platform::Component {
 public:
  // One shown buff.
  struct BuffGridHolder {
    BuffGridHolder(std::shared_ptr<combat::Buff> shown, double now);

    std::shared_ptr<combat::Buff> buff;
    // Game time when the entry was made.
    double timeStarted;
    // What the entry shows: the remaining whole seconds and the buff's icon.
    std::string durationText;
    std::string buffIcon;

    bool Expired(double now) const;
    void UpdateDuration(double now);
    void UpdateBuffIcon() { buffIcon = buff->image; }
    // Takes the buff out of the hero's list (it does not recompute the hero).
    void RemoveFromCharacter() const;
  };

  std::vector<BuffGridHolder> holders;

  // Shows the buff from the current game time on.
  void AddBuffToUI(std::shared_ptr<combat::Buff> buff);
  // Ends the last entry of the same buff type (the type decides, not the record).
  void RemoveBuffFromUI(const combat::Buff& buff);
  // Clears the bar; the buffs themselves are left alone.
  void RemoveAllFromUI();
  // Ends the entry at that index: buff out of the hero's list, entry gone, hero
  // recomputed.
  void RemoveBuff(int idToRemove);

  // Refreshes the countdowns and ends at most one expired entry per frame, the last one.
  void Update() override;
};

}  // namespace ui
