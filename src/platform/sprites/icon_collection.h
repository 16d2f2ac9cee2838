#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/sprites/sprite_picture.h"

namespace platform {

// An item icon: drawn by the frontend from the same picture recipes as the rig, laid
// out by its icon type ("Weapon", "Shield", "Helmet", "Armor", "Cape", "Gloves",
// "Boots", "Ring"). The default icon has the type "Default" and no pictures.
struct Icon {
  std::string id;
  std::string type;
  std::vector<Picture> pictures;
};
using IconRef = std::shared_ptr<const Icon>;

// The icons of the inventory widgets, by item id and icon type. A Lifetime so that the
// service locator can cache it like the scene's components.
class IconCollection : public Lifetime {
 public:
  static constexpr const char* kDefaultType = "Default";

  static IconCollection& Shared();

  void Add(std::string id, std::string type, std::vector<Picture> pictures);
  void Clear() { icons_.clear(); }
  bool Empty() const { return icons_.empty(); }
  // The icon for the pair, or the default icon when there is none.
  IconRef GetIcon(std::string_view id, std::string_view type) const;
  const IconRef& DefaultIcon() const { return default_; }

 private:
  std::map<std::pair<std::string, std::string>, IconRef, std::less<>> icons_;
  IconRef default_ = std::make_shared<Icon>(Icon{"", kDefaultType, {}});
};

}  // namespace platform
