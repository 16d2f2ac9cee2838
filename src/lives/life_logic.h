#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"

namespace lives {

// The hero's pool of lives, on the object tagged "GameLogic". A continue spends a life;
// a life comes back for every whole period of wall-clock time since the last grant,
// counted in epoch seconds so that time passes while the game is closed, up to
// kMaxLives. The count is the hero's CharacterData::lives; the time of the last grant is
// kept in the preference store under the hero's save slot + LAST_TIME_LIFE_ADDED, in
// 64 bits so that it holds past 2038.
class LifeLogic : public platform::Component {
 public:
  static constexpr int kMaxLives = 10;
  static constexpr const char* LAST_TIME_LIFE_ADDED = "_last_time_life_added";

  // Seconds of wall-clock time per life; a scene setting.
  int timeForNewLife = 36000;
  // "MM:SS" to the next life, refreshed every second.
  std::string timeLeftStringRepresentation;

  void Awake() override;
  // The repeating "LiveTimeTick": first after 1 s, then every second of game time.
  void Start() override;

  // Refreshes the countdown and grants the lives that are due. Without a stored grant
  // (a fresh install) the pool fills to kMaxLives and the period starts. A stored time no
  // grant can have written (after now, negative, not an integer) grants nothing and is
  // reset to now.
  void LiveTimeTick();
  // The minutes and seconds to the next life as "{0:D2}:{1:D2}"; hours are not shown.
  std::string getStringRepresentationFromSeconds() const;
  // Spends a life (saved at once); false when none is left.
  bool TakeLife();
  // Adds lives while the pool holds 9 or fewer, never above kMaxLives (saved at once),
  // and in every case restarts the period now.
  void GiveLife(int livesToGive);
  void SetLastTimeLifeWasAdded(std::int64_t currTime);
  // The epoch second of the last grant; 0 when none was ever stored, -1 when what is
  // stored is not an integer.
  std::int64_t GetLastTimeLifeWasAdded() const;
};

}  // namespace lives
