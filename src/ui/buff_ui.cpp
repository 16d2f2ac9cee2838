/*
 * Ages the timed buff entries against the game clock and ends them. Update either rewrites an
 * entry's countdown or picks it for removal, and RemoveBuffFromUI picks one by type; both then go
 * through RemoveBuff. That method needs the entry still in holders to reach its buff, so it takes
 * the buff from the hero first, erases second and recomputes the hero last.
 */
#include "ui/buff_ui.h"

#include <cmath>
#include <utility>

#include "combat/character_data.h"
#include "game/locator.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace ui {
namespace {

// Clock values accumulate frame deltas; a buff of exactly N seconds must not outlive
// its frame by a rounding error.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

BuffUI::BuffGridHolder::BuffGridHolder(std::shared_ptr<combat::Buff> shown, double now)
    : buff(std::move(shown)), timeStarted(now) {
  UpdateDuration(now);
  UpdateBuffIcon();
}

bool BuffUI::BuffGridHolder::Expired(double now) const {
  // With timeStarted 10 and duration 5, a clock of 14.9999999 already counts as expired, since
  // adding 1e-6 takes it past 15.
  return now + kTimeEpsilon >= timeStarted + buff->duration;
}

void BuffUI::BuffGridHolder::UpdateDuration(double now) {
  const double remaining = timeStarted + buff->duration - now;
  // Nearest whole second, halves to the even neighbour.
  durationText = std::to_string(static_cast<long long>(std::nearbyint(remaining)));
}

void BuffUI::BuffGridHolder::RemoveFromCharacter() const {
  if (combat::CharacterData* player = game::Locator::GetPlayerCharacterData()) {
    player->RemoveBuff(buff);
  }
}

void BuffUI::AddBuffToUI(std::shared_ptr<combat::Buff> buff) {
  // The entries dereference their buff without a check, so a null one must not get into holders.
  if (!buff) return;
  holders.emplace_back(std::move(buff), clock().GameTime());
}

void BuffUI::RemoveBuffFromUI(const combat::Buff& buff) {
  platform::Log::Write("RemoveBuffFromUI called with buff : " + std::to_string(buff.buffType));
  // Searched from the back, so of several entries with one type the newest ends and the older ones
  // keep running.
  for (int i = static_cast<int>(holders.size()) - 1; i >= 0; --i) {
    if (holders[i].buff->buffType == buff.buffType) {
      RemoveBuff(i);
      return;
    }
  }
}

void BuffUI::RemoveAllFromUI() {
  holders.clear();
}

void BuffUI::RemoveBuff(int idToRemove) {
  if (idToRemove < 0 || idToRemove >= static_cast<int>(holders.size())) {
    platform::Log::Write("The buff bar has no entry " + std::to_string(idToRemove) + " to remove");
    return;
  }
  holders[idToRemove].RemoveFromCharacter();
  holders.erase(holders.begin() + idToRemove);
  if (combat::CharacterData* player = game::Locator::GetPlayerCharacterData()) {
    player->UpdateData();
  }
}

void BuffUI::Update() {
  if (holders.empty()) return;
  const double now = clock().GameTime();
  int expired = -1;
  // A later expired index overwrites an earlier one: with 0 and 2 expired, 2 ends in this frame
  // and 0 in the next.
  for (int i = 0; i < static_cast<int>(holders.size()); ++i) {
    if (holders[i].Expired(now)) {
      platform::Log::Write("Found buff to remove with id : " + std::to_string(i));
      expired = i;
    } else {
      holders[i].UpdateDuration(now);
    }
  }
  if (expired < 0) return;
  platform::Log::Write("A buff of type " + std::to_string(holders[expired].buff->buffType) +
                       " ran out");
  RemoveBuff(expired);
}

}  // namespace ui
