/*
 * Opens FluidSynth at run time and fills a table of function pointers from it, all or nothing. Get
 * hands out that one table, and the first call to it does the loading.
 */
#include "platform/audio/fluid_library.h"

#include <dlfcn.h>

#include <optional>

#include "platform/log.h"

namespace platform {
namespace {

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// The tests run in order and end at the first failure, so a table with a null function in it never
// gets out.
std::optional<FluidLibrary> Load() {
  void* library = nullptr;
  for (const char* name : {"libfluidsynth.so.3", "libfluidsynth.so"}) {
    // RTLD_NOW resolves the library's functions here, so one that cannot be resolved fails the
    // load rather than a later call.
    library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library != nullptr) break;
  }
  FluidLibrary fluid{};
  if (library == nullptr || !Find(library, "new_fluid_settings", fluid.newSettings) ||
      !Find(library, "delete_fluid_settings", fluid.deleteSettings) ||
      !Find(library, "fluid_settings_setnum", fluid.setNumber) ||
      !Find(library, "fluid_settings_setint", fluid.setInteger) ||
      !Find(library, "new_fluid_synth", fluid.newSynth) ||
      !Find(library, "delete_fluid_synth", fluid.deleteSynth) ||
      !Find(library, "fluid_set_log_function", fluid.setLogFunction) ||
      !Find(library, "fluid_synth_sfload", fluid.loadSoundFont) ||
      !Find(library, "fluid_synth_program_change", fluid.programChange) ||
      !Find(library, "fluid_synth_cc", fluid.controlChange) ||
      !Find(library, "fluid_synth_noteon", fluid.noteOn) ||
      !Find(library, "fluid_synth_noteoff", fluid.noteOff) ||
      !Find(library, "fluid_synth_write_float", fluid.writeFloat)) {
    const char* why = ::dlerror();
    Log::Write(std::string("FluidSynth could not be loaded (") + (why ? why : "missing") +
               "), so the music is not rendered.");
    return std::nullopt;
  }
  // The library stays loaded for the rest of the run.
  return fluid;
}

}  // namespace

const FluidLibrary* FluidLibrary::Get() {
  // A local static is set up once even when threads race for it. A failure is kept too: later
  // calls return null without another try.
  static const std::optional<FluidLibrary> library = Load();
  return library ? &*library : nullptr;
}

}  // namespace platform
