#pragma once

namespace content {

// The equipment art and the item table asset, made once per process:
//   - the sprite library of the character rig: one-handed weapons and their trails,
//     shields, helmets, armour sets of named part pictures and capes;
//   - the icon collection, an icon per entry and icon type, from the same pictures;
//   - the resource "Databases/ItemDatabase", an empty item table.
void UseItemLibrary();

}  // namespace content
