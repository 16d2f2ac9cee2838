#pragma once

namespace content {

// Puts every clip of the game into the clip library by name: the synthesised effects
// first, then the music (rendered through FluidSynth and cached between runs). The
// clips carry their lengths at once; their samples come when the frontend's renderer
// gets to them. Called once before scenes build.
void RegisterSounds();

}  // namespace content
