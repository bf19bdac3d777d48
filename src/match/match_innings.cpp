// The target, the end of an innings, the innings break of a complete match and
// the start of its second innings.
#include <string>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/innings_modes.h"
#include "match/innings_rules.h"
#include "match/scoreboard_text.h"
#include "menu/main_menu.h"

namespace {

int Draw(innings::IntRange r) {
  return engine::random().Range(r.low, r.high);
}

std::string TargetLine() {
  return scoreboard::TargetText(MainMenu::TargetScore);
}

}  // namespace

void GameManager::targetSetAtStart() {
  const int overCount = MainMenu::oversValueToCheck;
  if (innings::GeneratesTarget(MainMenu::modeValueToCheck)) {
    MainMenu::isTargetSet = true;
    const innings::ScoreFormula& formula =
        innings::TargetFormula(MainMenu::battingValueToCheck, MainMenu::difficultyValueToCheck);
    MainMenu::TargetScore =
        innings::DrawScore(formula, MaxTargetScore, overCount, engine::random());
    SetText(TargetScoreDisplay, TargetLine());
    // The innings the target stands for, as the result panel shows it.
    TeamFirstCountryGameOverScore = MainMenu::TargetScore - 1;
    TeamFirstOversPlayedGameOver = overCount;
    TeamFirstWicketGameOverTaken = Draw(innings::FirstTeamWickets(overCount));
  } else if (MainMenu::isTargetSet) {
    SetText(TargetScoreDisplay, TargetLine());
  } else {
    SetText(TargetScoreDisplay,
            MainMenu::battingValueToCheck ? "you are Playing First" : "Opponent is Playing First");
  }
}

void GameManager::CopyFirstTeamFigures() {
  TeamFirstCountryGameOverScore = runs;
  TeamFirstOversPlayedGameOver = overs;
  TeamFirstWicketGameOverTaken = Wickets;
}

void GameManager::targetToSet() {
  const int mode = MainMenu::modeValueToCheck;
  const int overCount = MainMenu::oversValueToCheck;
  if (innings::SimulatesReply(mode)) {
    MainMenu::isTargetSet = true;
    CopyFirstTeamFigures();
    MainMenu::TargetScore = runs + 1;
    scoreMadeByPlayerAI =
        innings::DrawScore(innings::ReplyFormula(MainMenu::difficultyValueToCheck), MaxTargetScore,
                           overCount, engine::random());
    SecondTeamCountryGameOverScore = scoreMadeByPlayerAI;
    SecondTeamOversPlayedGameOver = overCount;
    SecondTeamWicketGameOverTaken = Draw(innings::kReplyWickets);
    StartInningsEnd();
  } else if (innings::PlaysTwoInnings(mode)) {
    // Called on every frame until the break: the figures and the target
    // follow runs still scored on the last ball. One break sequence is enough,
    // its wait being the same whenever it starts. The innings is over: the
    // last ball's reset prepares no other.
    GameOverCheck = true;
    CopyFirstTeamFigures();
    if (inningsClose_.StartBreak()) StartCoroutine(CompleteMatchNextInning());
    MainMenu::TargetScore = runs + 1;
  }
  SetText(TargetScoreDisplay, TargetLine());
}

// One innings-end sequence per load of the scene. Copies started on later
// frames would only repeat what the first one does: the first to start is also
// the first to finish, because the conditions that end an innings never lapse
// and each one that comes later can only lengthen the wait.
void GameManager::StartInningsEnd() {
  if (inningsClose_.StartEnd()) StartCoroutine(GamePlayStop());
}

engine::Coroutine GameManager::GamePlayStop() {
  Show(PauseButtonCanvas, false);
  GameOverCheck = true;
  const float wait = innings::InningsEndWait(overs == MainMenu::oversValueToCheck, Wickets >= 1,
                                             runs >= MainMenu::TargetScore);
  if (wait > 0) {
    co_await engine::WaitForSeconds{wait};
  }
  if (innings::SimulatesReply(MainMenu::modeValueToCheck)) {
    // Again, with what the last ball brought.
    CopyFirstTeamFigures();
    MainMenu::TargetScore = runs + 1;
  }
  Show(MainControlCanvas, false);
  Show(battingRunsCanvas, false);
  GameOverResult();
  // The next-ball sequences and the rest: play is over.
  StopAllCoroutines();
  Show(GameOverCanvas, true);
}

engine::Coroutine GameManager::CompleteMatchNextInning() {
  const float wait = nextBallduration - 10;
  if (wait > 0) {
    co_await engine::WaitForSeconds{wait};
  }
  // The innings' last ball is bowled and ends first, with its umpire's signal.
  while (!ball_.LastBallOver(Wickets >= 1)) {
    co_await engine::NextFrame{};
  }
  SetText(userCountryNameNextInningsScreen,
          MainMenu::battingValueToCheck ? innings::kYourTeam : innings::kOpponentTeam);
  SetText(userCountryNextinningsScoreText, "Runs: " + std::to_string(runs));
  SetText(userOversPlayedNextinningsText, "Overs: " + std::to_string(overs));
  SetText(userWicketNextinningsTakenText, "Wickets: " + std::to_string(Wickets));
  SetText(TargetScoreNextinningsScoreText, "Target Score Is: " + std::to_string(runs + 1));
  StopAllCoroutines();
  // The frame supervisor no longer sees the end of an innings.
  overs = runs = Wickets = 0;
  Show(MainControlCanvas, false);
  Show(battingRunsCanvas, false);
  Show(NextInning, true);
  engine::rt().services().analytics.Record("Next_inning", "Inning_Complete");
}

// The second innings is a fresh load of this scene: the sides swap and the
// target, in the class-wide settings, carries over with the first team's figures.
void GameManager::Nextinning() {
  engine::rt().services().analytics.Record("Next_inning", "Inning_Complete");
  Show(NextInning, false);
  MainMenu::battingValueToCheck = !MainMenu::battingValueToCheck;
  MainMenu::isTargetSet = true;
  engine::rt().scenes().LoadScene(scene().buildIndex());
}
