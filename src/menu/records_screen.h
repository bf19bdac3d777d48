// The Records screen: the record book's summary, and the latest matches a
// page at a time, each opening its scorecard, the strip and then every ball.
// It reads the book when it is opened; nothing else of the menu waits on it.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/registry.h"
#include "menu/menu_keeping.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class RecordsScreen : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "RecordsScreen";
  static void Fields(engine::FieldSet<RecordsScreen>& f);
  static void Methods(engine::MethodSet<RecordsScreen>& m);

  // Reads the book afresh and shows the newest page.
  void Open();
  void OlderPage();
  void NewerPage();
  // The match on this button of the page.
  void OpenMatch(int slot);
  void CloseMatch();
  void ScorecardDown();
  void ScorecardUp();

  engine::Text* SummaryText = nullptr;
  // One button a match of the page, each with its label.
  std::vector<engine::GameObject*> MatchButtons;
  std::vector<engine::Text*> MatchLabels;
  engine::Text* PageText = nullptr;
  engine::GameObject* ScorecardPanel = nullptr;
  engine::Text* ScorecardText = nullptr;
  int ScorecardLinesShown = 16;

  const menu::RecordsPage& page() const { return book_; }
  int firstShown() const { return first_; }

 private:
  void ShowPage();
  void ShowScorecard();

  menu::RecordsPage book_;
  int first_ = 0;
  int match_ = -1;
  int line_ = 0;
};
