// The scene configuration of the match controller, in its labelled groups.
// Class-wide flags and the running fallback's handle `co` are working state
// and have no place in a scene file.
#include "engine/audio.h"
#include "engine/render_model.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"

void GameManager::Fields(engine::FieldSet<GameManager>& f) {
  f("TimeLineStadiumAtStart", &GameManager::TimeLineStadiumAtStart);
  f("BallType", &GameManager::BallType);
  f("BallTypeCheck", &GameManager::BallTypeCheck);
  f("BallInOver", &GameManager::BallInOver);
  f("lastBall", &GameManager::lastBall);

  f.Section("Marker");
  f("marker", &GameManager::marker);
  f("minXValue", &GameManager::minXValue);
  f("maxXValue", &GameManager::maxXValue);
  f("minZValue", &GameManager::minZValue);
  f("maxZValue", &GameManager::maxZValue);
  f("scaleDownDragBy", &GameManager::scaleDownDragBy);
  f("markerStartTouchPosition", &GameManager::markerStartTouchPosition);
  f("ballSpeedRand", &GameManager::ballSpeedRand);
  f("ingameBallSpeed", &GameManager::ingameBallSpeed);
  f("realWorldBallSpeed", &GameManager::realWorldBallSpeed);

  f.Section("Ball Speed");
  f("minInGameBallSpeed", &GameManager::minInGameBallSpeed);
  f("maxInGameBallSpeed", &GameManager::maxInGameBallSpeed);
  f("minRealWorldBallSpeed", &GameManager::minRealWorldBallSpeed);
  f("maxRealWorldBallSpeed", &GameManager::maxRealWorldBallSpeed);
  f("BallingSide", &GameManager::BallingSide);

  f.Section("Bat Positioning");
  f("BatsManToShow", &GameManager::BatsManToShow);

  f.Section("Camera");
  f("MainCam", &GameManager::MainCam);
  f("BowlerCam", &GameManager::BowlerCam);
  f("umpireCam", &GameManager::umpireCam);

  f.Section("Bowler");
  f("BowlerPosition", &GameManager::BowlerPosition);
  f("BallingSideOrignal", &GameManager::BallingSideOrignal);
  f("BowlerToShow", &GameManager::BowlerToShow);

  f.Section("Bowling Speed");
  f("BowlingSpeed", &GameManager::BowlingSpeed);

  f.Section("Type Of Over");
  f("TypeOfOver", &GameManager::TypeOfOver);

  f.Section("OnReset");
  f("BallMesh", &GameManager::BallMesh);

  f.Section("OnResetBatting");
  f("playbutton", &GameManager::playbutton);
  f("Message", &GameManager::Message);
  f("PlayeSwipe", &GameManager::PlayeSwipe);
  f("batspeedSlider", &GameManager::batspeedSlider);

  f.Section("OnResetBallinging");
  f("BAllingPanel", &GameManager::BAllingPanel);

  f.Section("Wait");
  f("nextBallduration", &GameManager::nextBallduration);

  f.Section("RandomTargetValue");
  f("MaxTargetScore", &GameManager::MaxTargetScore);
  f("TargetScoreDisplay", &GameManager::TargetScoreDisplay);

  f.Section("Game Over result");
  f("MainControlCanvas", &GameManager::MainControlCanvas);
  f("NextInning", &GameManager::NextInning);
  f("GameOverCanvas", &GameManager::GameOverCanvas);
  f("battingRunsCanvas", &GameManager::battingRunsCanvas);

  f.Section("BoundryAndBallAssignment");
  f("BallAssignment", &GameManager::BallAssignment);

  f.Section("Fielders");
  f("fielderpos", &GameManager::fielderpos);
  f("fielderTransformVal", &GameManager::fielderTransformVal);
  f("FielderRotation", &GameManager::FielderRotation);

  f.Section("ChooseBAll");
  f("ballTypeButtonText", &GameManager::ballTypeButtonText);
  f("ballType", &GameManager::ballType);
  f("ballSpeedSliderValue", &GameManager::ballSpeedSliderValue);
  f("ballSpeedSlider", &GameManager::ballSpeedSlider);
  f("ballSpeedText", &GameManager::ballSpeedText);

  f.Section("CanvasBatting/Balling");
  f("BattingCanvas", &GameManager::BattingCanvas);
  f("BallingCanvas", &GameManager::BallingCanvas);

  f.Section("GameModes");
  f("NormalModeToActivate", &GameManager::NormalModeToActivate);
  f("practiceModeToActivate", &GameManager::practiceModeToActivate);

  f.Section("Score and Over Info");
  f("PerBollScoreShow", &GameManager::PerBollScoreShow);
  f("fours", &GameManager::fours);
  f("sixes", &GameManager::sixes);
  f("NoBallScore", &GameManager::NoBallScore);
  f("WideBallScore", &GameManager::WideBallScore);
  f("singleDouble", &GameManager::singleDouble);
  f("RunningScore", &GameManager::RunningScore);
  f("overs", &GameManager::overs);
  f("runs", &GameManager::runs);
  f("Wickets", &GameManager::Wickets);
  f("overToShow", &GameManager::overToShow);
  f("ScoreToShow", &GameManager::ScoreToShow);
  f("NoBallShowText", &GameManager::NoBallShowText);
  f("WideBallShowText", &GameManager::WideBallShowText);
  f("ScorePerBallShow", &GameManager::ScorePerBallShow);
  f("ScoreCardOtherInfo", &GameManager::ScoreCardOtherInfo);
  f("ScoreCardLength", &GameManager::ScoreCardLength);
  f("OtherInfoToShow", &GameManager::OtherInfoToShow);
  f("scoreMadeByPlayerAI", &GameManager::scoreMadeByPlayerAI);

  f.Section("Game Over Info");
  f("userCountryNameGameOverScreen", &GameManager::userCountryNameGameOverScreen);
  f("OpponentCountryNameGameOverScreen", &GameManager::OpponentCountryNameGameOverScreen);
  f("WinnerCountryNameDialog", &GameManager::WinnerCountryNameDialog);
  f("userCountryGameOverScoreText", &GameManager::userCountryGameOverScoreText);
  f("userOversPlayedGameOverText", &GameManager::userOversPlayedGameOverText);
  f("userWicketGameOverTakenText", &GameManager::userWicketGameOverTakenText);
  f("opponentCountryGameOverScoreText", &GameManager::opponentCountryGameOverScoreText);
  f("opponentOversPlayedGameOverText", &GameManager::opponentOversPlayedGameOverText);
  f("opponentWicketGameOverTakenText", &GameManager::opponentWicketGameOverTakenText);
  f("userCountryNameNextInningsScreen", &GameManager::userCountryNameNextInningsScreen);
  f("userCountryNextinningsScoreText", &GameManager::userCountryNextinningsScoreText);
  f("TargetScoreNextinningsScoreText", &GameManager::TargetScoreNextinningsScoreText);
  f("userOversPlayedNextinningsText", &GameManager::userOversPlayedNextinningsText);
  f("userWicketNextinningsTakenText", &GameManager::userWicketNextinningsTakenText);
  f("GameOverMatchSummoryText", &GameManager::GameOverMatchSummoryText);
  f("SecondTeamCountryGameOverScore", &GameManager::SecondTeamCountryGameOverScore);
  f("SecondTeamOversPlayedGameOver", &GameManager::SecondTeamOversPlayedGameOver);
  f("SecondTeamWicketGameOverTaken", &GameManager::SecondTeamWicketGameOverTaken);

  f.Section("Button Click Audio");
  f("BtnClickSound", &GameManager::BtnClickSound);
  f("PauseButtonCanvas", &GameManager::PauseButtonCanvas);
  f("switchSideImage", &GameManager::switchSideImage);
  f("switchSideArrowAccordingMode", &GameManager::switchSideArrowAccordingMode);

  f.Section("KeeperInfo");
  f("keepertransform", &GameManager::keepertransform);
  f("keeperPosition", &GameManager::keeperPosition);
  f("keeperRotation", &GameManager::keeperRotation);

  f.Section("Runing");
  f("secondBatsMan", &GameManager::secondBatsMan);
  f("BatsManLocation", &GameManager::BatsManLocation);
  f("Playerdata", &GameManager::Playerdata);
  f("singleRun", &GameManager::singleRun);
  f("SingleScoreOneTimeImplement", &GameManager::SingleScoreOneTimeImplement);
  f("doubleScoreOneTimeImplement", &GameManager::doubleScoreOneTimeImplement);
  f("singleRunCancel", &GameManager::singleRunCancel);
  f("doubleRun", &GameManager::doubleRun);
  f("BtnRunShow", &GameManager::BtnRunShow);
  f("AiOneTimeRunning", &GameManager::AiOneTimeRunning);
  f("RunOutByKeeper", &GameManager::RunOutByKeeper);
  f("runningRangeDistance", &GameManager::runningRangeDistance);
  f("RunBtn", &GameManager::RunBtn);
  f("CancelRunBtn", &GameManager::CancelRunBtn);
  f("DoubleScoreBtn", &GameManager::DoubleScoreBtn);
  f("ScoreImage", &GameManager::ScoreImage);
  f("LoftButton", &GameManager::LoftButton);
  f("loftSelectedSprite", &GameManager::loftSelectedSprite);
  f("DefaultUnSelectedLoftSprite", &GameManager::DefaultUnSelectedLoftSprite);
}

// Operations the scene's controls may call; each subject adds its own.
void GameManager::Methods(engine::MethodSet<GameManager>& m) {
  m("OnReset", &GameManager::OnReset);
  m("ResetSecondBatsman", &GameManager::ResetSecondBatsman);
  m("resetKeeperPosition", &GameManager::resetKeeperPosition);
  m("OtherInfoShow", &GameManager::OtherInfoShow);
  m("targetSetAtStart", &GameManager::targetSetAtStart);
  m("targetToSet", &GameManager::targetToSet);
  m("GameOverResult", &GameManager::GameOverResult);
  m("Nextinning", &GameManager::Nextinning);
  m("PauseButton", &GameManager::PauseButton);
  m("ResumeButton", &GameManager::ResumeButton);
  m("LoadMenu", &GameManager::LoadMenu);
  m("ThrowTheBall", &GameManager::ThrowTheBall);
  m("ChangeBallSpeed", &GameManager::ChangeBallSpeed);
  m("AutomaticBallingCheck", &GameManager::AutomaticBallingCheck);
  m("BallsSpeedDeclarationAccordingToDifficulty",
    &GameManager::BallsSpeedDeclarationAccordingToDifficulty);
  m("OnBallTypeButton", &GameManager::OnBallTypeButton);
  m("OnSwitchSide", &GameManager::OnSwitchSide);
  m("switchSideBowler", &GameManager::switchSideBowler);
  m("LoftBall", &GameManager::LoftBall);
  m("stopSimplePlayCouroutine", &GameManager::stopSimplePlayCouroutine);
  m("Run", &GameManager::Run);
  m("CancelRun", &GameManager::CancelRun);
  m("DoubleRun", &GameManager::DoubleRun);
  m("ButtonClickAudioPlay", &GameManager::ButtonClickAudioPlay);
  m("runButonHide", &GameManager::runButonHide);
  m("disableAllRunningButtons", &GameManager::disableAllRunningButtons);
  m("UmpireCamSwitch", &GameManager::UmpireCamSwitch);
}
