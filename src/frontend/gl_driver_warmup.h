#pragma once

#include <thread>

namespace frontend {

// Loads the GL libraries an accelerated renderer is about to load (the GL dispatch
// library, Mesa's GLX library and its driver, when they are there), on a thread of its
// own, so that their dynamic loading and relocation — tens of milliseconds for a Mesa
// driver — overlaps the window's opening instead of adding to it. They stay loaded, and
// the renderer finds them so. Destroying the warm-up waits for it.
class GlDriverWarmup {
 public:
  GlDriverWarmup();
  ~GlDriverWarmup();
  GlDriverWarmup(const GlDriverWarmup&) = delete;
  GlDriverWarmup& operator=(const GlDriverWarmup&) = delete;

 private:
  std::thread worker_;
};

}  // namespace frontend
