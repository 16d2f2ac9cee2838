/*
 * Checks how sprite data is loaded from JSON with bad entries left out, how parts are filtered by
 * name, how a rig is dressed and cleared, and how icons and registered documents are looked up.
 * Pictures are shared pointers, and the rig test compares which object is held instead of its
 * contents. Each test builds its own library, rig or collection, while Log and Resources are
 * reached through static calls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "platform/sprites/icon_collection.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_rig.h"

namespace platform {
namespace {

using nlohmann::json;

// Each call makes a new object, so two parts with the same name are not equal as pointers. A test
// that compares identity must keep the pointer it passed in.
Picture Part(const char* name) {
  return std::make_shared<SpritePicture>(SpritePicture{name, "cloth", {}, {}, {}, 1});
}

TEST(SpriteLibraryTest, LoadsGroupsAndLeavesOutBadEntries) {
  SpriteLibrary library;
  // Has to begin before Load so that its messages are captured, and to stay open until both
  // Contains checks are done.
  Log::BeginCapture();
  library.Load(json::parse(R"({
    "Helmet": [{"name": "Cap", "collection": "Basic",
                "picture": {"shape": "cap", "main": "AA2211", "size": 1.2}},
               {"name": "Broken", "picture": {"main": "nothex"}},
               {"name": "Cap", "collection": "Royal", "picture": {"shape": "crown"}}],
    "Armor": [{"name": "Rags", "parts": [{"name": "Torso"}, {"name": "Leg"}]}],
    "Cape": "not a list"})"));
  EXPECT_TRUE(Log::Contains("entry of Helmet is left out"));
  EXPECT_TRUE(Log::Contains("group Cape is not a list"));
  Log::EndCapture();
  // Three entries were given and "Broken" is dropped for its colour, which leaves two. The
  // repeated name "Cap" is no error, because the collection tells the two apart.
  ASSERT_EQ(library.Group(SpriteLibrary::kHelmet).size(), 2u);
  // Without a collection the first entry of that name is returned, here the "Basic" one.
  const SpriteEntry* cap = library.Find(SpriteLibrary::kHelmet, "Cap");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->picture->shape, "cap");
  EXPECT_FLOAT_EQ(cap->picture->size, 1.2f);
  // The first two hex digits are the red channel: AA is 170, so 170 / 255, about 0.667.
  EXPECT_FLOAT_EQ(cap->picture->main.r, 0xAA / 255.0f);
  EXPECT_EQ(library.Find(SpriteLibrary::kHelmet, "Cap", "Royal")->picture->shape, "crown");
  EXPECT_EQ(library.Find(SpriteLibrary::kHelmet, "Broken"), nullptr);
  EXPECT_EQ(library.Find(SpriteLibrary::kArmor, "Rags")->parts.size(), 2u);
  // A group that could not be loaded and a group that never existed both read as empty, so callers
  // need no separate check.
  EXPECT_TRUE(library.Group(SpriteLibrary::kCape).empty());
  EXPECT_TRUE(library.Group("Nothing").empty());
}

TEST(SpriteLibraryTest, PartFilterKeepsInputOrder) {
  const std::vector<Picture> parts = {Part("Shin"), Part("Torso"), Part("Leg"), Part("Pelvis")};
  // The names only select; their own order does not matter. Torso drops out, and the rest keep the
  // order of `parts`: Shin, Leg, Pelvis.
  const std::vector<Picture> kept = PartsNamed(parts, {"Pelvis", "Leg", "Shin"});
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0]->name, "Shin");
  EXPECT_EQ(kept[1]->name, "Leg");
  EXPECT_EQ(kept[2]->name, "Pelvis");
  EXPECT_TRUE(PartsNamed(parts, {"Finger"}).empty());
}

TEST(SpriteRigTest, PicturesShowAfterInitializeAndResetTakesEverythingOff) {
  Runtime runtime;
  auto& rig = runtime.scene().CreateObject("Hero").AddComponent<SpriteRig>();
  const Picture sword = Part("Sword");
  // The Equip calls reach the layers at once, whereas pictures set through public fields, such as
  // helmetPicture below, show only after Initialize.
  rig.EquipMeleeWeapon(sword, Part("Trail"), false);
  rig.EquipLowerArmour({Part("Leg")});
  EXPECT_EQ(rig.Layers().meleeWeapon, sword);
  EXPECT_EQ(rig.Layers().lowerArmour.size(), 1u);

  rig.helmetPicture = Part("Helm");
  rig.weaponType = RigWeaponType::kMeleeTwoHanded;
  EXPECT_EQ(rig.Layers().helmet, nullptr);
  rig.Initialize();
  EXPECT_EQ(rig.Layers().helmet, rig.helmetPicture);
  EXPECT_EQ(rig.Layers().weaponType, RigWeaponType::kMeleeTwoHanded);

  rig.ResetEquipment();
  EXPECT_EQ(rig.Layers().meleeWeapon, nullptr);
  EXPECT_EQ(rig.Layers().helmet, nullptr);
  EXPECT_TRUE(rig.Layers().lowerArmour.empty());
  // Initialize copies helmetPicture into the layers, so the reset must have emptied that field
  // too. Otherwise this second call would put the helmet back on.
  rig.Initialize();
  EXPECT_EQ(rig.Layers().helmet, nullptr);
}

TEST(IconCollectionTest, KnownPairsGiveTheirIconAndOthersTheDefault) {
  IconCollection icons;
  icons.Add("Cap", "Helmet", {Part("Cap")});
  EXPECT_EQ(icons.GetIcon("Cap", "Helmet")->pictures.size(), 1u);
  EXPECT_EQ(icons.GetIcon("Cap", "Helmet"), icons.GetIcon("Cap", "Helmet"));
  // "Cap" is a known name, but name and type are looked up as a pair, so the wrong type falls back
  // to the default icon.
  EXPECT_EQ(icons.GetIcon("Cap", "Ring"), icons.DefaultIcon());
  EXPECT_EQ(icons.GetIcon("", ""), icons.DefaultIcon());
  EXPECT_EQ(icons.DefaultIcon()->type, IconCollection::kDefaultType);
}

TEST(ResourcesTest, RegisteredDocumentsLoadByPath) {
  Resources::Register("Tests/Doc", json{{"a", 1}});
  EXPECT_EQ(Resources::Load("Tests/Doc")->at("a"), 1);
  EXPECT_FALSE(Resources::Load("Tests/Missing").has_value());
}

}  // namespace
}  // namespace platform
