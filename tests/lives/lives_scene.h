#pragma once

#include <cstdint>
#include <string>

#include "content/lives_ui.h"
#include "game/fight_scene.h"
#include "game/locator.h"
#include "lives/ad_logic.h"
#include "lives/life_logic.h"
#include "platform/ads/ad_service.h"
#include "platform/widgets/label.h"
#include "platform/widgets/window.h"

namespace lives {

// The real fight scene on a virtual wall clock pinned at kNow, a life granted just now
// (so none comes back during a test unless it says so), and a fresh ad service.
class LivesScene : public testing_support::FightScene {
 protected:
  static constexpr std::int64_t kNow = 1'700'000'000;
  static constexpr int kHour = 3600;

  // The game identifier the scene is built with; ads are off without one.
  std::string adGameId;

  void SetUp() override {
    platform::AdService::Shared().Reset();
    content::SetAdGameId(adGameId);
    FightScene::SetUp();
    runtime.clock().SetEpochSeconds(kNow);
    GrantedAgo(0);
  }
  void TearDown() override {
    FightScene::TearDown();
    platform::AdService::Shared().Reset();
    content::SetAdGameId("");
  }

  LifeLogic& Lives() { return *Logic().GetComponent<LifeLogic>(); }
  AdLogic& Ads() { return *Logic().GetComponent<AdLogic>(); }
  platform::GameObject& Logic() { return *game::Locator::GetGameLogic(); }
  // An object of the scene by name, shown or not.
  platform::GameObject& Object(const std::string& name) {
    for (platform::GameObject* object : runtime.scene().Objects()) {
      if (object->name() == name) return *object;
    }
    ADD_FAILURE() << "no object named " << name;
    return *runtime.scene().Objects().front();
  }
  template <class T>
  T& Widget(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }
  // The hero falls in the first wave of a new game; the retry dialog is open.
  void DieInAFight() {
    Game().NewGame();
    Advance(3.1);
    Hero().TakeDamage(1e6f, false, 1, 0, game::Locator::GetEnemy());
    Advance(0.1);
  }
  const std::string& RetryText() { return Widget<platform::Label>("RetryText").text; }
  bool Shown(const char* name) { return Object(name).activeSelf(); }
  std::int64_t Now() const { return runtime.clock().EpochSeconds(); }
  // The last grant `secondsAgo` before the wall clock's now.
  void GrantedAgo(std::int64_t secondsAgo) { Lives().SetLastTimeLifeWasAdded(Now() - secondsAgo); }
};

// The same scene built with a game identifier, so ads are on.
class LivesSceneWithAds : public LivesScene {
 protected:
  LivesSceneWithAds() { adGameId = "1234567"; }
};

}  // namespace lives
