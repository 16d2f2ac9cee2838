/*
 * Keeps shared icons by id and type, and answers a lookup that has no match with the default icon.
 */
#include "platform/sprites/icon_collection.h"

namespace platform {

IconCollection& IconCollection::Shared() {
  static IconCollection collection;
  return collection;
}

void IconCollection::Add(std::string id, std::string type, std::vector<Picture> pictures) {
  auto key = std::make_pair(id, type);
  // Adding a pair again puts a new icon in its place; holders of the old IconRef keep theirs.
  icons_[std::move(key)] =
      std::make_shared<Icon>(Icon{std::move(id), std::move(type), std::move(pictures)});
}

IconRef IconCollection::GetIcon(std::string_view id, std::string_view type) const {
  auto it = icons_.find(std::make_pair(std::string(id), std::string(type)));
  return it != icons_.end() ? it->second : default_;
}

}  // namespace platform
