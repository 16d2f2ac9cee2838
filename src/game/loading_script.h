#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/widgets/progress_bar.h"

namespace game {

// The loading screen: starts loading sceneToLoad in the background and shows the
// progress on its bar until the runtime switches to the new scene.
class LoadingScript : public platform::Component {
 public:
  platform::Handle<platform::ProgressBar> progressbar;
  std::string sceneToLoad;

  void Start() override;

 private:
  platform::Routine LoadScene(std::string name);
};

}  // namespace game
