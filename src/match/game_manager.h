// The match controller of the "Cricket" scene: the match state, grouped by the
// labels its scene configuration uses, its class-wide per-ball flags, and the
// operations of the match flow. They are defined by subject:
//   match_startup.cpp   creation, start, ball-to-ball reset
//   match_frame.cpp     the per-frame supervisor
//   match_delivery.cpp  release, speed meter, ball count, type, side and loft
//   match_computer_bowling.cpp  the computer's over, speed and aim
//   match_scoring.cpp   the scoreboard and its panels' rotation
//   match_running.cpp   running between wickets, run-outs
//   match_innings.cpp   target, innings end, innings break, next innings
//   match_result.cpp    the result panel
//   match_pause.cpp     pause, resume and the way back to the menu
//   match_umpire.cpp    the cut to the umpire's camera
//   match_fields.cpp    the scene configuration of the fields
// It owns the stage of the current ball and its pending sequences (ball_in_play.h) and
// the once-per-load start of the innings' end and break (innings_close.h); the
// scoreboard's wording is in scoreboard_text.h.
#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "engine/math.h"
#include "engine/registry.h"
#include "engine/render_types.h"
#include "match/ball_in_play.h"
#include "match/heading_turns.h"
#include "match/innings_close.h"

namespace engine {
class GameObject;
class Text;
class Image;
class AudioSource;
class MeshRenderer;
}  // namespace engine

class GameManager : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "GameManager";
  static void Fields(engine::FieldSet<GameManager>& f);
  static void Methods(engine::MethodSet<GameManager>& m);

  // ---- Start-up and reset ----
  void Awake();
  // Clears `instance` only if it is this one: a later copy may have taken the place.
  void OnDestroy() {
    if (instance == this) instance = nullptr;
  }
  void Start();
  void OnReset();
  void ResetSecondBatsman();
  void resetKeeperPosition();

  // ---- Frame supervisor ----
  void Update();

  // ---- Delivery cycle and computer bowling ----
  // A speed meter above this at the release oversteps the crease.
  static constexpr float kNoBallMeter = 0.8f;
  void ThrowTheBall();
  void ChangeBallSpeed();
  void AutomaticBallingCheck();
  void BallsSpeedDeclarationAccordingToDifficulty();
  void OnBallTypeButton();
  void OnSwitchSide();
  void switchSideBowler();
  void LoftBall();
  void stopSimplePlayCouroutine();
  // A timed sequence that belongs to the ball in play, of whichever component: it is
  // stopped when that ball ends or the next one is released.
  void AddBallSequence(engine::CoroutineHandle h);
  // The ball released last has had its reset. Once the innings is over the reset leaves it
  // where it is, and nothing it does then may start another sequence of it.
  bool BallHasEnded() const { return ball_.HasEnded(); }

  // ---- Scoring and extras ----
  // The scoreboard's information panels show one at a time: the steps of a ball say which
  // is due, and this shows it and makes the next one due.
  void OtherInfoShow();
  void EachBallScoreUpdate();
  void totalRuns();
  void AddWideBall();
  void WideBallDecrement();
  void AddNoBall();
  void addFours();
  void addSixes();
  void AddRunningScore();
  void DotBall();
  void WicketTakenPerBollShow();
  void WicketTaken();
  // Every wicket's steps, in order: the sound, "W" published, the count, the pending reset
  // stopped, the umpire's out signal, the delivery marked as having its wicket.
  void WicketFalls();

  // ---- Running between wickets ----
  void Run();
  void CancelRun();
  void DoubleRun();
  void RunButtonShowEveryBall();
  void runButonHide();
  void disableAllRunningButtons();
  void ButtonClickAudioPlay();
  void AIRunningAutomatic();
  void keeperCheckAfterRun();
  void RunOutByFielder();

  // ---- Innings, target and result ----
  void targetSetAtStart();
  void targetToSet();
  void GameOverResult();
  void Nextinning();
  void PauseButton();
  void ResumeButton();
  void LoadMenu();

  // ---- Umpire ----
  void UmpireCamSwitch();

  // ---- Class-wide: they survive a reload of the match scene ----
  static inline GameManager* instance = nullptr;
  static inline bool ThrowButtonPressed = false;
  static inline bool oneTimeWicketTaken = false;
  static inline bool isBatPannelSwiped = false;
  static inline bool WideBall = false;
  static inline bool NoBall = false;
  static inline bool FreeHit = false;
  static inline bool Loft = false;
  static inline bool GameOverCheck = false;
  static inline int TeamFirstCountryGameOverScore = 0;
  static inline int TeamFirstOversPlayedGameOver = 0;
  static inline int TeamFirstWicketGameOverTaken = 0;
  // The values above as a fresh program holds them; `instance` is Awake's and OnDestroy's.
  static void ResetClassState();

  // ---- Before the first section ----
  engine::GameObject* TimeLineStadiumAtStart = nullptr;
  int BallType = 0;
  bool BallTypeCheck = false;
  int BallInOver = 0;
  bool lastBall = false;

  // ---- "Marker" ----
  engine::GameObject* marker = nullptr;
  float minXValue = 0, maxXValue = 0;
  float minZValue = 0, maxZValue = 0;
  float scaleDownDragBy = 0;
  engine::Vec3 markerStartTouchPosition;
  float ballSpeedRand = 0;
  float ingameBallSpeed = 0;
  float realWorldBallSpeed = 0;

  // ---- "Ball Speed" ----
  int minInGameBallSpeed = 0, maxInGameBallSpeed = 0;
  int minRealWorldBallSpeed = 0, maxRealWorldBallSpeed = 0;
  bool BallingSide = false;

  // ---- "Bat Positioning" ----
  engine::GameObject* BatsManToShow = nullptr;

  // ---- "Camera" ----
  engine::GameObject* MainCam = nullptr;
  engine::GameObject* BowlerCam = nullptr;
  engine::GameObject* umpireCam = nullptr;

  // ---- "Bowler" ----
  engine::GameObject* BowlerPosition = nullptr;
  engine::Vec3 BallingSideOrignal;
  engine::GameObject* BowlerToShow = nullptr;

  // ---- "Bowling Speed" ----
  engine::Text* BowlingSpeed = nullptr;

  // ---- "Type Of Over" ----
  engine::GameObject* TypeOfOver = nullptr;

  // ---- "OnReset" ----
  engine::MeshRenderer* BallMesh = nullptr;

  // ---- "OnResetBatting" ----
  engine::GameObject* playbutton = nullptr;
  engine::GameObject* Message = nullptr;
  engine::GameObject* PlayeSwipe = nullptr;
  engine::GameObject* batspeedSlider = nullptr;

  // ---- "OnResetBallinging" ----
  engine::GameObject* BAllingPanel = nullptr;

  // ---- "Wait" ----
  float nextBallduration = 0;
  engine::CoroutineHandle co;

  // ---- "RandomTargetValue" ----
  int MaxTargetScore = 0;
  engine::Text* TargetScoreDisplay = nullptr;

  // ---- "Game Over result" ----
  engine::GameObject* MainControlCanvas = nullptr;
  engine::GameObject* NextInning = nullptr;
  engine::GameObject* GameOverCanvas = nullptr;
  engine::GameObject* battingRunsCanvas = nullptr;

  // ---- "BoundryAndBallAssignment" ----
  engine::GameObject* BallAssignment = nullptr;

  // ---- "Fielders" ----
  std::vector<engine::GameObject*> fielderpos;
  std::vector<engine::Vec3> fielderTransformVal;
  std::vector<engine::Quat> FielderRotation;

  // ---- "ChooseBAll" ----
  engine::Text* ballTypeButtonText = nullptr;
  int ballType = 0;
  float ballSpeedSliderValue = 0;
  engine::Image* ballSpeedSlider = nullptr;
  engine::Text* ballSpeedText = nullptr;

  // ---- "CanvasBatting/Balling" ----
  engine::GameObject* BattingCanvas = nullptr;
  engine::GameObject* BallingCanvas = nullptr;

  // ---- "GameModes" ----
  engine::GameObject* NormalModeToActivate = nullptr;
  engine::GameObject* practiceModeToActivate = nullptr;

  // ---- "Score and Over Info" ----
  char16_t PerBollScoreShow = u'.';
  int fours = 0, sixes = 0;
  int NoBallScore = 0, WideBallScore = 0;
  int singleDouble = 0;
  int RunningScore = 0;
  int overs = 0;
  int runs = 0;
  int Wickets = 0;
  engine::Text* overToShow = nullptr;
  engine::Text* ScoreToShow = nullptr;
  engine::Text* NoBallShowText = nullptr;
  engine::Text* WideBallShowText = nullptr;
  std::vector<engine::Text*> ScorePerBallShow;
  std::vector<engine::GameObject*> ScoreCardOtherInfo;
  int ScoreCardLength = 0;
  int OtherInfoToShow = 0;
  int scoreMadeByPlayerAI = 0;

  // ---- "Game Over Info" ----
  engine::Text* userCountryNameGameOverScreen = nullptr;
  engine::Text* OpponentCountryNameGameOverScreen = nullptr;
  engine::Text* WinnerCountryNameDialog = nullptr;
  engine::Text* userCountryGameOverScoreText = nullptr;
  engine::Text* userOversPlayedGameOverText = nullptr;
  engine::Text* userWicketGameOverTakenText = nullptr;
  engine::Text* opponentCountryGameOverScoreText = nullptr;
  engine::Text* opponentOversPlayedGameOverText = nullptr;
  engine::Text* opponentWicketGameOverTakenText = nullptr;
  engine::Text* userCountryNameNextInningsScreen = nullptr;
  engine::Text* userCountryNextinningsScoreText = nullptr;
  engine::Text* TargetScoreNextinningsScoreText = nullptr;
  engine::Text* userOversPlayedNextinningsText = nullptr;
  engine::Text* userWicketNextinningsTakenText = nullptr;
  engine::Text* GameOverMatchSummoryText = nullptr;
  int SecondTeamCountryGameOverScore = 0;
  int SecondTeamOversPlayedGameOver = 0;
  int SecondTeamWicketGameOverTaken = 0;

  // ---- "Button Click Audio" ----
  engine::AudioSource* BtnClickSound = nullptr;
  engine::GameObject* PauseButtonCanvas = nullptr;
  std::vector<engine::Image*> switchSideImage;
  std::vector<engine::Sprite> switchSideArrowAccordingMode;

  // ---- "KeeperInfo" ----
  engine::GameObject* keepertransform = nullptr;
  engine::Vec3 keeperPosition;
  engine::Quat keeperRotation;

  // ---- "Runing" ----
  std::vector<engine::GameObject*> secondBatsMan;
  std::vector<engine::Vec3> BatsManLocation;
  engine::GameObject* Playerdata = nullptr;
  bool singleRun = false;
  bool SingleScoreOneTimeImplement = false;
  bool doubleScoreOneTimeImplement = false;
  bool singleRunCancel = false;
  bool doubleRun = false;
  bool BtnRunShow = false;
  bool AiOneTimeRunning = false;
  bool RunOutByKeeper = false;
  int runningRangeDistance = 0;
  engine::GameObject* RunBtn = nullptr;
  engine::GameObject* CancelRunBtn = nullptr;
  engine::GameObject* DoubleScoreBtn = nullptr;
  engine::GameObject* ScoreImage = nullptr;
  engine::GameObject* LoftButton = nullptr;
  engine::Sprite loftSelectedSprite;
  engine::Sprite DefaultUnSelectedLoftSprite;

 private:
  // Timed sequences.
  engine::Coroutine FielderReset();
  engine::Coroutine ThrowBallCorout();
  engine::Coroutine CamSwitch();
  engine::Coroutine ThrowBallSpeed();
  engine::Coroutine nextBall();
  engine::Coroutine resetPerBallScore();
  engine::Coroutine GamePlayStop();
  engine::Coroutine CompleteMatchNextInning();

  // Everything the ball in play has pending (release, fallback reset, the rules' resets,
  // the umpire's signals and cut-scenes) stops, so that no timer of it reaches the next one.
  void StopBallSequences();

  // The bowling player's panel for the next ball: the meter sampled again, and the ball type
  // and side offered as an over begins (practice leaves them up).
  void PrepareBowlingPanel();
  // The ball count of one delivery; true when it completed an over.
  bool CountBall();
  // The bowler on the given side of the stumps, the non-striker on the other.
  void PlaceBowler(bool left);
  // The delivery's speeds, in the game and as shown, at a fraction of their ranges.
  void SetSpeedsAt(float fraction);
  // The per-frame movement of the batsmen while they run.
  void RunningStep();
  // A run-out's wicket: the steps of every wicket, and the running indicator hidden.
  void RunOutWicket();
  // The innings' runs, overs and wickets become the first team's figures.
  void CopyFirstTeamFigures();
  // Starts the innings-end sequence, once per load of the scene.
  void StartInningsEnd();

  HeadingTurns headingTurns_;
  // The HUD's overs and score as last written, with the figures they were made from: a frame
  // with the same figures and the same text showing writes nothing.
  struct ShownFigures {
    int first = -1, second = -1;
    std::string text;
    bool Same(int a, int b, const std::string& showing) const {
      return a == first && b == second && showing == text;
    }
  };
  ShownFigures oversShown_, scoreShown_;
  // The keeper turns to the striker at ground level.
  void FaceStriker();

  BallInPlay ball_;
  InningsClose inningsClose_;
};
