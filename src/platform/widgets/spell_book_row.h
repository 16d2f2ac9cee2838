#pragma once

#include <memory>

#include "platform/widgets/spell_record.h"
#include "platform/widgets/widget.h"

namespace platform {

// One row of the spell book: a panel whose children show a record. The labels are the
// children named "Name", "Rank" and "Description" (each a Label on that child or below
// it), and the slot is the first spell slot below the row.
class SpellBookRow : public Widget {
 public:
  // Writes the record's name, "Rank N" and description into the labels and assigns the
  // record to the row's slot. Parts the row does not have are skipped.
  void SetSpellInfo(const std::shared_ptr<SpellRecord>& record);
};

}  // namespace platform
