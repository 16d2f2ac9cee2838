#pragma once

#include "platform/template.h"

namespace content {

// The playfield object as data: the enemy and boss roster, the spawn and fight
// positions, the ground. This is the source of the playfield bundle (wavebound-bundle
// writes it); the game itself receives it only through the bundle.
platform::Template PlayfieldTemplate();

}  // namespace content
