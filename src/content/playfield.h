#pragma once

#include "platform/template.h"

namespace content {

// The playfield object as data: the enemy and boss roster, the spawn and fight
// positions, the ground. It is the same data the downloaded playfield carries.
platform::Template PlayfieldTemplate();

}  // namespace content
