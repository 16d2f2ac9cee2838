/*
 * Commits a spell's rank-up in two steps, store first and save file second, and repeats the
 * table's half at load if the second step never happened. The note in the store links the two
 * functions.
 */
#include "persistence/rank_up_commit.h"

#include <string>

#include "combat/character_data.h"
#include "persistence/database_storage.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace persistence {

using platform::Preferences;

void RankUpSpell(combat::CharacterData& hero, spells::UISpellInfo& spell, double cost) {
  // The rank goes up before the note is built, because the note records the new rank: spell 7
  // going from rank 2 to 3 appends 7,3.
  spell.Rank += 1;
  const std::string pending = WithPendingNumbers(PENDING_RANK_UP, {spell.ID, spell.Rank});
  Preferences::WriteTogether([&hero, cost, &pending] {
    hero.RemoveGold(cost);
    Preferences::SetString(PENDING_RANK_UP, pending);
  });
  DatabaseStorage().Save();
}

bool FinishCutRankUp(const std::vector<std::shared_ptr<spells::UISpellInfo>>& spells) {
  if (!Preferences::HasKey(PENDING_RANK_UP)) return false;
  const std::vector<std::int32_t> pairs = PendingNumbers(PENDING_RANK_UP);
  int raised = 0;
  // A last number without a partner is ignored. With 7,3,7,4 the spell rises to 3 and then 4,
  // which counts as two.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    for (const std::shared_ptr<spells::UISpellInfo>& spell : spells) {
      if (spell->ID != pairs[i] || spell->Rank >= pairs[i + 1]) continue;
      spell->Rank = pairs[i + 1];
      ++raised;
    }
  }
  platform::Log::Write("A rank-up was cut short; " + std::to_string(raised) +
                       " spells it had already been paid for are raised to their new rank.");
  // True even when no spell was raised, since the note itself is still in the store.
  return true;
}

}  // namespace persistence
