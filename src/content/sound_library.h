#pragma once

namespace content {

// Puts every clip of the game into the clip library by name: the synthesised effects
// (rendered when the frontend's renderer gets to them). Called once before scenes build.
void RegisterSounds();

}  // namespace content
