#pragma once

#include "app/options.h"

namespace app {

// Tells the platform where the playfield comes from: the content server's bundle
// directory (--bundle-url, else the local server's default) and the copy installed with
// the game, found next to the program (a build tree) or in the data folder of an
// installed package (<prefix>/share/wavebound beside <prefix>/bin).
void SetUpBundles(const Options& options);

}  // namespace app
