#pragma once

#include <fluidsynth.h>

namespace platform {

// FluidSynth, loaded when a track is first rendered rather than with the program: a game
// whose music is already in its cache never maps the synthesiser and the two dozen
// libraries it brings (sound files, codecs, sound servers), which saves memory and start
// time. The functions the score renderer calls, or null (logged once) when the library
// cannot be loaded. Thread-safe.
struct FluidLibrary {
  decltype(&new_fluid_settings) newSettings;
  decltype(&delete_fluid_settings) deleteSettings;
  decltype(&fluid_settings_setnum) setNumber;
  decltype(&fluid_settings_setint) setInteger;
  decltype(&new_fluid_synth) newSynth;
  decltype(&delete_fluid_synth) deleteSynth;
  decltype(&fluid_set_log_function) setLogFunction;
  decltype(&fluid_synth_sfload) loadSoundFont;
  decltype(&fluid_synth_program_change) programChange;
  decltype(&fluid_synth_cc) controlChange;
  decltype(&fluid_synth_noteon) noteOn;
  decltype(&fluid_synth_noteoff) noteOff;
  decltype(&fluid_synth_write_float) writeFloat;

  static const FluidLibrary* Get();
};

}  // namespace platform
