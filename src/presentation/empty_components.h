// Components the scenes carry as markers for the interface's layout; they have
// no fields and no behaviour of their own.
#pragma once

#include "engine/behaviour.h"

class BallingSideSelecter : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "BallingSideSelecter";
};

class uGUITools : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "uGUITools";
};
