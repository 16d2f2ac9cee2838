#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/label.h"

namespace ui {

// Saves a picture of the screen as a PNG in the "pictures" folder of the data
// directory and says where in its label, for a few real seconds.
class PhotoShare : public platform::Component {
 public:
  static constexpr double kMessageSeconds = 4;

  platform::Handle<platform::Label> message;

  void Update() override;
  // Asks for a picture of the next frame drawn.
  void Share();

 private:
  void Say(const std::string& text);
  double shownAt_ = -1;
};

// On P, asks the PhotoShare on the same object to share a picture; without one,
// nothing happens.
class PhotoMaker : public platform::Component {
 public:
  void Update() override;
  void MakePhoto();
};

}  // namespace ui
