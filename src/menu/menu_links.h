// Small components of the menu's buttons: links to the store and the way back
// to the first scene.
#pragma once

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {
class Button;
}

// On a button: a press shows the store's page of more games.
class MoreGames : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "MoreGames";
  static void Fields(engine::FieldSet<MoreGames>& f);
  void Start();

 private:
  engine::Button* MoreAppsButton = nullptr;
};

// On a button: a press opens the store's rating page.
class RateUS : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "RateUS";
  static void Fields(engine::FieldSet<RateUS>& f);
  void Start();

 private:
  engine::Button* RateUSButton = nullptr;
};

class MiniGameIndex : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "MiniGameIndex";
  static void Methods(engine::MethodSet<MiniGameIndex>& m) {
    m("LoadScene", &MiniGameIndex::LoadScene);
  }
  // The scene of build index 0, the menu.
  void LoadScene();
};
