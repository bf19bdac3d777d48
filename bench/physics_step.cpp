// One physics step of a match in flight, through engine::physics::World and through a bare
// Bullet world holding the same bodies, so the wrapper's cost reads as a ratio.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/world.h"

namespace {

using namespace engine;
using namespace engine::physics;

constexpr float kBallRadius = 0.036f;
constexpr Vec3 kStumpHalf{0.0175f, 0.3555f, 0.0175f};
constexpr Vec3 kBatHalf{0.054f, 0.3f, 0.02f};
constexpr float kStumpX[3] = {-0.11f, 0, 0.11f};
constexpr float kEndZ[2] = {-10.06f, 10.06f};
constexpr int kDeliverySteps = 60;  // the ball is bowled again every half second

// Where the bowled ball starts and how it flies; both worlds follow the same script.
Vec3 BallStart() {
  return {0.05f, 2.2f, -8};
}
Vec3 BallVelocity() {
  return {0, -4, 45};
}
// The bat swings through the ball's path near the far stumps.
Vec3 BatPosition(int step) {
  float a = static_cast<float>(step % kDeliverySteps - 20) / kDeliverySteps * kPi;
  return {0.3f * std::cos(a), 0.33f, 9.2f - 0.3f * std::sin(a)};
}

struct WrappedMatch {
  World world;
  BodyId ball = 0, bat = 0;
  int step = 0;
  long contacts = 0;

  WrappedMatch() {
    BodyDesc ground;
    ground.kind = BodyKind::Static;
    ground.shape = Shape::Plane();
    ground.material = {0.5f, 0.6f, 0.004f};
    world.Create(ground);
    for (float z : kEndZ)
      for (float x : kStumpX) {
        BodyDesc stump;
        stump.shape = Shape::Box(kStumpHalf);
        stump.mass = 0.3f;
        stump.position = {x, kStumpHalf.y, z};
        stump.useGravity = false;
        world.Create(stump);
      }
    BodyDesc bat;
    bat.kind = BodyKind::Kinematic;
    bat.shape = Shape::Box(kBatHalf);
    bat.position = BatPosition(0);
    this->bat = world.Create(bat);
    BodyDesc crease;
    crease.kind = BodyKind::Static;
    crease.isTrigger = true;
    crease.shape = Shape::Box({1.5f, 1, 0.6f});
    crease.position = {0, 0, 9};
    world.Create(crease);
    BodyDesc boundary = crease;
    boundary.shape = Shape::Cylinder(65, 40);
    boundary.position = {};
    world.Create(boundary);
    BodyDesc ballDesc;
    ballDesc.shape = Shape::Sphere(kBallRadius);
    ballDesc.mass = 0.156f;
    ballDesc.material = {0.5f, 0.5f, 0.004f};
    ballDesc.continuousCollision = true;
    ballDesc.position = BallStart();
    ball = world.Create(ballDesc);
    world.SetVelocity(ball, BallVelocity());
  }

  void Step() {
    if (++step % kDeliverySteps == 0) {
      world.SetPose(ball, BallStart(), {});
      world.SetVelocity(ball, BallVelocity());
      world.SetAngularVelocity(ball, {});
    }
    world.SetPose(bat, BatPosition(step), Quat::Identity());
    world.Step(kFixedStep);
    contacts += static_cast<long>(world.Contacts().size());
  }
  long Contacts() const { return contacts; }
};

// The same bodies and settings straight on Bullet, with no events collected.
struct BareMatch {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  btRigidBody* ball = nullptr;
  btRigidBody* bat = nullptr;
  int step = 0;

  btRigidBody* Add(btCollisionShape* shape, float mass, btVector3 at, int group, int mask) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setIdentity();
    info.m_startWorldTransform.setOrigin(at);
    info.m_linearSleepingThreshold = 0.02f;
    info.m_angularSleepingThreshold = 0.05f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get(), group, mask);
    return bodies.back().get();
  }
  btCollisionShape* Keep(btCollisionShape* shape) {
    shapes.emplace_back(shape);
    return shape;
  }

  BareMatch() {
    world.setGravity({0, -9.81f, 0});
    const int all = btBroadphaseProxy::AllFilter;
    const int staticGroup = btBroadphaseProxy::StaticFilter;
    const int kinematicGroup = btBroadphaseProxy::KinematicFilter;
    const int fixedMask = all ^ (staticGroup | kinematicGroup);
    Add(Keep(new btStaticPlaneShape({0, 1, 0}, 0)), 0, {0, 0, 0}, staticGroup, fixedMask);
    btCollisionShape* stump = Keep(new btBoxShape({kStumpHalf.x, kStumpHalf.y, kStumpHalf.z}));
    for (float z : kEndZ)
      for (float x : kStumpX) {
        btRigidBody* s =
            Add(stump, 0.3f, {x, kStumpHalf.y, z}, btBroadphaseProxy::DefaultFilter, all);
        s->setFlags(s->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        s->setGravity({0, 0, 0});
      }
    Vec3 b = BatPosition(0);
    bat = Add(Keep(new btBoxShape({kBatHalf.x, kBatHalf.y, kBatHalf.z})), 0, {b.x, b.y, b.z},
              kinematicGroup, fixedMask);
    bat->setCollisionFlags(bat->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    bat->setActivationState(DISABLE_DEACTIVATION);
    for (btCollisionShape* trigger :
         {Keep(new btBoxShape({1.5f, 1, 0.6f})), Keep(new btCylinderShape({65, 20, 65}))}) {
      btRigidBody* t = Add(trigger, 0, {0, 0, 0}, btBroadphaseProxy::SensorTrigger, 0);
      t->setCollisionFlags(t->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    Vec3 s = BallStart();
    ball = Add(Keep(new btSphereShape(kBallRadius)), 0.156f, {s.x, s.y, s.z},
               btBroadphaseProxy::DefaultFilter, all);
    ball->setCcdMotionThreshold(kBallRadius * 0.5f);
    ball->setCcdSweptSphereRadius(kBallRadius);
    Launch();
  }
  ~BareMatch() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
  }

  void Launch() {
    Vec3 s = BallStart(), v = BallVelocity();
    btTransform t;
    t.setIdentity();
    t.setOrigin({s.x, s.y, s.z});
    ball->setCenterOfMassTransform(t);
    ball->setLinearVelocity({v.x, v.y, v.z});
    ball->setAngularVelocity({0, 0, 0});
    ball->activate(true);
  }

  void Step() {
    if (++step % kDeliverySteps == 0) Launch();
    Vec3 b = BatPosition(step);
    btTransform t;
    t.setIdentity();
    t.setOrigin({b.x, b.y, b.z});
    bat->setWorldTransform(t);
    world.stepSimulation(kFixedStep, 0);
  }
  long Contacts() const { return -1; }
};

template <class Match>
void BM_MatchStep(benchmark::State& state) {
  auto match = std::make_unique<Match>();
  for (auto _ : state) match->Step();
  state.SetItemsProcessed(state.iterations());
  // Shows the script keeps the ball busy: contacts reported per delivery (-1: not collected).
  if (match->Contacts() >= 0)
    state.counters["contacts/delivery"] =
        static_cast<double>(match->Contacts()) * kDeliverySteps / state.iterations();
}
BENCHMARK_TEMPLATE(BM_MatchStep, WrappedMatch)->Name("PhysicsStep/Wrapped");
BENCHMARK_TEMPLATE(BM_MatchStep, BareMatch)->Name("PhysicsStep/BareBullet");

// Prints the wrapped step's time over the bare one's after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        seconds_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto wrapped = seconds_.find("PhysicsStep/Wrapped");
    auto bare = seconds_.find("PhysicsStep/BareBullet");
    if (wrapped != seconds_.end() && bare != seconds_.end() && bare->second > 0)
      std::printf("wrapper / bare Bullet step time: %.2f\n", wrapped->second / bare->second);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
