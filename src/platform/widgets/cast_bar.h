#pragma once

#include <memory>

#include "platform/widgets/spell_record.h"
#include "platform/widgets/widget.h"

namespace platform {

// The bar that shows a cast with a cast time filling up, with the record's name, until
// its end on the game clock (it stands still while the time scale is 0).
class CastBar : public Widget {
 public:
  bool IsCasting() const;
  // Starts showing the cast of `record` that lasts `duration` seconds and ends at game
  // time `endTime`.
  void StartCasting(std::shared_ptr<SpellRecord> record, float duration, double endTime);

  const SpellRecord* casting() const { return record_.get(); }
  // 0 at the start of the cast, 1 at its end.
  float Progress() const;

 private:
  std::shared_ptr<SpellRecord> record_;
  float duration_ = 0;
  double end_ = 0;
};

}  // namespace platform
