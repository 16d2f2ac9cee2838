#include "content/scenes.h"

#include "combat/combat_components.h"
#include "content/playfield.h"
#include "game/asset_bundle_reference_handler.h"
#include "game/asset_holder.h"
#include "game/game.h"
#include "game/loading_script.h"
#include "platform/template.h"
#include "platform/widgets/progress_bar.h"

namespace content {
namespace {

using platform::Scene;

void RegisterComponents() {
  combat::RegisterCombatComponents();
  platform::ComponentRegistry::Register<game::AssetHolder>("AssetHolder");
  platform::ComponentRegistry::Register<game::AssetBundleReferenceHandler>(
      "AssetBundleReferenceHandler");
}

void BuildLoadingScreen(Scene& scene) {
  platform::GameObject& barObject = scene.CreateObject("ProgressBar");
  auto& bar = barObject.AddComponent<platform::ProgressBar>();
  bar.rect = {340, 500, 600, 28};
  platform::GameObject& loader = scene.CreateObject("Loading");
  auto& script = loader.AddComponent<game::LoadingScript>();
  script.progressbar = &bar;
  script.sceneToLoad = kGameScene;
}

void BuildGameLogic(Scene& scene) {
  scene.CreateObject("GameLogic", "GameLogic").AddComponent<game::Game>();
}

void BuildHero(Scene& scene) {
  platform::GameObject& hero = scene.CreateObject("Hero", "Player");
  hero.SetPosition({-16.38f, -1.23f, 0});
  hero.look = {{"shape", "box"}, {"size", {1.0, 2.0}}, {"color", {0.2, 0.45, 0.9}}};
  scene.CreateObject("GroundCheck", "Untagged", &hero).SetLocalPosition({0, -1.0f, 0});
}

void BuildPlayfield(Scene& scene) {
  scene.Instantiate(PlayfieldTemplate(), {0, 0, 0});
}

}  // namespace

void RegisterScenes(platform::Runtime& runtime) {
  RegisterComponents();
  runtime.RegisterScene(kLoadingScene, {BuildLoadingScreen});
  runtime.RegisterScene(kGameScene, {BuildGameLogic, BuildHero, BuildPlayfield});
}

}  // namespace content
