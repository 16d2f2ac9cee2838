/*
 * Finds shared objects by tag and keeps them in file-level weak handles. A getter goes through
 * Cached, which searches only when its slot has no live target, and ComponentOf then picks the
 * wanted component off the tagged object. Getters that build on GetGameLogic or GetPlayer profit
 * from two caches, one for the object and one for the component. Enemies bypass the cache, since
 * their number changes during a fight. Pointers handed out are not owned by the caller, and most
 * can be null.
 */
#include "game/locator.h"

#include "audio/background_audio.h"
#include "audio/character_audio.h"
#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "game/asset_holder.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/tooltip_manager.h"
#include "lives/ad_logic.h"
#include "lives/life_logic.h"
#include "platform/handle.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprites/icon_collection.h"
#include "spells/custom_invoker.h"
#include "spells/spell_logic.h"
#include "ui/buff_ui.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::Scene;

// Without a current scene this gives null, which the getters pass on, so they can be called before
// a scene exists.
GameObject* FindTagged(const char* tag) {
  Scene* scene = Scene::Current();
  return scene != nullptr ? scene->FindWithTag(tag) : nullptr;
}

// A cache slot: refilled by `find` while it is empty or its target is destroyed.
template <class T, class Find>
T* Cached(Handle<T>& slot, Find find) {
  // A search that finds nothing leaves the slot empty, so a lookup made too early is not
  // remembered and the next call searches again. The price is a full search on each call while the
  // object is absent.
  if (!slot) slot = find();
  return slot.Get();
}

template <class T>
T* ComponentOf(GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// These slots last as long as the process, not the scene. They hold weak handles because a plain
// pointer would dangle once its scene is gone.
Handle<GameObject> player;
Handle<GameObject> gameLogic;
Handle<Game> game;
Handle<ui::UIHandler> uIHandler;
Handle<spells::SpellLogic> spellLogic;
Handle<spells::CustomInvoker> invoker;
Handle<ui::SpellTooltipManager> spellTooltip;
Handle<AssetHolder> assetHolder;
Handle<audio::BackgroundAudio> backgroundAudio;
Handle<combat::CharacterAnimation> characterAnimation;
Handle<items::Inventory> inventory;
Handle<items::TooltipManager> tooltipManager;
Handle<lives::LifeLogic> lifeLogic;
Handle<lives::AdLogic> adLogic;
Handle<platform::IconCollection> iconCollection;

}  // namespace

GameObject* Locator::GetGameLogic() {
  return Cached(gameLogic, [] { return FindTagged("GameLogic"); });
}

ui::UIHandler* Locator::GetUIHandler() {
  return Cached(uIHandler, [] { return ComponentOf<ui::UIHandler>(GetGameLogic()); });
}

spells::SpellLogic* Locator::GetSpellLogic() {
  return Cached(spellLogic, [] { return ComponentOf<spells::SpellLogic>(GetGameLogic()); });
}

spells::CustomInvoker* Locator::GetInvoker() {
  return Cached(invoker, [] { return ComponentOf<spells::CustomInvoker>(GetGameLogic()); });
}

ui::SpellTooltipManager* Locator::GetSpellTooltip() {
  return Cached(spellTooltip, [] { return ComponentOf<ui::SpellTooltipManager>(GetGameLogic()); });
}

GameObject* Locator::GetPlayer() {
  return Cached(player, [] { return FindTagged("Player"); });
}

// Only the hero object comes from a cache here; the component is fetched anew each time. The buff,
// movement and audio getters below work the same way.
combat::CharacterData* Locator::GetPlayerCharacterData() {
  return ComponentOf<combat::CharacterData>(GetPlayer());
}

ui::BuffUI* Locator::GetPlayerBuffUI() {
  return ComponentOf<ui::BuffUI>(GetPlayer());
}

combat::CharacterMovement* Locator::GetPlayerCharacterMovement() {
  return ComponentOf<combat::CharacterMovement>(GetPlayer());
}

audio::CharacterAudio* Locator::GetPlayerAudio() {
  return ComponentOf<audio::CharacterAudio>(GetPlayer());
}

combat::CharacterAnimation* Locator::GetPlayerAnimation() {
  return Cached(characterAnimation,
                [] { return ComponentOf<combat::CharacterAnimation>(GetPlayer()); });
}

// Searches the tag directly instead of going through GetGameLogic, as GetInventory does; both name
// the same tag.
Game* Locator::GetGame() {
  return Cached(game, [] { return ComponentOf<Game>(FindTagged("GameLogic")); });
}

AssetHolder* Locator::GetAssetHolder() {
  return Cached(assetHolder, [] { return ComponentOf<AssetHolder>(FindTagged("AssetHolder")); });
}

// Shares its tagged object with GetAssetHolder, so the music is found only while the playfield is
// present.
audio::BackgroundAudio* Locator::GetBackgroundAudio() {
  return Cached(backgroundAudio,
                [] { return ComponentOf<audio::BackgroundAudio>(FindTagged("AssetHolder")); });
}

items::Inventory* Locator::GetInventory() {
  return Cached(inventory, [] { return ComponentOf<items::Inventory>(FindTagged("GameLogic")); });
}

items::TooltipManager* Locator::GetTooltip() {
  return Cached(tooltipManager, [] { return ComponentOf<items::TooltipManager>(GetGameLogic()); });
}

lives::LifeLogic* Locator::GetLifeLogic() {
  return Cached(lifeLogic, [] { return ComponentOf<lives::LifeLogic>(GetGameLogic()); });
}

lives::AdLogic* Locator::GetAdLogic() {
  return Cached(adLogic, [] { return ComponentOf<lives::AdLogic>(GetGameLogic()); });
}

void Locator::SetPositionOfCamera(platform::Vec3 position) {
  GameObject* camera = FindTagged("MainCamera");
  if (camera == nullptr) {
    platform::Log::Write("There is no main camera to move.");
    return;
  }
  camera->SetPosition(position);
}

platform::IconCollection* Locator::GetIconCollection() {
  return Cached(iconCollection, [] { return &platform::IconCollection::Shared(); });
}

// Returns an empty vector without a scene, so callers can loop over it unchecked.
std::vector<GameObject*> Locator::GetEnemies() {
  Scene* scene = Scene::Current();
  return scene != nullptr ? scene->FindAllWithTag("Enemy") : std::vector<GameObject*>{};
}

GameObject* Locator::GetFirstEnemy() {
  std::vector<GameObject*> enemies = GetEnemies();
  return enemies.empty() ? nullptr : enemies.front();
}

// If a boss was created first and two minions followed, this gives the second minion while
// GetFirstEnemy gives the boss. With a single enemy both give the same object.
GameObject* Locator::GetEnemy() {
  std::vector<GameObject*> enemies = GetEnemies();
  return enemies.empty() ? nullptr : enemies.back();
}

// Walks a fresh roster, so the id of a destroyed enemy gives null rather than a stale pointer.
GameObject* Locator::GetEnemyWithId(int id) {
  for (GameObject* enemy : GetEnemies()) {
    if (enemy->InstanceId() == id) return enemy;
  }
  return nullptr;
}

}  // namespace game
