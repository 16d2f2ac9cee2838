#include "lives/life_logic.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "combat/character_data.h"
#include "game/device_util.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace lives {
namespace {

combat::CharacterData* Hero() {
  return game::Locator::GetPlayerCharacterData();
}

std::int64_t Now() {
  return game::DeviceUtil::GetEpochTimeInSeconds();
}

// The key of the last grant: the hero's save slot, or the first slot without a hero.
std::string LastGrantKey() {
  const combat::CharacterData* hero = Hero();
  const std::string slot = hero != nullptr ? hero->GetSaveSlot() : "SaveSlot_1";
  return slot + LifeLogic::LAST_TIME_LIFE_ADDED;
}

}  // namespace

void LifeLogic::Awake() {
  RegisterOperation("LiveTimeTick", [this] { LiveTimeTick(); });
}

void LifeLogic::Start() {
  InvokeRepeating("LiveTimeTick", 1, 1);
}

void LifeLogic::LiveTimeTick() {
  timeLeftStringRepresentation = getStringRepresentationFromSeconds();
  const std::int64_t last = GetLastTimeLifeWasAdded();
  if (last < 0 || last > Now()) {
    platform::Log::Write("The time of the last life (" + std::to_string(last) +
                         ") cannot be right, so no lives are given and it starts again now.");
    SetLastTimeLifeWasAdded(Now());
    return;
  }
  // A period below one second (bad scene data) counts as one, so the division holds.
  const std::int64_t period = std::max(timeForNewLife, 1);
  if (last != 0 && Now() < last + period) return;
  combat::CharacterData* hero = Hero();
  if (hero == nullptr) return;  // nobody to give a life to; the next tick looks again
  // No grant was ever stored (a fresh install, or a store that lost the key): the pool
  // fills and the period starts now. The periods since 1970 count no lives.
  const std::int64_t due =
      last == 0 ? std::max(kMaxLives - hero->lives, 0) : (Now() - last) / period;
  const int count = static_cast<int>(std::min<std::int64_t>(due, kMaxLives));
  platform::Log::Write("User will be given " + std::to_string(due) + " lives.");
  GiveLife(count);
  platform::Log::Write("Enough time has passed, extra life is given! User now has " +
                       std::to_string(hero->lives) + " lives");
}

std::string LifeLogic::getStringRepresentationFromSeconds() const {
  // A life that is already due (it is granted on this tick) reads 00:00.
  const std::int64_t left =
      std::max<std::int64_t>(GetLastTimeLifeWasAdded() + std::int64_t{timeForNewLife} - Now(), 0);
  // Minutes and seconds below an hour; from one hour up the hours lead, so a wait of
  // nine hours never reads as one of minutes.
  const int hours = static_cast<int>(std::min<std::int64_t>(left / 3600, 999999));
  const int minutes = static_cast<int>(left / 60 % 60);
  const int seconds = static_cast<int>(left % 60);
  char text[24];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, seconds);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  }
  return text;
}

bool LifeLogic::TakeLife() {
  combat::CharacterData* hero = Hero();
  if (hero == nullptr) {
    platform::Log::Write("There is no hero to take a life from.");
    return false;
  }
  if (hero->lives <= 0) {
    platform::Log::Write("User has no lives left.");
    return false;
  }
  hero->lives -= 1;
  hero->Save(true);
  platform::Log::Write("Life used, only has " + std::to_string(hero->lives) + " left");
  return true;
}

void LifeLogic::GiveLife(int livesToGive) {
  combat::CharacterData* hero = Hero();
  if (hero == nullptr) {
    platform::Log::Write("There is no hero to give a life to.");
    return;
  }
  platform::Log::Write("Time to give life to user, user had this many lives : " +
                       std::to_string(hero->lives));
  if (hero->lives <= kMaxLives - 1) {
    hero->lives = std::min(hero->lives + livesToGive, kMaxLives);
    platform::Log::Write("User now has this many lives: " + std::to_string(hero->lives));
    hero->Save(true);
  }
  const std::int64_t now = Now();
  SetLastTimeLifeWasAdded(now);
  platform::Log::Write("We save the last time user got life to: " + std::to_string(now));
}

void LifeLogic::SetLastTimeLifeWasAdded(std::int64_t currTime) {
  platform::Preferences::SetLong(LastGrantKey(), currTime);
}

std::int64_t LifeLogic::GetLastTimeLifeWasAdded() const {
  const std::string key = LastGrantKey();
  if (!platform::Preferences::HasKey(key)) return 0;
  return platform::Preferences::GetLong(key, -1);
}

}  // namespace lives
