#pragma once

#include "platform/component.h"

namespace ui {

// Marks the scene object that carries the tutorial's conversation; it has no behaviour.
class TutorialLogic : public platform::Component {};

}  // namespace ui
