// The menu of the "MainMenu" scene. Its class-wide fields are the match
// settings: the menu writes them, the match reads them, and they outlive every
// scene load. The menu puts them back to their start values each time it starts.
// The operations are defined by subject:
//   main_menu.cpp             start, mode, side, sound, quit and store links
//   main_menu_overs.cpp       overs and difficulty choices
//   main_menu_toss.cpp        the toss
//   main_menu_load.cpp        the load of the match scene and its progress bar
//   main_menu_fields.cpp      the scene configuration
#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
class Text;
class Image;
class AudioSource;
struct AsyncOperation;
}  // namespace engine

class MainMenu : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "MainMenu";
  static void Fields(engine::FieldSet<MainMenu>& f);
  static void Methods(engine::MethodSet<MainMenu>& m);

  // Practice (mode 0): no innings, no score, no end of game.
  static inline bool practiceMode = false;
  // true: the player bats and the computer bowls; false: the player bowls.
  static inline bool battingValueToCheck = false;
  // A two-innings match (mode 5).
  static inline bool CompleteMatch = false;
  static inline int modeValueToCheck = 0;
  // Overs per innings; the practice choice leaves it as it was.
  static inline int oversValueToCheck = 0;
  // 0 easy, 1 medium, 2 hard.
  static inline int difficultyValueToCheck = 0;
  // Runs the side batting second must reach.
  static inline int TargetScore = 0;
  static inline bool isTargetSet = false;
  // The result has been computed and shown; it is produced once.
  static inline bool GameOverResultShow = false;

  // The settings as the menu start leaves them.
  static void ResetMatchSettings() {
    GameOverResultShow = false;
    isTargetSet = false;
    practiceMode = false;
    battingValueToCheck = false;
    CompleteMatch = false;
    TargetScore = 0;
    oversValueToCheck = 0;
    difficultyValueToCheck = 0;
    modeValueToCheck = 0;
  }

  // ---- Panels and dialogs ----
  engine::GameObject* TossMenu = nullptr;
  engine::GameObject* CountryselectionMenu = nullptr;
  engine::GameObject* WinTossDialog = nullptr;
  engine::GameObject* LossTossDialog = nullptr;
  // Shown after a won toss: the choice to bat or bowl.
  engine::GameObject* WinToss = nullptr;
  engine::GameObject* LoadingScreen = nullptr;
  // Start panels of the chase (mode 3) and the defence (mode 4).
  engine::GameObject* battingMenu = nullptr;
  engine::GameObject* BallingMenu = nullptr;

  // Easy, medium and hard indicators of the main, batting and bowling panels.
  std::vector<engine::GameObject*> DifficultyModes;
  std::vector<engine::GameObject*> BattingMenuDifficultyMode;
  std::vector<engine::GameObject*> BallingMenuDifficultyMode;

  engine::Text* OversText = nullptr;
  engine::Text* battingMenuOversText = nullptr;
  engine::Text* BallingMenuOverText = nullptr;

  // The level the arrows show: 0 easy, 1 medium, 2 hard.
  int DifficultyLevel = 0;
  // Index into the overs list of the chosen mode, 0 to 5.
  int oversInMatchValue = 0;
  int TossVal = 0;
  // Seconds a toss result stays on screen.
  float TossDurationTime = 2;
  // The mixer with the "Volume" parameter is the audio service's own, so the
  // menu holds no reference to it.
  engine::AudioSource* ButtonClick = nullptr;
  // Filled while the match scene is on its way: the wait first, then the load.
  engine::Image* LoadingProgressBar = nullptr;

  // ---- Start, modes, side, sound, quit, store links ----
  void Start();
  void GameModes(int ModeVal);
  void SelectionModePlay();
  void SetCompleteMatch();
  void SetVolume(float Volume);
  void Play();
  void buttonPlaySound();
  void QuitGame();
  void exitnobtn();
  void extbtn();
  void moreaps();
  void rateus();

  // ---- Overs and difficulty ----
  void OversToShow();
  void NextOverValue();
  void PreviousOverValue();
  void NextDificultyValue();
  void PreviousDificultyValue();
  void ShowDifficultyLevel();

  // ---- Toss ----
  void TossWinLose();

  // ---- Load of the match scene ----
  void ChooseBatting();
  void ChooseBalling();
  void Update();
  bool loadStarted() const { return static_cast<bool>(loadSequence_); }

 private:
  engine::Coroutine TossLost();
  engine::Coroutine TossWon();
  void StartMatchLoad();
  engine::Coroutine LoadMatchScene();

  engine::CoroutineHandle loadSequence_;
  double loadStartedAt_ = 0;
  std::shared_ptr<engine::AsyncOperation> loadOperation_;
};
