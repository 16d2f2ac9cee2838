/*
 * Tests two developer helpers driven by keys: an overlay on F3 that lists the item table, and a
 * picture request on P. Key presses go through the runtime's input and take effect in its frames.
 * The item table and the picture requests are shared by the whole process, so the fixture clears
 * them to keep tests apart.
 */
#include <filesystem>
#include <memory>

#include "items/ui_item_database.h"
#include "platform/files.h"
#include "platform/picture_requests.h"
#include "ui/debug_script.h"
#include "ui/hud_scene.h"
#include "ui/photo_maker.h"

namespace ui {
namespace {

using platform::GameObject;
using platform::Key;
using platform::Label;

class DeveloperAids : public HudScene {
 protected:
  DeveloperAids() { platform::PictureRequests::Clear(); }
  ~DeveloperAids() override {
    platform::PictureRequests::Clear();
    items::UIItemDatabase::Instance().DeleteAll();
  }

  // The second frame lets the release be processed, so that pressing the same key again counts as
  // a new press.
  void Press(Key key) {
    runtime.input().KeyPressed(key);
    runtime.Frame(1.0 / 60);
    runtime.input().KeyReleased(key);
    runtime.Frame(1.0 / 60);
  }
};

TEST_F(DeveloperAids, TheOverlayTogglesOnF3AndListsWornItemsFirst) {
  GameObject& overlay = scene().CreateObject("Overlay");
  Label& label = scene().CreateObject("Text", "Untagged", &overlay).AddComponent<Label>();
  overlay.AddComponent<DebugScript>().debugText = &overlay;
  overlay.SetActive(false);
  // The toggle sits on the GameLogic object because the overlay itself starts inactive and has to
  // be woken from outside.
  game->gameObject().AddComponent<DeveloperOverlay>().overlay = &overlay;
  items::UIItemDatabase& table = items::UIItemDatabase::Instance();
  table.DeleteAll();
  for (auto [name, position] : {std::pair{"Sword", 3}, std::pair{"Helmet", -1},
                                std::pair{"Ring", 0}, std::pair{"Boots", -1}}) {
    auto item = std::make_shared<items::UIItemInfo>();
    item->Name = name;
    item->Position = position;
    // Four items are set with id 0 and the overlay lists all four, so this id adds a record and
    // replaces none.
    table.Set(0, item);
  }
  StartAll();
  EXPECT_EQ(label.text, "");

  Press(Key::kF3);
  EXPECT_TRUE(overlay.activeSelf());
  // Position -1 marks a worn item. Within each group the table order stays, so Sword [3] comes
  // before Ring [0].
  EXPECT_EQ(label.text, "Helmet [-1]\nBoots [-1]\nSword [3]\nRing [0]\n");
  Press(Key::kF3);
  EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(DeveloperAids, POnlyAsksForAPictureWhenAShareComponentIsThere) {
  auto& maker = game->gameObject().AddComponent<PhotoMaker>();
  StartAll();
  Press(Key::kP);
  EXPECT_FALSE(platform::PictureRequests::Take()) << "no PhotoShare: nothing happens";

  auto& share = game->gameObject().AddComponent<PhotoShare>();
  Label& message = AddWidget<Label>("Message");
  share.message = &message;
  Press(Key::kP);
  std::optional<platform::PictureRequests::Request> request = platform::PictureRequests::Take();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->file.parent_path(), platform::DataDirectory::Get() / "pictures");
  EXPECT_TRUE(std::filesystem::is_directory(request->file.parent_path()));
  EXPECT_EQ(request->file.extension(), ".png");
  // The test answers the request itself in place of a real capture; the callback's flag picks the
  // success or the failure message.
  request->done(true);
  EXPECT_EQ(message.text, "Picture saved to " + request->file.string());
  runtime.Advance(PhotoShare::kMessageSeconds + 0.1);
  EXPECT_EQ(message.text, "") << "the message goes after a few seconds";

  maker.MakePhoto();
  platform::PictureRequests::Take()->done(false);
  EXPECT_EQ(message.text, "Could not save the picture");
}

}  // namespace
}  // namespace ui
