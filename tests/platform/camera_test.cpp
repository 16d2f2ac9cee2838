/*
 * Tests a camera whose pans are driven by animator states: a trigger starts a pan, and the camera
 * then eases from its present position to a named view as game time advances. Outside a pan
 * nothing moves it, so placing it by hand holds. The remaining tests cover which camera counts as
 * the main one, the mapping from world to canvas, and loading views and pan states from a
 * template.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/template.h"

namespace platform {
namespace {

const Vec3 kMenu{0, 0, -10};
const Vec3 kFight{12, 2, -10};

class CameraTest : public testing::Test {
 protected:
  void SetUp() override {
    camera.views = {{"Menu", kMenu}, {"Fight", kFight}};
    // The views only name places; the camera has to be put at its starting one.
    camera.gameObject().SetPosition(kMenu);
  }

  Vec3 position() const { return camera.gameObject().Position(); }

  Runtime runtime;
  Scene& scene = runtime.scene();
  Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
};

TEST_F(CameraTest, GoToFightPansEasedToTheFightViewAndGoToMenuPansBack) {
  runtime.Advance(1.0);
  EXPECT_EQ(position(), kMenu);

  camera.animator().SetTrigger("GoToFight");
  runtime.Advance(0.25);
  // Eased in: after a sixth of the time it has covered well under a sixth of the way.
  EXPECT_GT(position().x, 0);
  // A pan takes 1.5 s. At an even speed 0.25 s would cover 12 / 6 = 2 units; easing keeps it below
  // 1.2.
  EXPECT_LT(position().x, kFight.x / 6 * 0.6f);
  // 0.75 s in all, half the pan, where the easing is back at the midpoint: x near 6 and y near 1.
  runtime.Advance(0.5);
  EXPECT_NEAR(position().x, kFight.x / 2, 0.5f);
  EXPECT_NEAR(position().y, kFight.y / 2, 0.1f);

  runtime.Advance(0.8);
  // Exact equality: the pan ends on the view itself, without a rounding remainder.
  EXPECT_EQ(position(), kFight);
  runtime.Advance(1.0);
  EXPECT_EQ(position(), kFight);

  camera.animator().SetTrigger("GoToMenu");
  runtime.Advance(1.6);
  EXPECT_EQ(position(), kMenu);
}

TEST_F(CameraTest, PanStartsFromWhereTheCameraIsWhenInterrupted) {
  camera.animator().SetTrigger("GoToFight");
  runtime.Advance(0.75);
  const float halfway = position().x;
  camera.animator().SetTrigger("GoToMenu");
  // One frame is enough to show a jump, had the pan back begun at the fight view instead of here.
  runtime.Advance(1.0 / 60);
  EXPECT_NEAR(position().x, halfway, 0.1f);
  runtime.Advance(1.6);
  EXPECT_EQ(position(), kMenu);
}

TEST_F(CameraTest, OutsideAPanTheCameraStaysWherePlaced) {
  camera.animator().SetTrigger("GoToFight");
  runtime.Advance(2.0);
  camera.gameObject().SetPosition({-16, 0, -10});
  runtime.Advance(1.0);
  EXPECT_EQ(position(), (Vec3{-16, 0, -10}));

  // A pan cut short by a state that is not a pan stops where it was.
  camera.animator().SetTrigger("GoToMenu");
  runtime.Advance(0.75);
  const Vec3 cut = position();
  // Menu is also the name of a view, yet playing that state does not take the camera there.
  camera.animator().Play("Menu");
  runtime.Advance(1.0);
  EXPECT_EQ(position(), cut);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObject) {
  Camera& second = scene.CreateObject("Second").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene), &camera);
  camera.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(scene), &second);
  // An inactive object and a disabled component each rule a camera out, which leaves none.
  second.enabled = false;
  EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST_F(CameraTest, WorldToCanvasCentresTheCameraAndFitsTwiceTheSizeInTheHeight) {
  camera.gameObject().SetPosition({2, 1, -10});
  EXPECT_EQ(WorldToCanvas(camera, {2, 1, 0}), (Vec2{640, 360}));
  // The canvas is 1280 by 720 with y pointing down. Twice 5.4 units fill the height, so 5.4 units
  // are 360 pixels, and going up from the centre gives 360 - 360 = 0.
  EXPECT_EQ(WorldToCanvas(camera, {2, 1 + 5.4f, 0}), (Vec2{640, 0}));
  EXPECT_EQ(WorldToCanvas(camera, {2 - 5.4f, 1 - 5.4f, 0}), (Vec2{280, 720}));
  // A size of 0 can't be divided by; the result matches that of 5.4.
  camera.orthographicSize = 0;
  EXPECT_EQ(WorldToCanvas(camera, {2, 1 + 5.4f, 0}), (Vec2{640, 0}));
}

TEST(CameraTemplate, ViewsAndAnimatorDataComeFromTheTemplate) {
  // The template refers to components by these names, so they are registered before it is
  // instantiated.
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<Animator>("Animator");
  std::string error;
  auto source = Template::FromJson(nlohmann::json::parse(R"({
      "name": "Main Camera", "position": [0, 0, -10],
      "components": [
        {"type": "Animator", "fields": {"defaultState": "Menu",
          "states": {"FastPan": {"duration": 0.5, "returnTo": "Fight"}},
          "triggerStates": {"GoToFight": "FastPan"}}},
        {"type": "Camera", "fields": {"orthographicSize": 6,
          "views": {"Menu": [0, 0, -10], "Fight": [4, 0], "Bad": "here"}}}]})"),
                                   &error);
  ASSERT_TRUE(source) << error;
  Runtime runtime;
  Log::BeginCapture();
  GameObject& object = runtime.scene().Instantiate(*source, {0, 0, -10});
  EXPECT_TRUE(Log::Contains("Bad"));
  Log::EndCapture();
  Camera& camera = *object.GetComponent<Camera>();
  EXPECT_EQ(camera.orthographicSize, 6);

  camera.animator().SetTrigger("GoToFight");
  runtime.Advance(0.6);
  // The view has two numbers, so z becomes 0 instead of keeping the camera's -10. The target is
  // the view named by the state's returnTo.
  EXPECT_EQ(object.Position(), (Vec3{4, 0, 0}));
  // The data maps only GoToFight; GoToMenu keeps its built-in pan.
  camera.animator().SetTrigger("GoToMenu");
  runtime.Advance(1.6);
  EXPECT_EQ(object.Position(), (Vec3{0, 0, -10}));
}

}  // namespace
}  // namespace platform
