// The scene configuration of the match controller, in its labelled groups.
// Class-wide flags and the running fallback's handle `co` are working state
// and have no place in a scene file.
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"

// Binds scene labels to the controller's members in Fields, and control names to its operations in
// Methods. Entries go through Required, a plain call or Check, whose function returns a message
// about the bound object. Much of what is bound here also changes during play: the ball count,
// runs, wickets and drawn speed start from the scene's values and are then overwritten by the
// delivery and innings code.
void GameManager::Fields(engine::FieldSet<GameManager>& f) {
  f.Required("TimeLineStadiumAtStart", &GameManager::TimeLineStadiumAtStart);
  // The computer bowler's type, drawn from 0 to 2. The player's own choice is the separate
  // ballType below; only the capital differs.
  f("BallType", &GameManager::BallType);
  // True once the over's type and side are drawn. AutomaticBallingCheck clears it after the
  // delivery that completes the over, so the next delivery draws again.
  f("BallTypeCheck", &GameManager::BallTypeCheck);
  // Runs from 0 to 5: CountBall turns the sixth counted ball into one more over and a 0 here.
  f("BallInOver", &GameManager::BallInOver);
  f("lastBall", &GameManager::lastBall);

  f.Section("Marker");
  f.Required("marker", &GameManager::marker);
  // The four limits bound a random offset that is multiplied by scaleDownDragBy. A draw of 2 with
  // a scale of 0.5 puts the mark 1 unit from its start.
  f("minXValue", &GameManager::minXValue);
  f("maxXValue", &GameManager::maxXValue);
  f("minZValue", &GameManager::minZValue);
  f("maxZValue", &GameManager::maxZValue);
  f("scaleDownDragBy", &GameManager::scaleDownDragBy);
  // Offsets are added to this point, not to the marker's current place, so the mark doesn't drift
  // from ball to ball. Only x and z are used; the marker keeps its own height.
  f("markerStartTouchPosition", &GameManager::markerStartTouchPosition);
  // A fraction, not a speed: SetSpeedsAt turns it into both speeds. On easy, draws 0 to 30 take
  // the fast range, so 31 in 100 do.
  f("ballSpeedRand", &GameManager::ballSpeedRand);
  f("ingameBallSpeed", &GameManager::ingameBallSpeed);
  f("realWorldBallSpeed", &GameManager::realWorldBallSpeed);

  f.Section("Ball Speed");
  // One fraction is applied to both pairs of ends, so the ball's speed and the displayed one rise
  // together. With ends 20 and 40, a fraction of 0.25 gives 25.
  f("minInGameBallSpeed", &GameManager::minInGameBallSpeed);
  f("maxInGameBallSpeed", &GameManager::maxInGameBallSpeed);
  f("minRealWorldBallSpeed", &GameManager::minRealWorldBallSpeed);
  f("maxRealWorldBallSpeed", &GameManager::maxRealWorldBallSpeed);
  // True means left. The computer sets it for types 0 and 1 and clears it for type 2.
  f("BallingSide", &GameManager::BallingSide);

  f.Section("Bat Positioning");
  f.Required("BatsManToShow", &GameManager::BatsManToShow);

  f.Section("Camera");
  f.Required("MainCam", &GameManager::MainCam);
  f.Required("BowlerCam", &GameManager::BowlerCam);
  f.Required("umpireCam", &GameManager::umpireCam);

  f.Section("Bowler");
  f.Required("BowlerPosition", &GameManager::BowlerPosition);
  // Only x is read, and it is negated for the left side: 0.8 here stands for 0.8 on the right and
  // -0.8 on the left.
  f("BallingSideOrignal", &GameManager::BallingSideOrignal);
  f.Required("BowlerToShow", &GameManager::BowlerToShow);

  f.Section("Bowling Speed");
  f.Required("BowlingSpeed", &GameManager::BowlingSpeed);

  f.Section("Type Of Over");
  f.Required("TypeOfOver", &GameManager::TypeOfOver);

  f.Section("OnReset");
  f.Required("BallMesh", &GameManager::BallMesh);

  f.Section("OnResetBatting");
  f.Required("playbutton", &GameManager::playbutton);
  f.Required("Message", &GameManager::Message);
  f.Required("PlayeSwipe", &GameManager::PlayeSwipe);
  f.Required("batspeedSlider", &GameManager::batspeedSlider);

  f.Section("OnResetBallinging");
  f.Required("BAllingPanel", &GameManager::BAllingPanel);

  f.Section("Wait");
  // Several waits derive from this. A value of 12 gives 8 seconds to the practice reset, 13 to the
  // match fallback, 12 to the wiping of the over strip and 2 before the innings break. Below 7,
  // the practice reset would come before the ball leaves at 3 seconds.
  f("nextBallduration", &GameManager::nextBallduration);

  f.Section("RandomTargetValue");
  f("MaxTargetScore", &GameManager::MaxTargetScore);
  f.Required("TargetScoreDisplay", &GameManager::TargetScoreDisplay);

  f.Section("Game Over result");
  f.Required("MainControlCanvas", &GameManager::MainControlCanvas);
  f.Required("NextInning", &GameManager::NextInning);
  f.Required("GameOverCanvas", &GameManager::GameOverCanvas);
  f.Required("battingRunsCanvas", &GameManager::battingRunsCanvas);

  f.Section("BoundryAndBallAssignment");
  f.Required("BallAssignment", &GameManager::BallAssignment);

  f.Section("Fielders");
  f.Required("fielderpos", &GameManager::fielderpos);
  f("fielderTransformVal", &GameManager::fielderTransformVal);
  f("FielderRotation", &GameManager::FielderRotation);

  f.Section("ChooseBAll");
  f.Required("ballTypeButtonText", &GameManager::ballTypeButtonText);
  f("ballType", &GameManager::ballType);
  // The last meter sample, refreshed every 0.1 seconds and once more at release. Outside practice,
  // a value above kNoBallMeter makes the player's delivery a no-ball and grants a free hit.
  f("ballSpeedSliderValue", &GameManager::ballSpeedSliderValue);
  f.Required("ballSpeedSlider", &GameManager::ballSpeedSlider);
  f.Required("ballSpeedText", &GameManager::ballSpeedText);

  f.Section("CanvasBatting/Balling");
  f.Required("BattingCanvas", &GameManager::BattingCanvas);
  f.Required("BallingCanvas", &GameManager::BallingCanvas);

  f.Section("GameModes");
  f.Required("NormalModeToActivate", &GameManager::NormalModeToActivate);
  f.Required("practiceModeToActivate", &GameManager::practiceModeToActivate);

  f.Section("Score and Over Info");
  f("PerBollScoreShow", &GameManager::PerBollScoreShow);
  f("fours", &GameManager::fours);
  f("sixes", &GameManager::sixes);
  f("NoBallScore", &GameManager::NoBallScore);
  f("WideBallScore", &GameManager::WideBallScore);
  f("singleDouble", &GameManager::singleDouble);
  f("RunningScore", &GameManager::RunningScore);
  // Completed overs. Update tests for equality with the chosen number, so a starting value above
  // it would never count as used up.
  f("overs", &GameManager::overs);
  // The target to beat a played first innings is this plus one: 24 runs set 25.
  f("runs", &GameManager::runs);
  f("Wickets", &GameManager::Wickets);
  f.Required("overToShow", &GameManager::overToShow);
  f.Required("ScoreToShow", &GameManager::ScoreToShow);
  f.Required("NoBallShowText", &GameManager::NoBallShowText);
  f.Required("WideBallShowText", &GameManager::WideBallShowText);
  f.Required("ScorePerBallShow", &GameManager::ScorePerBallShow);
  f.Required("ScoreCardOtherInfo", &GameManager::ScoreCardOtherInfo);
  f("ScoreCardLength", &GameManager::ScoreCardLength);
  // Selects what OtherInfoShow presents, so it is set just before that call: 3 at release, 1 with
  // the speed readout.
  f("OtherInfoToShow", &GameManager::OtherInfoToShow);
  f("scoreMadeByPlayerAI", &GameManager::scoreMadeByPlayerAI);

  f.Section("Game Over Info");
  f.Required("userCountryNameGameOverScreen", &GameManager::userCountryNameGameOverScreen);
  f.Required("OpponentCountryNameGameOverScreen", &GameManager::OpponentCountryNameGameOverScreen);
  f.Required("WinnerCountryNameDialog", &GameManager::WinnerCountryNameDialog);
  f.Required("userCountryGameOverScoreText", &GameManager::userCountryGameOverScoreText);
  f.Required("userOversPlayedGameOverText", &GameManager::userOversPlayedGameOverText);
  f.Required("userWicketGameOverTakenText", &GameManager::userWicketGameOverTakenText);
  f.Required("opponentCountryGameOverScoreText", &GameManager::opponentCountryGameOverScoreText);
  f.Required("opponentOversPlayedGameOverText", &GameManager::opponentOversPlayedGameOverText);
  f.Required("opponentWicketGameOverTakenText", &GameManager::opponentWicketGameOverTakenText);
  f.Required("userCountryNameNextInningsScreen", &GameManager::userCountryNameNextInningsScreen);
  f.Required("userCountryNextinningsScoreText", &GameManager::userCountryNextinningsScoreText);
  f.Required("TargetScoreNextinningsScoreText", &GameManager::TargetScoreNextinningsScoreText);
  f.Required("userOversPlayedNextinningsText", &GameManager::userOversPlayedNextinningsText);
  f.Required("userWicketNextinningsTakenText", &GameManager::userWicketNextinningsTakenText);
  f.Required("GameOverMatchSummoryText", &GameManager::GameOverMatchSummoryText);
  // targetToSet fills these three when the reply is simulated. The wickets come from [0, 2), so
  // they are 0 or 1.
  f("SecondTeamCountryGameOverScore", &GameManager::SecondTeamCountryGameOverScore);
  f("SecondTeamOversPlayedGameOver", &GameManager::SecondTeamOversPlayedGameOver);
  f("SecondTeamWicketGameOverTaken", &GameManager::SecondTeamWicketGameOverTaken);

  f.Section("Button Click Audio");
  f.Required("BtnClickSound", &GameManager::BtnClickSound);
  f.Required("PauseButtonCanvas", &GameManager::PauseButtonCanvas);
  f.Required("switchSideImage", &GameManager::switchSideImage);
  // Indexed by ballType. A list too short for the chosen type leaves the arrows' pictures as they
  // were.
  f("switchSideArrowAccordingMode", &GameManager::switchSideArrowAccordingMode);

  f.Section("KeeperInfo");
  f.Required("keepertransform", &GameManager::keepertransform);
  // The function follows keepertransform without a null test, so it depends on the reference being
  // bound when it runs.
  f.Check("keepertransform", [](const GameManager& gm) {
    const auto* a = gm.keepertransform->GetComponentInChildren<engine::Animator>(true);
    return a ? engine::AnimatorLacks(a, {}, {"stump"}) : "the keeper has no Animator";
  });
  f("keeperPosition", &GameManager::keeperPosition);
  f("keeperRotation", &GameManager::keeperRotation);

  f.Section("Runing");
  // The first figure shows when the bowler is on the left, the second when he is on the right.
  // With fewer than two, PlaceBowler leaves them alone.
  f.Required("secondBatsMan", &GameManager::secondBatsMan);
  f("BatsManLocation", &GameManager::BatsManLocation);
  f.Required("Playerdata", &GameManager::Playerdata);
  f.Check("Playerdata", [](const GameManager& gm) {
    const auto* a = gm.Playerdata->GetComponentInChildren<engine::Animator>(true);
    return a ? engine::AnimatorLacks(a, {"Ready", "runing"}, {"run", "runEnd"})
             : "the striker has no Animator";
  });
  // While this is true, Update calls RunningStep every frame, in practice too.
  f("singleRun", &GameManager::singleRun);
  f("SingleScoreOneTimeImplement", &GameManager::SingleScoreOneTimeImplement);
  f("doubleScoreOneTimeImplement", &GameManager::doubleScoreOneTimeImplement);
  f("singleRunCancel", &GameManager::singleRunCancel);
  f("doubleRun", &GameManager::doubleRun);
  f("BtnRunShow", &GameManager::BtnRunShow);
  f("AiOneTimeRunning", &GameManager::AiOneTimeRunning);
  f("RunOutByKeeper", &GameManager::RunOutByKeeper);
  f("runningRangeDistance", &GameManager::runningRangeDistance);
  f.Required("RunBtn", &GameManager::RunBtn);
  f.Required("CancelRunBtn", &GameManager::CancelRunBtn);
  f.Required("DoubleScoreBtn", &GameManager::DoubleScoreBtn);
  f.Required("ScoreImage", &GameManager::ScoreImage);
  f.Required("LoftButton", &GameManager::LoftButton);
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
  // Update also calls this, on every frame until the break in a complete match. Repeated calls
  // refresh the figures and target, while inningsClose_ lets only one break sequence start.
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
  // Mirrors the ball from its present side but places the bowler by BallingSide. OnSwitchSide
  // therefore flips that flag first; a call without the flip would move the ball alone.
  m("switchSideBowler", &GameManager::switchSideBowler);
  m("LoftBall", &GameManager::LoftBall);
  // Stops only the fallback that ends a ball by time. The camera switch, throw and speed readout
  // keep running; StopBallSequences is what ends them together.
  m("stopSimplePlayCouroutine", &GameManager::stopSimplePlayCouroutine);
  m("Run", &GameManager::Run);
  m("CancelRun", &GameManager::CancelRun);
  m("DoubleRun", &GameManager::DoubleRun);
  m("ButtonClickAudioPlay", &GameManager::ButtonClickAudioPlay);
  m("runButonHide", &GameManager::runButonHide);
  m("disableAllRunningButtons", &GameManager::disableAllRunningButtons);
  m("UmpireCamSwitch", &GameManager::UmpireCamSwitch);
}
