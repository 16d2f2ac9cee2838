#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/runtime.h"
#include "sim/wave_row.h"

namespace combat {
class CharacterData;
}

namespace sim {

// Watches a running game after every frame and writes down its waves as WaveRows. A
// wave opens when an enemy of a new wave appears while none is being fought, and closes
// when that enemy dies or the hero does. Enemies that appear during a wave (a boss's
// minions) count toward it; one that appears after its wave closed, at the same wave
// on the same life (a minion called as the boss fell), opens nothing. Damage is counted
// by a CombatTally on the hero and on every enemy.
class WaveRecorder {
 public:
  // `casts` are the player's casts of the run so far, by spell name.
  void AfterFrame(platform::Runtime& runtime, const std::map<std::string, int>& casts);
  // Takes in what the player changed after the frame (a potion drunk, a bag sold), so
  // that the next frame's loot is told apart from it.
  void Settle();

  const std::vector<WaveRow>& Rows() const { return rows_; }
  int Deaths() const { return life_ - 1; }
  // The highest wave whose enemy was killed; 0 before the first kill.
  int HighestCleared() const { return highestCleared_; }

 private:
  struct OpenWave {
    platform::Handle<combat::CharacterData> enemy;
    WaveRow row;
    double openedAt = 0;
    std::optional<double> inPositionAt;
    std::map<std::string, int> castsAtOpen;
  };

  void Watch(combat::CharacterData& enemy, double now, const std::map<std::string, int>& casts);
  // Ends the open wave (or, without one, a death between waves) as of now.
  void Close(double now, const std::map<std::string, int>& casts, bool heroDied);
  // What the frame's loot added to the tables since the last look.
  void NoteDrops(WaveRow* row);

  std::optional<OpenWave> open_;
  std::set<int> watched_;
  bool heroWatched_ = false;
  bool heroAlive_ = false;
  int life_ = 1;
  int highestCleared_ = 0;
  // The wave and life of the last row written.
  int closedWave_ = 0;
  int closedLife_ = 0;
  double damageTaken_ = 0;
  double damageDealt_ = 0;
  int lastItemId_ = 0;
  int lastSpellId_ = 0;
  float lastPotions_ = 0;
  std::vector<WaveRow> rows_;
};

// The enemy's effective hit points against the hero's auto-attack (see WaveRow).
double EffectiveHitPoints(const combat::CharacterData& enemy, const combat::CharacterData& hero);

}  // namespace sim
