// The result panel: both teams' figures, who batted in which innings, and the
// verdict. It is filled once per match.
#include <string>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/innings_modes.h"
#include "match/innings_rules.h"
#include "menu/main_menu.h"

// Settles the second innings' figures, then names the sides and the verdict if the mode has one,
// then writes both sets of numbers. The guard flag lives in MainMenu and outlasts scene loads, so
// until the menu clears it a repeated call only hides the score image.
void GameManager::GameOverResult() {
  ScoreImage->SetActive(false);
  if (MainMenu::GameOverResultShow) return;
  MainMenu::GameOverResultShow = true;

  const int mode = MainMenu::modeValueToCheck;
  const bool playerBats = MainMenu::battingValueToCheck;
  bool named = true;
  innings::Result result{};
  if (innings::GeneratesTarget(mode) || innings::PlaysTwoInnings(mode)) {
    // The innings just played was the second one.
    SecondTeamCountryGameOverScore = runs;
    SecondTeamOversPlayedGameOver = overs;
    SecondTeamWicketGameOverTaken = Wickets;
    // Reaching the target is enough: with a target of 42, 42 runs complete the chase and 41 do
    // not.
    result = innings::PlayedChase(playerBats, runs >= MainMenu::TargetScore);
  } else if (innings::SimulatesReply(mode)) {
    const int margin =
        engine::random().Range(innings::kReplyMargin.low, innings::kReplyMargin.high);
    // The verdict comes first and the score is built to fit it: after a first innings of 40, a
    // margin of 5 gives 45 or 35.
    result = innings::SimulatedReply(playerBats, scoreMadeByPlayerAI, MainMenu::TargetScore);
    // The second side either passed the first side's score or fell short of it.
    const bool secondSideWins = result.playerWins != playerBats;
    SecondTeamCountryGameOverScore =
        TeamFirstCountryGameOverScore + (secondSideWins ? margin : -margin);
  } else {
    // With no second side to judge, the names and verdict keep their current text.
    named = false;
  }
  if (named) {
    SetText(userCountryNameGameOverScreen, result.secondInningsRow);
    SetText(OpponentCountryNameGameOverScreen, result.firstInningsRow);
    SetText(WinnerCountryNameDialog, result.playerWins ? innings::kWin : innings::kLose);
  }

  // The opponent labels take the first innings and the user labels the second, whichever side the
  // player was on.
  SetText(opponentCountryGameOverScoreText,
          "Score:" + std::to_string(TeamFirstCountryGameOverScore));
  SetText(opponentWicketGameOverTakenText,
          "Wickets:" + std::to_string(TeamFirstWicketGameOverTaken));
  SetText(opponentOversPlayedGameOverText, "Overs:" + std::to_string(TeamFirstOversPlayedGameOver));
  SetText(userCountryGameOverScoreText, "Score:" + std::to_string(SecondTeamCountryGameOverScore));
  SetText(userOversPlayedGameOverText, "Over:" + std::to_string(SecondTeamOversPlayedGameOver));
  SetText(userWicketGameOverTakenText, "Wickets:" + std::to_string(SecondTeamWicketGameOverTaken));
  SetText(GameOverMatchSummoryText, innings::kSummary);
  engine::rt().services().analytics.Record("Match_Result", "Match_Complete");
}
