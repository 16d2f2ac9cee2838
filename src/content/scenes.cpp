/*
 * Registers the component types under string names and hands the runtime two scenes, each as a
 * list of builder functions. The loading scene has one builder, whose script is told to load the
 * game scene. In the game scene the builders share objects by tag: BuildUi looks up GameLogic,
 * MainCamera and Player and wires the widgets into the components found there. The camera, logic
 * and hero builders are therefore listed ahead of it.
 */
#include "content/scenes.h"

#include "audio/audio_components.h"
#include "audio/interface_audio.h"
#include "combat/combat_components.h"
#include "content/boss_ui.h"
#include "content/character_sounds.h"
#include "content/character_templates.h"
#include "content/enemy_roster.h"
#include "content/fight_ui.h"
#include "content/game_menu_ui.h"
#include "content/inventory_ui.h"
#include "content/leaderboard_ui.h"
#include "content/lives_ui.h"
#include "content/playfield.h"
#include "content/playfield_loader.h"
#include "content/sound_library.h"
#include "content/spell_ui.h"
#include "content/town_ui.h"
#include "content/ui_scale_groups.h"
#include "content/widget_builders.h"
#include "content/widget_components.h"
#include "game/asset_bundle_reference_handler.h"
#include "game/asset_holder.h"
#include "game/game.h"
#include "game/loading_script.h"
#include "game/new_game_prompt.h"
#include "online/load_asset_bundle_from_url.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/physics/physics_components.h"
#include "platform/sprites/sprite_rig.h"
#include "platform/template.h"
#include "platform/widgets/progress_bar.h"
#include "ui/boss_health_bar.h"
#include "ui/buff_ui.h"
#include "ui/ui_components.h"
#include "ui/ui_handler.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::Scene;

// The hero's place in the menu view, and the two camera views. The fight view is
// centred on the fight, between the hero and where a boss stands.
constexpr platform::Vec3 kHeroStart{-16.38f, -1.23f, 0};
constexpr platform::Vec3 kMenuView{-12.5f, 1.2f, -10};
// The camera centre lies halfway to the boss's place: -2.0 + 1.9 / 2 gives x = -1.05. Because it
// is derived, moving the hero or the boss stand shifts the view along.
constexpr platform::Vec3 kFightView{kHeroFightX + kBossStand / 2, 1.2f, -10};

// Ties type names to C++ types, so that a template, which names its components by string, can be
// turned into objects. A string here must match the one the templates use.
void RegisterComponents() {
  RegisterSounds();
  combat::RegisterCombatComponents();
  audio::RegisterAudioComponents();
  platform::RegisterPhysicsComponents();
  platform::ComponentRegistry::Register<platform::Animator>("Animator");
  platform::ComponentRegistry::Register<platform::SpriteRig>("SpriteRig");
  platform::ComponentRegistry::Register<ui::BuffUI>("BuffUI");
  ui::RegisterUiComponents();
  RegisterWidgetComponents();
  RegisterSpellContent();
  platform::ComponentRegistry::Register<game::AssetHolder>("AssetHolder");
  platform::ComponentRegistry::Register<game::AssetBundleReferenceHandler>(
      "AssetBundleReferenceHandler");
  platform::ComponentRegistry::Register<online::LoadAssetBundleFromUrl>("LoadAssetBundleFromUrl");
}

// The game's name as the start menu shows it, what is going on, and the bar with its
// percentage.
void BuildLoadingScreen(Scene& scene) {
  AddGameTitle(scene, nullptr);
  AddLabel(scene, nullptr, "Status", {340, 452, 600, 36}, "Loading the town…", 24, kParchment)
      .outlined = true;
  GameObject& barObject = scene.CreateObject("ProgressBar");
  auto& bar = barObject.AddComponent<platform::ProgressBar>();
  bar.rect = {340, 500, 600, 32};
  bar.showPercent = true;
  GameObject& loader = scene.CreateObject("Loading");
  auto& script = loader.AddComponent<game::LoadingScript>();
  script.progressbar = &bar;
  script.sceneToLoad = kGameScene;
}

void BuildCamera(Scene& scene) {
  GameObject& object = scene.CreateObject("Main Camera", "MainCamera");
  object.SetPosition(kMenuView);
  auto& camera = object.AddComponent<platform::Camera>();
  // The Menu view repeats the starting position, so a return to it puts the camera back where the
  // scene began.
  camera.views = {{"Menu", kMenuView}, {"Fight", kFightView}};
}

// Game and UIHandler must both sit on this tagged object: BuildUi finds it by tag and relies on
// the two components being there.
void BuildGameLogic(Scene& scene) {
  GameObject& logic = scene.CreateObject("GameLogic", "GameLogic");
  logic.AddComponent<game::Game>();
  logic.AddComponent<ui::UIHandler>();
  // The music player: a track repeats while the game is paused and its next one waits.
  logic.AddComponent<platform::AudioSource>().loop = true;
  logic.AddComponent<audio::InterfaceAudio>().ReadFields(InterfaceSoundFields());
}

// Without a template for the hero the scene is built with no hero; BuildUi allows for that by
// testing the Player lookup before it links the buff bar.
void BuildHero(Scene& scene) {
  if (const std::optional<platform::Template> hero = CharacterTemplate(HeroSpec())) {
    scene.Instantiate(*hero, kHeroStart);
  }
}

// The floating number over a character: warm white for physical hits, blue for magic,
// yellow for true damage, green for heals, grey for words, red for what the hero takes.
platform::Template CombatTextTemplate() {
  platform::Template text;
  text.name = "CombatText";
  text.components.push_back({"ScrollingCombatText",
                             {{"physicalDamage", "FFE2B8"},
                              {"magicalDamage", "6FB7FF"},
                              {"trueDamage", "FFF06A"},
                              {"baseColor", "D9D7D7"},
                              {"heal", "4CE06A"},
                              {"heroDamage", "FF5A48"}}});
  return text;
}

// A button press that reaches the Game of this scene while it exists.
template <class Operation>
void OnClick(platform::Button* button, game::Game& game, Operation operation) {
  // The callback keeps a handle rather than the reference, which would dangle if the button
  // outlived the Game. A press with the Game gone finds a null pointer and does nothing.
  Handle<game::Game> target(&game);
  button->onClick.Add([target, operation] {
    if (game::Game* g = target.Get()) operation(*g);
  });
}

// Connects widgets to logic in three steps: the Game gets the dialogs and button actions, the
// UIHandler gets its labels and bars, and the remaining UI builders receive the same FightUi. The
// logic object and the camera must exist by the time this runs.
void BuildUi(Scene& scene) {
  const FightUi ui = BuildFightUi(scene);
  GameObject* logic = scene.FindWithTag("GameLogic");
  auto& game = *logic->GetComponent<game::Game>();
  game.retryDialog = ui.retryDialog;
  game.hud = ui.hud;
  game.gameMenu = ui.startMenu;
  GameObject* camera = scene.FindWithTag("MainCamera");
  game.mainCamera = camera->GetComponent<platform::Animator>();
  if (GameObject* hero = scene.FindWithTag("Player")) {
    ui.buffBar->buffs = hero->GetComponent<ui::BuffUI>();
  }
  OnClick(ui.newGameButton, game, [](game::Game& g) { game::PromptNewGame(g); });
  OnClick(ui.continueButton, game, [](game::Game& g) { g.Continue(); });
  OnClick(ui.retryButton, game, [](game::Game& g) { g.Retry(); });
  OnClick(ui.townButton, game, [](game::Game& g) { g.Retry(); });

  auto& handler = *logic->GetComponent<ui::UIHandler>();
  handler.levelNotification = ui.waveLabel;
  handler.playerNotification = ui.levelLabel;
  handler.hpBar = ui.hpBar;
  handler.xpBar = ui.xpBar;
  handler.m_Text = ui.hpText;
  handler.livesInMenu = ui.livesInMenu;
  handler.continueButton = &ui.continueButton->gameObject();
  handler.retryUIWindow = ui.retryDialog;
  handler.startMenuCanvas = ui.startMenu;
  handler.lootText = ui.lootText;
  handler.levelupText = ui.levelUpText;
  handler.scrollingCombatTextTemplate = CombatTextTemplate();
  // The boss bar's component lives on the logic object, while its widgets belong to the fight UI;
  // it reaches them through these three pointers.
  auto& bossBar = logic->AddComponent<ui::BossHealthBar>();
  bossBar.root = ui.bossBar;
  bossBar.bar = ui.bossBarFill;
  bossBar.name = ui.bossName;
  BuildLivesUi(scene, ui);
  BuildSpellUi(scene, ui);
  BuildLeaderboardUi(scene, ui);
}

}  // namespace

// Components are registered first, so their names are known before a scene can instantiate a
// template. In the game scene's list BuildCamera, BuildGameLogic and BuildHero must stay ahead of
// BuildUi, which looks their objects up.
void RegisterScenes(platform::Runtime& runtime) {
  RegisterComponents();
  runtime.RegisterScene(kLoadingScene, {BuildLoadingScreen});
  runtime.RegisterScene(kGameScene, {BuildCamera, BuildGameLogic, BuildHero, BuildPlayfieldLoader,
                                     BuildUi, BuildInventoryUi, BuildGameMenuUi, BuildTownUi,
                                     BuildDeveloperUi, BuildBossUi, BuildUiScaleGroups});
}

}  // namespace content
