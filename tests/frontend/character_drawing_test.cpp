/*
 * Checks that characters appear on the canvas in their own colours, at their own place and in the
 * pose their animator gives, and that look data is read or refused correctly. The drawing tests
 * add objects carrying a JSON look and an Animator, draw the scene, then count shades of a palette
 * colour or find the rows that differ from the sky. The CharacterLook tests need no canvas: they
 * pass JSON straight to ReadCharacterLook and inspect the result or the problem text.
 */
#include <string>

#include "content/character_looks.h"
#include "frontend/canvas_fixture.h"
#include "frontend/character_look.h"
#include "platform/animation/animator.h"
#include "platform/log.h"

namespace frontend {
namespace {

// Whether a pixel is `color` lit or shaded: the same hue at 0.6 … 1.35 of its brightness.
bool IsShadeOf(Rgb p, Rgb color) {
  // Projects p onto `color`: k is the brightness factor, and what remains after subtracting k *
  // color is the difference in hue. For color (100, 50, 0), pixel (80, 40, 0) gives k = 10000 /
  // 12500 = 0.8 with no remainder and passes; (80, 40, 20) has the same k but is 20 off in blue
  // and fails.
  const double dot = p.r * color.r + p.g * color.g + p.b * color.b;
  const double norm = color.r * color.r + color.g * color.g + color.b * color.b;
  const double k = dot / norm;
  if (k < 0.6 || k > 1.35) return false;
  const double dr = p.r - k * color.r, dg = p.g - k * color.g, db = p.b - k * color.b;
  return dr * dr + dg * dg + db * db < 10 * 10;
}

Rgb PaletteColor(const nlohmann::json& look, const char* key) {
  // Drops the leading '#' and reads the rest as hex: "#3366cc" becomes 51, 102, 204. The look is
  // const, so the key must exist; operator[] cannot add it.
  const std::string hex = look["palette"][key].get<std::string>().substr(1);
  const int value = std::stoi(hex, nullptr, 16);
  return {value >> 16, (value >> 8) & 0xff, value & 0xff};
}

// Characters in a scene without a camera (40 pixels per unit, the origin in the middle).
class CharacterDrawingTest : public CanvasTest {
 protected:
  platform::GameObject& AddCharacter(const std::string& name, platform::Vec3 at,
                                     nlohmann::json look) {
    platform::GameObject& object = runtime.scene().CreateObject(name);
    object.SetPosition(at);
    object.look = std::move(look);
    object.AddComponent<platform::Animator>().ReadFields(content::CharacterAnimatorFields());
    return object;
  }
  // The canvas area around a character standing at world x, with its centre at y 0.
  static SDL_Rect Around(float x, float height) {
    // Half the side is 0.75 of the height, against the 0.5 the figure itself needs. A height of 2
    // at x -4 gives half = 60 and a square from (420, 300) to (540, 420).
    const int half = static_cast<int>(height * 40 * 0.75f);
    return {640 + static_cast<int>(x * 40) - half, 360 - half, 2 * half, 2 * half};
  }
  int CountShades(SDL_Rect area, Rgb color) const {
    return Count(area, [color](Rgb p) { return IsShadeOf(p, color); });
  }
  // The rows where the column band of `area` holds anything but sky.
  std::pair<int, int> DrawnRows(SDL_Rect area) const {
    // Only the x range of `area` counts: the whole canvas height is scanned, and both rows stay -1
    // if there is nothing but sky.
    int top = -1, bottom = -1;
    for (int y = 0; y < kCanvasHeight; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) {
        if (!Near(Pixel(x, y), SkyAt(y), 6)) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
      }
    }
    return {top, bottom};
  }
};

TEST_F(CharacterDrawingTest, TheHeroAndAnEnemyShowTheirOwnDifferentColours) {
  ASSERT_TRUE(canvas.ready());
  const nlohmann::json hero = content::HeroLook();
  const nlohmann::json goblin = content::EnemyLook("Goblin");
  AddCharacter("Hero", {-4, 0, 0}, hero);
  AddCharacter("Goblin", {4, 0, 0}, goblin);
  Draw();
  const Rgb tunic = PaletteColor(hero, "primary");
  const Rgb skin = PaletteColor(goblin, "skin");
  // If the two colours passed for shades of each other, the zero counts below would prove nothing.
  ASSERT_FALSE(IsShadeOf(tunic, skin));
  const SDL_Rect heroArea = Around(-4, 2);
  const SDL_Rect goblinArea = Around(4, 1.5f);
  EXPECT_GT(CountShades(heroArea, tunic), 150);
  EXPECT_GT(CountShades(goblinArea, skin), 100);
  EXPECT_EQ(CountShades(heroArea, skin), 0);
  EXPECT_EQ(CountShades(goblinArea, tunic), 0);
}

// The object's position is the character's centre: the figure spans its height around it.
TEST_F(CharacterDrawingTest, ACharacterStandsWithItsCentreAtTheObjectPosition) {
  AddCharacter("Hero", {0, 0, 0}, content::HeroLook());
  Draw();
  const auto [top, bottom] = DrawnRows({620, 0, 40, kCanvasHeight});
  // 2 units at 40 pixels each: from row 320 to row 400, give or take the hair and outline.
  EXPECT_NEAR(top, 320, 6);
  EXPECT_NEAR(bottom, 400, 3);
}

TEST_F(CharacterDrawingTest, TheAnimatorPosesTheCharacterItIsOn) {
  platform::GameObject& hero = AddCharacter("Hero", {0, 0, 0}, content::HeroLook());
  Draw();
  const auto standing = DrawnRows({560, 0, 160, kCanvasHeight});
  hero.GetComponent<platform::Animator>()->SetBool("DieBack", true);
  // Long enough for the fall to end. Canvas rows grow downwards, so a lying figure has a larger
  // top row while its bottom row stays at the ground.
  runtime.Advance(2.0);
  Draw();
  const auto lying = DrawnRows({560, 0, 160, kCanvasHeight});
  EXPECT_GT(lying.first, standing.first + 40);
  EXPECT_NEAR(lying.second, standing.second, 4);
}

TEST_F(CharacterDrawingTest, BadCharacterLooksAreReportedOnceAndOthersStillDrawn) {
  nlohmann::json broken = content::HeroLook();
  broken["rig"] = "octopus";
  AddCharacter("Broken", {-4, 0, 0}, broken);
  AddCharacter("Hero", {4, 0, 0}, content::HeroLook());
  platform::Log::BeginCapture();
  // Drawn twice on purpose: the bad look is met in both frames but may add just one line to the
  // log.
  Draw();
  Draw();
  const auto lines = platform::Log::EndCapture();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Broken"), std::string::npos);
  EXPECT_NE(lines[0].find("octopus"), std::string::npos);
  EXPECT_EQ(DrawnRows(Around(-4, 2)).first, -1);
  EXPECT_GT(CountShades(Around(4, 2), PaletteColor(content::HeroLook(), "primary")), 150);
}

TEST(CharacterLook, ReadsTheGameLooksAndRejectsBadValues) {
  std::string problem;
  const std::optional<CharacterLook> hero = ReadCharacterLook(content::HeroLook(), problem);
  ASSERT_TRUE(hero) << problem;
  EXPECT_EQ(hero->facing, 1);
  EXPECT_EQ(hero->weapon, Weapon::kSword);
  for (const char* kind : {"Goblin", "Skeleton", "Bandit", "Wolf", "Slime", "Stone Golem",
                           "Flame Warden", "Runed Sentinel", "Goblin Warchief", "Bone Tyrant",
                           "Ember Colossus", "Goblin Runt", "Bone Thrall"}) {
    const std::optional<CharacterLook> enemy = ReadCharacterLook(content::EnemyLook(kind), problem);
    ASSERT_TRUE(enemy) << kind << ": " << problem;
    EXPECT_EQ(enemy->facing, -1) << kind;
    EXPECT_NE(enemy->palette.primary, hero->palette.primary) << kind;
  }
  // One value to spoil in a good look, and a fragment the problem text must contain, so that the
  // message points at the culprit.
  struct Case {
    const char* key;
    nlohmann::json value;
    const char* problem;
  };
  const Case cases[] = {{"height", -2, "height"},
                        {"height", "tall", "height"},
                        {"rig", 3, "rig"},
                        {"weapon", "spoon", "spoon"},
                        {"palette", {{"skin", "#12"}}, "skin"},
                        {"facing", 0, "facing"},
                        {"features", {1, 2}, "features"},
                        {"equipment", {{"cape", 3}}, "equipment"},
                        {"layer", 1.5, "layer"}};
  for (const Case& c : cases) {
    // A fresh copy for each case, so exactly one entry is wrong at a time.
    nlohmann::json look = content::HeroLook();
    look[c.key] = c.value;
    EXPECT_FALSE(ReadCharacterLook(look, problem)) << c.key;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
  EXPECT_FALSE(ReadCharacterLook({{"shape", "box"}}, problem));
}

TEST(CharacterLook, AnUnknownEnemyIsLoggedAndStillGetsAFighter) {
  platform::Log::BeginCapture();
  const nlohmann::json look = content::EnemyLook("Dragon");
  // Asked while the capture is still running; EndCapture comes after.
  EXPECT_TRUE(platform::Log::Contains("Dragon"));
  platform::Log::EndCapture();
  std::string problem;
  EXPECT_TRUE(ReadCharacterLook(look, problem)) << problem;
}

}  // namespace
}  // namespace frontend
