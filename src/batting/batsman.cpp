/*
 * Turns a swing angle into one animation. SwingBat walks the table for the angle's sign and calls
 * the first matching row's method, which sets a trigger or plays a state on the Animator that
 * Start looked up. Start must therefore run before any shot, as the pointer is not tested.
 */
#include "batting/batsman.h"

#include <cmath>

#include "engine/object.h"

namespace {

using Shot = void (Batsman::*)();

// A bound is excluded from its own row: 22.5 falls through to SwipeDownLeft, and -22.5 to
// SwipeDownRight.
struct ShotRow {
  float bound;
  Shot shot;
};

// For angles >= 0 the first row with Angle < bound wins.
constexpr ShotRow kPositive[] = {
    {22.5f, &Batsman::SwipeDown},     {67.5f, &Batsman::SwipeDownLeft},
    {112.5f, &Batsman::SwipeLeft},    {157.5f, &Batsman::SwipeUpLeft},
    {180, &Batsman::SwipeUp},         {202.5f, &Batsman::SwipeDownLeft},
    {247.5f, &Batsman::SwipeUpRight}, {292.5f, &Batsman::SwipeRight},
    {360, &Batsman::SwipeDownRight},
};

// For angles < 0 the first row with Angle > bound wins.
constexpr ShotRow kNegative[] = {
    {-22.5f, &Batsman::SwipeDown},   {-67.5f, &Batsman::SwipeDownRight},
    {-112.5f, &Batsman::SwipeRight}, {-157.5f, &Batsman::SwipeUpRight},
    {-180, &Batsman::SwipeUp},       {-202.5f, &Batsman::SwipeUpLeft},
    {-247.5f, &Batsman::SwipeLeft},  {-292.5f, &Batsman::SwipeDownLeft},
    {-337.5f, &Batsman::SwipeDown},  {-360, &Batsman::SwipeDownLeft},
};

}  // namespace

void Batsman::Fields(engine::FieldSet<Batsman>& f) {
  f.Needs<engine::Animator>();  // the figure's, on which the shots play
  // These names must match the strings the shots pass below: one state for Play, seven triggers
  // for SetTrigger.
  f.Check("Animator", [](const Batsman& b) {
    return engine::AnimatorLacks(
        b.gameObject().GetComponent<engine::Animator>(), {"StraightDrive_01"},
        {"Up", "UpRight", "Right", "DownRight", "DownLeft", "Left", "UpLeft"});
  });
}

void Batsman::Start() {
  m_Animator = GetComponent<engine::Animator>();
}

void Batsman::Trigger(const char* name) {
  m_Animator->SetTrigger(name);
}

void Batsman::SwipeUp() {
  Trigger("Up");
}
void Batsman::SwipeUpRight() {
  Trigger("UpRight");
}
void Batsman::SwipeRight() {
  Trigger("Right");
}
void Batsman::SwipeDownRight() {
  Trigger("DownRight");
}
// The straight drive has no trigger of its own: it is played from its start.
void Batsman::SwipeDown() {
  m_Animator->Play("StraightDrive_01", 0, 0);
}
void Batsman::SwipeDownLeft() {
  Trigger("DownLeft");
}
void Batsman::SwipeLeft() {
  Trigger("Left");
}
void Batsman::SwipeUpLeft() {
  Trigger("UpLeft");
}

void Batsman::SwingBat(float Angle) {
  if (std::isnan(Angle)) return;
  if (Angle >= 0) {
    for (const ShotRow& r : kPositive) {
      if (Angle < r.bound) return (this->*r.shot)();
    }
    // Reached from 360 upwards, since the last bound is excluded too.
    return;
  }
  // Bounds descend, so row order matters: -100 is not above -22.5 or -67.5 but is above -112.5,
  // which gives SwipeRight.
  for (const ShotRow& r : kNegative) {
    if (Angle > r.bound) return (this->*r.shot)();
  }
}
