// Keyframe tables for every pose a figure can strike. Angles in degrees, see
// the Channel comments in pose.h for signs. Batting assumes a right-hander.
#include "app/window/pose_clips.h"

#include <vector>

namespace gfx {

namespace {

using V = std::vector<ChannelValue>;

// Appends `b` after `a`. KeyPose writes values in list order, so where both set a channel the one
// from `b` wins; callers rely on this to override a shared posture.
V Join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---- Shared postures -------------------------------------------------------

const V kStandArms = {{kLShoulderAbduct, 8}, {kRShoulderAbduct, 8}, {kLElbow, 12}, {kRElbow, 12}};
// This is both the umpire's idle and the first key of each clip Signal builds, so a signal starts
// exactly where the idle leaves the arms.
const V kUmpireRest = {{kLShoulderFlex, 20},  {kRShoulderFlex, 20}, {kLShoulderSwing, 45},
                       {kRShoulderSwing, 45}, {kLElbow, 65},        {kRElbow, 65},
                       {kFinger, 0}};
// Besides being the keeper's idle, this opens the catch, both dives and kKeeperTake. Changing it
// moves the start of all of them together, which keeps the switch from idle free of a jump.
const V kKeeperCrouch = {{kSpineLean, 35},      {kLHipFlex, 100},     {kRHipFlex, 100},
                         {kLKnee, 125},         {kRKnee, 125},        {kLHipAbduct, 25},
                         {kRHipAbduct, 25},     {kLShoulderFlex, 45}, {kRShoulderFlex, 45},
                         {kLElbow, 40},         {kRElbow, 40},        {kLShoulderSwing, 15},
                         {kRShoulderSwing, 15}, {kHeadPitch, -30}};
// Base of kReady and of every shot. The body, spine and head turns add up to zero (90 - 10 - 80).
// No shot key sets kGrip, so the 1 here is what keeps both hands on the bat throughout.
const V kBattingStance = {
    {kBodyYaw, 90},    {kHeadYaw, -80}, {kHeadPitch, 5},  {kSpineLean, 22}, {kSpineTwist, -10},
    {kLHipFlex, 18},   {kRHipFlex, 18}, {kLKnee, 25},     {kRKnee, 25},     {kLHipAbduct, 14},
    {kRHipAbduct, 14}, {kGrip, 1},      {kBatSwing, -20}, {kBatCock, -10},  {kBatPlane, 0}};
// Shared by the fielder's idle and the first key of kGrab. The idle sways by only 4 degrees around
// it, so a grab can begin at any moment with hardly a visible step.
const V kFielderReady = {{kSpineLean, 25},  {kLHipFlex, 30},      {kRHipFlex, 30},
                         {kLKnee, 40},      {kRKnee, 40},         {kLHipAbduct, 10},
                         {kRHipAbduct, 10}, {kLShoulderFlex, 35}, {kRShoulderFlex, 35},
                         {kLElbow, 30},     {kRElbow, 30},        {kHeadPitch, -20}};

// Four-beat running stride; `arms` lets the bowler keep the ball at his chest.
std::vector<Key> Stride(bool swingRightArm) {
  // Without swingRightArm no key mentions the right arm, so the angles in the clip's base hold for
  // the whole stride. Setting them here would override that base.
  auto arm = [&](float l, float r) {
    V v = {{kLShoulderFlex, l}, {kLElbow, 70}};
    if (swingRightArm) v = Join(v, {{kRShoulderFlex, r}, {kRElbow, 70}});
    return v;
  };
  // The last two keys are the first two with left and right swapped, and each arm swings against
  // the leg on its own side. Keys are 0.16 s apart, so a period of 0.64 gives the blend from the
  // last key back to the first the same length as the others. A period of 0.48 or less would lose
  // that closing blend.
  return {
      {0.00f, Join({{kLHipFlex, 40}, {kLKnee, 20}, {kRHipFlex, -30}, {kRKnee, 70}, {kLift, 0}},
                   arm(-35, 40))},
      {0.16f, Join({{kLHipFlex, 5}, {kLKnee, 10}, {kRHipFlex, 15}, {kRKnee, 95}, {kLift, 0.08f}},
                   arm(0, 0))},
      {0.32f, Join({{kRHipFlex, 40}, {kRKnee, 20}, {kLHipFlex, -30}, {kLKnee, 70}, {kLift, 0}},
                   arm(40, -35))},
      {0.48f, Join({{kRHipFlex, 5}, {kRKnee, 10}, {kLHipFlex, 15}, {kLKnee, 95}, {kLift, 0.08f}},
                   arm(0, 0))}};
}

// ---- Batting shots: one table row each -------------------------------------

struct ShotShape {
  // Serves as the clip's name and also as the striker state that selects it, through the loop at
  // the end of kBindings. Renaming a row therefore changes which state plays the shot.
  std::string_view name;
  // Reached in full at impact; the backlift uses only 0.3 of it.
  float plane;        // + off side, - leg side
  float impactSwing;  // bat angle when it meets the ball
  float followSwing, followCock;
  // Chooses between the two leg postures in MakeShot.
  bool frontFoot;
  float twist, lean, headPitch;
};

// A new row needs no other edit: kShotClips builds its clip and kBindings binds it. Values fill
// the fields by position, so two swapped angles would still compile.
constexpr ShotShape kShots[] = {
    {"StraightDrive_01", 0, 10, 150, 30, true, -5, 30, 25},
    {"Up", 0, 15, 195, 40, true, -10, 10, -10},
    {"UpRight", 35, 15, 140, 30, true, 10, 28, 20},
    {"Right", 85, 70, 125, 10, false, 25, 15, 10},
    {"DownRight", 130, 40, 75, 5, false, 10, 20, 15},
    {"DownLeft", -120, 30, 70, 5, false, -25, 15, 15},
    {"Left", -80, 80, 165, 20, false, -50, 5, 0},
    {"UpLeft", -35, 20, 160, 35, true, -30, 15, 0},
};

// Builds stance, backlift, impact and follow-through from one row. For "Right", the plane goes 0,
// 25.5, 85, 85, the twist -10, 15, 12.5, 25, and the lean 22, 22, 15, 10.5. The second lean is the
// stance value, since the backlift key does not set that channel.
Clip MakeShot(const ShotShape& s) {
  // Front foot strides out on the left leg; back foot bends the right knee more. These override
  // the stance, and what they omit keeps its stance value: kRHipAbduct stays 14 on the front foot,
  // kLHipFlex stays 18 on the back foot.
  V feet = s.frontFoot
               ? V{{kLHipAbduct, 35}, {kLHipFlex, 25}, {kLKnee, 45}, {kRKnee, 10}, {kRHipFlex, 5}}
               : V{{kLHipAbduct, 8}, {kRHipAbduct, 2}, {kRKnee, 35}, {kLKnee, 15}, {kRHipFlex, 30}};
  // The empty first key is the plain batting stance. `feet` is joined to both later keys because a
  // key inherits nothing from the one before; left out of the last, the legs would slide back to
  // the stance. As the clip does not loop, the follow-through is held until another clip is
  // chosen.
  return {s.name,
          false,
          0,
          kBattingStance,
          {{0.00f, {}},
           {0.22f,
            {{kBatSwing, -130}, {kBatCock, -40}, {kSpineTwist, 15}, {kBatPlane, s.plane * 0.3f}}},
           {0.42f, Join(feet, {{kBatSwing, s.impactSwing},
                               {kBatCock, 0},
                               {kBatPlane, s.plane},
                               {kSpineTwist, s.twist * 0.5f},
                               {kSpineLean, s.lean},
                               {kHeadPitch, s.headPitch}})},
           {0.75f, Join(feet, {{kBatSwing, s.followSwing},
                               {kBatCock, s.followCock},
                               {kBatPlane, s.plane},
                               {kSpineTwist, s.twist},
                               {kSpineLean, s.lean * 0.7f},
                               {kHeadPitch, s.headPitch}})}}};
}

// ---- The clips --------------------------------------------------------------

const Clip kStandIdle{
    "idle", true, 3.0f, kStandArms, {{0, {}}, {1.5f, {{kSpineLean, 3}, {kHeadPitch, 4}}}}};
// A single empty key makes a still figure: EvaluateClip returns the base over neutral whatever the
// time.
const Clip kBowlerIdle{"idle",
                       false,
                       0,
                       {{kRShoulderFlex, 30}, {kRElbow, 85}, {kRShoulderSwing, 20}, {kLElbow, 12}},
                       {{0, {}}}};
// A slow sway: the lean goes from 25 to 29 and the knees from 40 to 44 in one second, then back in
// the next. The second key sits at half the period so both halves last equally long.
const Clip kFielderIdle{"idle",
                        true,
                        2.0f,
                        kFielderReady,
                        {{0, {}}, {1.0f, {{kSpineLean, 29}, {kLKnee, 44}, {kRKnee, 44}}}}};
const Clip kKeeperIdle{"idle", false, 0, kKeeperCrouch, {{0, {}}}};
const Clip kUmpireIdle{"idle", false, 0, kUmpireRest, {{0, {}}}};
// Turned 60 degrees rather than the stance's 90, with kGrip at 1 so that the two-handed bat
// channels apply.
const Clip kStrikerIdle{"idle",
                        false,
                        0,
                        {{kBodyYaw, 60},
                         {kGrip, 1},
                         {kBatSwing, 12},
                         {kLHipAbduct, 8},
                         {kRHipAbduct, 8},
                         {kHeadYaw, -50},
                         {kSpineLean, 10}},
                        {{0, {}}}};
// kGrip is left at its neutral 0, so the bat is carried in one hand and kBatCarry sets its tilt.
const Clip kNonStrikerIdle{"idle",
                           false,
                           0,
                           {{kBatCarry, 15},
                            {kRShoulderFlex, 12},
                            {kSpineLean, 8},
                            {kLHipFlex, 12},
                            {kLKnee, 15},
                            {kLElbow, 12}},
                           {{0, {}}}};

// Taps the bat while waiting: the swing goes from -20 to -38 and back every 1.6 s. The first key
// equals the first key of each shot.
const Clip kReady{
    "Ready", true, 1.6f, kBattingStance, {{0, {}}, {0.8f, {{kBatSwing, -38}, {kBatCock, -18}}}}};

const Clip kRun{"run", true, 0.64f, {{kSpineLean, 12}, {kHeadPitch, -8}}, Stride(true)};
// "runing" is also the spelling of the state bound to this clip in kBindings. The binding's own
// string does the matching there, so the two are kept alike by hand.
const Clip kBatterRun{"runing", true, 0.64f, {{kSpineLean, 14}, {kBatCarry, -45}}, Stride(true)};
// Ends in a long reach with the right arm straight and the bat tilt eased from -45 to -15, and
// holds it. kBatCarry is in the base so that the first key matches the tilt of kBatterRun.
const Clip kRunEnd{"runEnd",
                   false,
                   0,
                   {{kBatCarry, -45}},
                   {{0.0f, {{kSpineLean, 14}, {kLHipFlex, 20}, {kLKnee, 30}}},
                    {0.3f,
                     {{kSpineLean, 45},
                      {kLHipFlex, 60},
                      {kLKnee, 60},
                      {kRHipFlex, -20},
                      {kRKnee, 20},
                      {kRShoulderFlex, 80},
                      {kRElbow, 0},
                      {kBatCarry, -15},
                      {kHeadPitch, 20}}}}};

// The second and third keys are identical on purpose: blending equal poses keeps the figure down
// from 0.3 to 0.55 s, and without the third it would start to rise at once. The last key omits the
// hips, so they return to neutral while the right arm comes up.
const Clip kGrab{"grab",
                 false,
                 0,
                 {},
                 {{0.0f, kFielderReady},
                  {0.3f,
                   {{kSpineLean, 75},
                    {kLHipFlex, 60},
                    {kRHipFlex, 20},
                    {kLKnee, 70},
                    {kRKnee, 30},
                    {kRShoulderFlex, 75},
                    {kRElbow, 5},
                    {kLShoulderFlex, 40},
                    {kHeadPitch, 30}}},
                  {0.55f,
                   {{kSpineLean, 75},
                    {kLHipFlex, 60},
                    {kRHipFlex, 20},
                    {kLKnee, 70},
                    {kRKnee, 30},
                    {kRShoulderFlex, 75},
                    {kRElbow, 5},
                    {kLShoulderFlex, 40},
                    {kHeadPitch, 30}}},
                  {0.9f,
                   {{kSpineLean, 20},
                    {kRShoulderFlex, 110},
                    {kRElbow, 70},
                    {kLShoulderFlex, 30},
                    {kLKnee, 20},
                    {kRKnee, 20}}}}};

// kLift goes 0, 0.45, 0.4 and then back to 0, because the last key does not set it and a missing
// channel falls to neutral. That omission is what lands the figure, while the bent elbows draw the
// hands in.
const Clip kGrabAir{
    "grabAir",
    false,
    0,
    {},
    {{0.0f, {{kLKnee, 35}, {kRKnee, 35}, {kLHipFlex, 25}, {kRHipFlex, 25}, {kSpineLean, 15}}},
     {0.25f,
      {{kLift, 0.45f},
       {kLShoulderFlex, 170},
       {kRShoulderFlex, 170},
       {kLElbow, 10},
       {kRElbow, 10},
       {kLKnee, 40},
       {kRKnee, 15},
       {kLHipFlex, 30},
       {kHeadPitch, -35}}},
     {0.45f,
      {{kLift, 0.4f},
       {kLShoulderFlex, 165},
       {kRShoulderFlex, 165},
       {kLElbow, 15},
       {kRElbow, 15},
       {kLKnee, 40},
       {kRKnee, 15},
       {kLHipFlex, 30},
       {kHeadPitch, -30}}},
     {0.8f,
      {{kLShoulderFlex, 100},
       {kRShoulderFlex, 100},
       {kLElbow, 80},
       {kRElbow, 80},
       {kLShoulderSwing, 30},
       {kRShoulderSwing, 30},
       {kLKnee, 25},
       {kRKnee, 25}}}}};

// The base fixes the right arm, which Stride(false) leaves alone. With a period of 0.6 the closing
// blend lasts 0.12 s instead of 0.16.
const Clip kRunUp{"runup",
                  true,
                  0.6f,
                  {{kSpineLean, 10}, {kRShoulderFlex, 60}, {kRElbow, 100}, {kRShoulderSwing, 30}},
                  Stride(false)};
// The right arm's abduction runs 30, 60, 180, 260 to carry it over the top and down the far side.
// Blend interpolates the raw numbers and knows nothing of full turns: -100 is the same direction
// as 260, but would send the arm back the way it came. kLift appears only in the key at 0.2 s, so
// the leap is over by 0.35 s.
const Clip kDeliver{"deliver",
                    false,
                    0,
                    {},
                    {{0.0f,
                      {{kBodyYaw, 30},
                       {kRShoulderFlex, 40},
                       {kRElbow, 90},
                       {kLShoulderFlex, 40},
                       {kLElbow, 80},
                       {kLHipFlex, 60},
                       {kLKnee, 90},
                       {kSpineLean, 5}}},
                     {0.2f,
                      {{kLift, 0.35f},
                       {kBodyYaw, 80},
                       {kSpineLean, -15},
                       {kLShoulderAbduct, 120},
                       {kLElbow, 10},
                       {kRShoulderAbduct, 30},
                       {kRShoulderFlex, -20},
                       {kLHipFlex, 50},
                       {kLKnee, 80},
                       {kRKnee, 40}}},
                     {0.35f,
                      {{kBodyYaw, 80},
                       {kSpineLean, -20},
                       {kLShoulderAbduct, 140},
                       {kRShoulderAbduct, 60},
                       {kRShoulderFlex, -30},
                       {kRKnee, 20},
                       {kLHipAbduct, 35},
                       {kLKnee, 10}}},
                     {0.5f,
                      {{kBodyYaw, 20},
                       {kSpineLean, 10},
                       {kRShoulderAbduct, 180},
                       {kLShoulderAbduct, 40},
                       {kLShoulderFlex, 20},
                       {kLHipAbduct, 30},
                       {kLKnee, 5},
                       {kRHipAbduct, -10},
                       {kRKnee, 20}}},
                     {0.7f,
                      {{kBodyYaw, -10},
                       {kSpineLean, 50},
                       {kSpineTwist, -30},
                       {kRShoulderAbduct, 260},
                       {kRShoulderFlex, 30},
                       {kLShoulderAbduct, 20},
                       {kLShoulderFlex, -30},
                       {kRHipFlex, -40},
                       {kRKnee, 60},
                       {kLKnee, 20}}},
                     {1.2f,
                      {{kSpineLean, 20},
                       {kRShoulderAbduct, 20},
                       {kRShoulderFlex, 20},
                       {kLShoulderAbduct, 10},
                       {kRHipFlex, 20},
                       {kRKnee, 20}}}}};

// Rises out of the crouch in a quarter of a second, hips from 100 to 40, then holds with the hands
// up.
const Clip kKeeperCatch{"catch",
                        false,
                        0,
                        {},
                        {{0.0f, kKeeperCrouch},
                         {0.25f,
                          {{kSpineLean, 10},
                           {kLHipFlex, 40},
                           {kRHipFlex, 40},
                           {kLKnee, 50},
                           {kRKnee, 50},
                           {kLShoulderFlex, 80},
                           {kRShoulderFlex, 80},
                           {kLElbow, 60},
                           {kRElbow, 60},
                           {kLShoulderSwing, 25},
                           {kRShoulderSwing, 25},
                           {kHeadPitch, 10}}}}};

// Builds both dives from one description by choosing mirrored channels. `side` must be 1 or -1,
// since it also multiplies the roll: 60, 85, 88 to the left, and the same negated to the right.
Clip Dive(std::string_view name, float side) {
  // side +1 dives to the keeper's left (roll +), -1 to the right.
  Channel lead = side > 0 ? kLShoulderAbduct : kRShoulderAbduct;
  // The trailing arm uses flex, not abduction, so it comes up in front of the body while the
  // leading arm goes out sideways.
  Channel trail = side > 0 ? kRShoulderFlex : kLShoulderFlex;
  Channel leadHip = side > 0 ? kLHipAbduct : kRHipAbduct;
  Channel trailKnee = side > 0 ? kRKnee : kLKnee;
  // Repeated in all three later keys because each key is built afresh from base and neutral; only
  // lift, roll and, at the end, head pitch vary on top of it.
  V stretch = {{lead, 165},  {trail, 150},  {kLElbow, 5},
               {kRElbow, 5}, {leadHip, 35}, {trailKnee, 45}};
  return {name,
          false,
          0,
          {},
          {{0.0f, kKeeperCrouch},
           {0.2f, Join(stretch, {{kLift, 0.35f}, {kBodyRoll, 60 * side}})},
           {0.45f, Join(stretch, {{kLift, 0.05f}, {kBodyRoll, 85 * side}})},
           {0.9f, Join(stretch, {{kLift, 0.0f}, {kBodyRoll, 88 * side}, {kHeadPitch, -20}})}}};
}
// The striker has shots named "Left" and "Right" too. Only the role masks in kBindings keep these
// apart from them.
const Clip kDiveLeft = Dive("Left", 1);
const Clip kDiveRight = Dive("Right", -1);

// Stays lower than kKeeperCatch: hips 60 and knees 70, against 40 and 50.
const Clip kKeeperTake{"Center",
                       false,
                       0,
                       {},
                       {{0.0f, kKeeperCrouch},
                        {0.25f,
                         {{kSpineLean, 20},
                          {kLHipFlex, 60},
                          {kRHipFlex, 60},
                          {kLKnee, 70},
                          {kRKnee, 70},
                          {kLShoulderFlex, 60},
                          {kRShoulderFlex, 60},
                          {kLShoulderSwing, 30},
                          {kRShoulderSwing, 30},
                          {kLElbow, 70},
                          {kRElbow, 70},
                          {kHeadPitch, 20}}}}};

// Opens with the hands already gathered, elbows at 70, instead of in the crouch. The elbows then
// straighten to 10 within 0.2 s as the spine tips forward, which makes the thrust.
const Clip kStump{"stump",
                  false,
                  0,
                  {},
                  {{0.0f,
                    {{kSpineLean, 20},
                     {kLHipFlex, 50},
                     {kRHipFlex, 50},
                     {kLKnee, 60},
                     {kRKnee, 60},
                     {kLShoulderFlex, 90},
                     {kRShoulderFlex, 90},
                     {kLElbow, 70},
                     {kRElbow, 70},
                     {kLShoulderSwing, 25},
                     {kRShoulderSwing, 25}}},
                   {0.2f,
                    {{kSpineLean, 55},
                     {kLHipFlex, 70},
                     {kRHipFlex, 30},
                     {kLKnee, 70},
                     {kRKnee, 40},
                     {kLShoulderFlex, 60},
                     {kRShoulderFlex, 60},
                     {kLElbow, 10},
                     {kRElbow, 10},
                     {kLShoulderSwing, 20},
                     {kRShoulderSwing, 20},
                     {kHeadPitch, 30}}}}};

// Umpire signals: raise from rest, then hold (or wave, for four).
Clip Signal(std::string_view name, const V& arms) {
  // Joining `arms` after the rest posture means a signal lists only what differs. It must still
  // write a 0 wherever the rest value is not wanted: leaving out the shoulder swing would keep it
  // at 45, not at neutral.
  return {name, false, 0, {}, {{0.0f, kUmpireRest}, {0.3f, Join(kUmpireRest, arms)}}};
}
const Clip kSix = Signal("six", {{kLShoulderFlex, 175},
                                 {kRShoulderFlex, 175},
                                 {kLElbow, 5},
                                 {kRElbow, 5},
                                 {kLShoulderSwing, 0},
                                 {kRShoulderSwing, 0}});
// The left arm is not listed, so it stays in the rest posture. kFinger goes from 0 to 1 along with
// the arm.
const Clip kOut =
    Signal("out", {{kRShoulderFlex, 160}, {kRElbow, 10}, {kRShoulderSwing, 0}, {kFinger, 1}});
const Clip kWide = Signal("wide", {{kLShoulderAbduct, 90},
                                   {kRShoulderAbduct, 90},
                                   {kLShoulderFlex, 0},
                                   {kRShoulderFlex, 0},
                                   {kLElbow, 0},
                                   {kRElbow, 0},
                                   {kLShoulderSwing, 0},
                                   {kRShoulderSwing, 0}});
const Clip kNoBall = Signal(
    "noball", {{kRShoulderAbduct, 90}, {kRShoulderFlex, 0}, {kRElbow, 0}, {kRShoulderSwing, 0}});
// The wave lives in the keys and the raised arm in the base, so the arm is up from the first
// frame, unlike in clips made by Signal. The swing goes from -40 to 65 and back once a second, and
// both keys override the 45 that kUmpireRest puts in the base.
const Clip kFour{"four",
                 true,
                 1.0f,
                 Join(kUmpireRest, {{kRShoulderFlex, 90}, {kRElbow, 10}}),
                 {{0.0f, {{kRShoulderSwing, -40}}}, {0.5f, {{kRShoulderSwing, 65}}}}};

// Must stay above kBindings, which stores pointers to these elements: objects in one source file
// are initialised in order of definition. Being const, the vector never reallocates afterwards, so
// the pointers stay valid.
const std::vector<Clip> kShotClips = [] {
  std::vector<Clip> v;
  for (const ShotShape& s : kShots) v.push_back(MakeShot(s));
  return v;
}();

constexpr uint32_t kBatters = RoleBit(FigureRole::kStriker) | RoleBit(FigureRole::kNonStriker);
// Keeper and bowler share the fielder's running and grabbing flags.
constexpr uint32_t kChasers =
    RoleBit(FigureRole::kFielder) | RoleBit(FigureRole::kKeeper) | RoleBit(FigureRole::kBowler);
constexpr uint32_t kUmp = RoleBit(FigureRole::kUmpire);
constexpr uint32_t kStriker = RoleBit(FigureRole::kStriker);
constexpr uint32_t kKeeper = RoleBit(FigureRole::kKeeper);
constexpr uint32_t kBowler = RoleBit(FigureRole::kBowler);
constexpr uint32_t kFielder = RoleBit(FigureRole::kFielder);

// Order matters to a lookup that takes the first match, as Select does. Flag rows stand before
// state rows, so a raised flag beats the state, and "grabAir" beats "grab", which beats "run" when
// several are set. Rows with the same name, such as the two "run" flags, must have role masks that
// do not overlap, or the later one is hidden for the shared roles.
const std::vector<Binding> kBindings = [] {
  std::vector<Binding> b = {
      {kUmp, true, "six", &kSix},
      {kUmp, true, "four", &kFour},
      {kUmp, true, "out", &kOut},
      {kUmp, true, "wide", &kWide},
      {kUmp, true, "noball", &kNoBall},
      {kChasers, true, "grabAir", &kGrabAir},
      {kChasers, true, "grab", &kGrab},
      {kChasers, true, "run", &kRun},
      {kBatters, true, "run", &kBatterRun},
      {kBatters, false, "runing", &kBatterRun},
      {kBatters, false, "run", &kBatterRun},
      {kBatters, false, "runEnd", &kRunEnd},
      {kStriker, false, "Ready", &kReady},
      {kKeeper, false, "catch", &kKeeperCatch},
      {kKeeper, false, "Left", &kDiveLeft},
      {kKeeper, false, "Right", &kDiveRight},
      {kKeeper, false, "Center", &kKeeperTake},
      {kKeeper, false, "stump", &kStump},
      {kBowler, false, "runup", &kRunUp},
      {kBowler, false, "deliver", &kDeliver},
      {kChasers, false, "run", &kRun},
      {kChasers, false, "runing", &kRun},
      {kFielder, false, "grab", &kGrab},
      {kFielder, false, "grabAir", &kGrabAir},
  };
  // The loop variable has to be a reference: `&c` must point at the element in kShotClips, not at
  // a copy that ends with the iteration.
  for (const Clip& c : kShotClips) b.push_back({kStriker, false, c.name, &c});
  return b;
}();

}  // namespace

// Gives the value of a channel that neither a clip's base nor its key sets. Those not assigned
// here are 0, as Pose zero-initialises its array. Changing a number shifts every clip that leaves
// that channel out.
Pose NeutralPose() {
  Pose p;
  p[kLShoulderAbduct] = p[kRShoulderAbduct] = 6;
  p[kLElbow] = p[kRElbow] = 8;
  p[kLKnee] = p[kRKnee] = 3;
  return p;
}

// The result is never null and points to a constant that lasts as long as the program, so callers
// need not free or copy it.
const Clip* IdleClip(FigureRole role) {
  switch (role) {
    case FigureRole::kStriker:
      return &kStrikerIdle;
    case FigureRole::kNonStriker:
      return &kNonStrikerIdle;
    case FigureRole::kBowler:
      return &kBowlerIdle;
    case FigureRole::kFielder:
      return &kFielderIdle;
    case FigureRole::kKeeper:
      return &kKeeperIdle;
    case FigureRole::kUmpire:
      return &kUmpireIdle;
    // kCount is listed instead of a default label, so compilers that check switches over enums can
    // report a role added later. It ends up at kStandIdle, as does a value outside the enum.
    case FigureRole::kCount:
      break;
  }
  return &kStandIdle;
}

// A view of kBindings, not a copy. Neither the list nor the clips it points to change once
// initialised, so the span can be kept.
std::span<const Binding> Bindings() {
  return kBindings;
}

}  // namespace gfx
