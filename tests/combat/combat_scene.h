#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/character_data.h"
#include "combat/combat_events.h"
#include "game/game.h"
#include "platform/runtime.h"
#include "ui/buff_ui.h"

namespace combat {

// One reported combat event, as a listener on the character heard it.
struct HeardEvent {
  std::string who;
  std::string kind;  // "word", "amount", "died" or "levelup"
  std::string word;
  float amount = 0;
  int type = 0;
  bool crit = false;
};

// Stands in for the floating text, health bar and death pose: writes down what it hears.
class EventRecorder : public platform::Component, public CombatEvents {
 public:
  EventRecorder(std::vector<HeardEvent>& heard, std::string who)
      : heard_(&heard), who_(std::move(who)) {}
  void OnCombatWord(const std::string& word) override {
    heard_->push_back({who_, "word", word, 0, 0, false});
  }
  void OnCombatAmount(float amount, int damageType, bool crit) override {
    heard_->push_back({who_, "amount", "", amount, damageType, crit});
  }
  void OnDied() override { heard_->push_back({who_, "died", "", 0, 0, false}); }
  void OnLevelUp() override { heard_->push_back({who_, "levelup", "", 0, 0, false}); }

 private:
  std::vector<HeardEvent>* heard_;
  std::string who_;
};

// A scene with a Game, a hero carrying a buff bar, and enemies on demand. Base block
// chances are set to -1 so that no hit is blocked by chance (a block chance of 0 still
// blocks one hit in a hundred).
class CombatScene : public testing::Test {
 protected:
  CombatScene() {
    platform::GameObject& logic = scene().CreateObject("GameLogic", "GameLogic");
    game = &logic.AddComponent<game::Game>();
    // Only the controller's fields and callbacks take part here, not its scene start.
    game->enabled = false;
    heroObject = &scene().CreateObject("Hero", "Player");
    hero = &heroObject->AddComponent<CharacterData>();
    hero->hero = true;
    hero->baseBlockChance = -1;
    heroBar = &heroObject->AddComponent<ui::BuffUI>();
    heroObject->AddComponent<EventRecorder>(heard, "hero");
  }

  platform::Scene& scene() { return runtime.scene(); }

  // An enemy object; it initialises (takes the wave level) on the next frame.
  CharacterData& AddEnemy(const std::string& name = "Enemy") {
    platform::GameObject& object = scene().CreateObject(name, "Enemy");
    auto& data = object.AddComponent<CharacterData>();
    data.baseBlockChance = -1;
    object.AddComponent<ui::BuffUI>();
    object.AddComponent<EventRecorder>(heard, name);
    return data;
  }

  // Runs one frame without letting game time pass: every new character starts.
  void StartAll() { runtime.Frame(0); }

  std::vector<std::string> Kinds(const std::string& who) const {
    std::vector<std::string> kinds;
    for (const HeardEvent& e : heard) {
      if (e.who == who) kinds.push_back(e.kind);
    }
    return kinds;
  }

  platform::Runtime runtime;
  game::Game* game = nullptr;
  platform::GameObject* heroObject = nullptr;
  CharacterData* hero = nullptr;
  ui::BuffUI* heroBar = nullptr;
  std::vector<HeardEvent> heard;
};

}  // namespace combat
