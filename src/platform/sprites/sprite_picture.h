#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/color.h"

namespace platform {

// One picture of the sprite library. The art is made by code: the frontend draws the
// picture from this recipe, in the place its rig layer (or icon) gives it.
struct SpritePicture {
  // The body part a part picture dresses ("Torso", "ArmL", "Shin", …); the entry's name
  // for a single picture.
  std::string name;
  // The recipe: what kind of thing is drawn ("sword", "kite", "plate", …).
  std::string shape;
  Color main;
  Color second;
  Color trim;
  // Size against the recipe's usual size.
  float size = 1;
};

// Pictures are shared, never copied: the library, the rig and the icons hold the same one.
using Picture = std::shared_ptr<const SpritePicture>;

// Reads {"name", "shape", "main", "second", "trim" (colours as RRGGBB or RRGGBBAA),
// "size"}; missing keys keep the defaults. Null (with the reason in *problem) for a
// value that is not an object or a colour that does not parse.
Picture ReadPicture(const nlohmann::json& json, std::string* problem);

// The pictures of `parts` whose names are among `names`, in the order of `parts`.
std::vector<Picture> PartsNamed(const std::vector<Picture>& parts,
                                std::initializer_list<std::string_view> names);

}  // namespace platform
