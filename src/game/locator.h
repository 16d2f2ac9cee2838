#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/vec3.h"

namespace audio {
class BackgroundAudio;
class CharacterAudio;
}  // namespace audio
namespace combat {
class CharacterAnimation;
class CharacterData;
class CharacterMovement;
}  // namespace combat
namespace lives {
class AdLogic;
class LifeLogic;
}  // namespace lives
namespace items {
class Inventory;
class TooltipManager;
}  // namespace items
namespace platform {
class IconCollection;
}  // namespace platform
namespace spells {
class CustomInvoker;
class SpellLogic;
}  // namespace spells
namespace ui {
class BuffUI;
class SpellTooltipManager;
class UIHandler;
}  // namespace ui

namespace game {

class AssetHolder;
class Game;

// How components find each other: by tag on first use, cached as weak handles that are
// looked up again once their object has been destroyed (so a reloaded scene is found
// again). The objects tagged "Enemy" are the enemy roster, searched on every call in
// creation order.
class Locator {
 public:
  static Game* GetGame();
  static platform::GameObject* GetGameLogic();
  static ui::UIHandler* GetUIHandler();
  static spells::SpellLogic* GetSpellLogic();
  static spells::CustomInvoker* GetInvoker();
  static ui::SpellTooltipManager* GetSpellTooltip();
  static platform::GameObject* GetPlayer();
  // Components of the hero, looked up on every call; null without a hero.
  static combat::CharacterData* GetPlayerCharacterData();
  static ui::BuffUI* GetPlayerBuffUI();
  static combat::CharacterMovement* GetPlayerCharacterMovement();
  static audio::CharacterAudio* GetPlayerAudio();
  // The hero's animation, cached like the objects above.
  static combat::CharacterAnimation* GetPlayerAnimation();
  static AssetHolder* GetAssetHolder();
  // The music, on the playfield object; cached.
  static audio::BackgroundAudio* GetBackgroundAudio();
  // Components of the object tagged "GameLogic", cached.
  static items::Inventory* GetInventory();
  static items::TooltipManager* GetTooltip();
  static lives::LifeLogic* GetLifeLogic();
  static lives::AdLogic* GetAdLogic();
  // The shared icon collection of the inventory widgets, cached.
  static platform::IconCollection* GetIconCollection();

  static std::vector<platform::GameObject*> GetEnemies();
  // First of the roster, or null.
  static platform::GameObject* GetFirstEnemy();
  // Last of the roster, or null.
  static platform::GameObject* GetEnemy();
  static platform::GameObject* GetEnemyWithId(int id);
  // Moves the object tagged "MainCamera"; logged and left alone without one.
  static void SetPositionOfCamera(platform::Vec3 position);
};

}  // namespace game
