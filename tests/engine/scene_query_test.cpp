// Finding objects and components, hierarchy and copies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

// The value acts as a label, so a test can tell which component a search returned and whether a
// copy took over its configuration.
struct Marker : engine::Behaviour {
  int value = 0;
};
struct Other : engine::Behaviour {};

class SceneQuery : public ::testing::Test {
 protected:
  engine::Runtime rt;
  engine::Scene& s = rt.scene();
};

TEST_F(SceneQuery, TagSearchKeepsCreationOrderAndSkipsHidden) {
  // Created in an order unlike their names, with other objects between them.
  const char* names[] = {"Slip", "Point", "Cover", "MidOff", "Fine"};
  // Each tagged object follows an untagged one, so a search that returned neighbours or sorted by
  // name would give a different list.
  for (const char* n : names) {
    s.CreateObject(std::string("x") + n);
    s.CreateObject(n).SetTag("Fielder");
  }
  s.Find("Cover")->SetActive(false);
  std::vector<std::string> found;
  for (auto* o : s.FindGameObjectsWithTag("Fielder")) found.push_back(o->name());
  EXPECT_EQ(found, (std::vector<std::string>{"Slip", "Point", "MidOff", "Fine"}));
}

// Find gives the first object of that name in creation order, hidden or not,
// through renames, copies and destruction.
TEST_F(SceneQuery, FindByNameKeepsCreationOrderThroughRenamesAndDestroys) {
  auto& first = s.CreateObject("Ball");
  auto& second = s.CreateObject("Ball");
  // Made before its copy, so while both are called Spare this one would be found first.
  auto& older = s.CreateObject("Spare");
  EXPECT_EQ(s.Find("Ball"), &first);
  first.SetActive(false);
  EXPECT_EQ(s.Find("Ball"), &first) << "hidden objects count";
  first.SetName("OldBall");
  EXPECT_EQ(s.Find("Ball"), &second);
  EXPECT_EQ(s.Find("OldBall"), &first);
  first.SetName("Ball");
  // The order is that of creation, not of naming: taking the name back puts the object ahead of
  // second again.
  EXPECT_EQ(s.Find("Ball"), &first) << "renamed back, it is first again";
  // A copy keeps the name of its source unchanged. Once older is renamed, the copy is the only
  // Spare left.
  auto& copy = s.Instantiate(older, {}, engine::Quat::Identity());
  older.SetName("Gone");
  EXPECT_EQ(s.Find("Spare"), &copy);
  s.Destroy(first);
  s.Destroy(copy);
  // Destroy takes effect at the end of the frame, so a search by name still returns the object
  // until the Step below.
  EXPECT_EQ(s.Find("Ball"), &first) << "until the frame ends";
  rt.Step(0.01f);
  EXPECT_EQ(s.Find("Ball"), &second);
  EXPECT_EQ(s.Find("Spare"), nullptr);
  EXPECT_EQ(s.Find("Gone"), &older);
  EXPECT_EQ(s.Find(""), nullptr);
}

TEST_F(SceneQuery, ComponentLookupsWalkTheHierarchy) {
  auto& root = s.CreateObject("root");
  auto& mid = s.CreateObject("mid", &root.transform());
  auto& leaf = s.CreateObject("leaf", &mid.transform());
  auto& m = mid.AddComponent<Marker>();
  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m);
  EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &m);
  // Hiding mid hides its Marker from searches that go down the tree or across the scene; passing
  // true brings hidden objects back into the downward search.
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &m);
  EXPECT_EQ(s.FindObjectOfType<Marker>(), nullptr) << "hidden objects are not found";
  mid.SetActive(true);
  EXPECT_EQ(s.FindObjectOfType<Marker>(), &m);
  EXPECT_EQ(s.FindObjectOfType<Other>(), nullptr);
}

// Searches by class give the shown, undestroyed components of that class in creation order,
// whichever objects they sit on and whatever else is attached between them.
TEST_F(SceneQuery, ClassSearchesFollowAddsCopiesAndDestroys) {
  // Runs a fresh search on each call and returns the labels in the order found, so one comparison
  // checks both membership and order.
  auto values = [&] {
    std::vector<int> values;
    for (const Marker* m : s.FindObjectsOfType<Marker>()) values.push_back(m->value);
    return values;
  };
  auto& a = s.CreateObject("a");
  a.AddComponent<Other>();
  a.AddComponent<Marker>().value = 1;
  auto& b = s.CreateObject("b");
  b.AddComponent<Marker>().value = 2;
  auto& c = s.CreateObject("c", &b.transform());
  c.AddComponent<Other>();
  c.AddComponent<Marker>().value = 3;
  // Added to the first object after the others were set up. It comes last in the result, which
  // shows that the order follows the components and not the objects holding them.
  a.AddComponent<Marker>().value = 4;
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4}));
  // Copying b brings its child c along. The copies start with the labels 2 and 3, so they are
  // relabelled 5 and 6 to tell them from their sources.
  auto& copy = s.Instantiate(b, {}, engine::Quat::Identity());
  copy.GetComponent<Marker>()->value = 5;
  copy.transform().GetChild(0)->gameObject().GetComponent<Marker>()->value = 6;
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  b.SetActive(false);
  // Hiding b removes 2, and also 3, whose object c is a child of b.
  EXPECT_EQ(values(), (std::vector<int>{1, 4, 5, 6})) << "hidden with its parent";
  b.SetActive(true);
  // Unlike a search by name, a search by class drops a destroyed component at once, children
  // included: 5 and 6 go before any Step.
  s.Destroy(copy);
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4}))
      << "destroyed: not found, even before the frame ends";
  rt.Step(0.01f);
  // Takes Markers 1 and 4 and one Other with it. The Other on c remains, which is why the search
  // for that class still succeeds below.
  s.Destroy(a);
  rt.Step(0.01f);
  EXPECT_EQ(values(), (std::vector<int>{2, 3}));
  EXPECT_EQ(s.FindObjectOfType<Marker>()->value, 2);
  EXPECT_NE(s.FindObjectOfType<Other>(), nullptr);
  s.Destroy(c);
  rt.Step(0.01f);
  EXPECT_EQ(s.FindObjectOfType<Other>(), nullptr) << "the last of its class gone";
}

TEST_F(SceneQuery, ChildrenFollowTheirParent) {
  auto& parent = s.CreateObject("p");
  auto& child = s.CreateObject("c", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  parent.transform().SetPosition({0, 0, 10});
  // A turn of 90 degrees about y carries the child's offset (1, 0, 0) to (0, 0, -1). Added to the
  // parent at z = 10, that gives z = 9.
  parent.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
  engine::Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.z, 9, 1e-5) << "a child one unit to the right turns with its parent";
  // Without a second argument, SetParent keeps the world pose and works out a new local one;
  // passing false, as a later test does, keeps the local pose instead.
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().z, 9, 1e-5) << "world position stays";
}

TEST_F(SceneQuery, InstantiateCopiesConfigurationAndChildren) {
  auto& tmpl = s.CreateObject("Dot");
  tmpl.SetTag("Dot");
  tmpl.AddComponent<Marker>().value = 7;
  s.CreateObject("Sub", &tmpl.transform());
  auto& holder = s.CreateObject("Holder");
  auto& copy = s.Instantiate(tmpl, {1, 2, 3}, engine::Quat::Identity(), &holder.transform());
  EXPECT_NE(&copy, &tmpl);
  EXPECT_EQ(copy.tag(), "Dot");
  ASSERT_NE(copy.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Marker>()->value, 7);
  // The value is carried over, but into a component of its own, so changing the copy leaves the
  // template as it was.
  EXPECT_NE(copy.GetComponent<Marker>(), tmpl.GetComponent<Marker>());
  EXPECT_EQ(copy.transform().childCount(), 1);
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  EXPECT_EQ(copy.transform().position(), (engine::Vec3{1, 2, 3}));
}

// World poses are read, then any link of the chain changes: every read after
// it sees the change, however far down the chain it is asked for.
TEST_F(SceneQuery, WorldPosesFollowEveryChangeUpTheChain) {
  auto& root = s.CreateObject("root");
  auto& mid = s.CreateObject("mid", &root.transform());
  auto& leaf = s.CreateObject("leaf", &mid.transform());
  auto& other = s.CreateObject("other");
  mid.transform().SetLocalPosition({0, 0, 1});
  leaf.transform().SetLocalPosition({1, 0, 0});
  // Compares the leaf's world position after each change. Because it reads the pose every time, a
  // stored result that is not renewed after the next change would show up here.
  auto expect = [&](engine::Vec3 want, const char* after) {
    engine::Vec3 p = leaf.transform().position();
    EXPECT_NEAR(p.x, want.x, 1e-5) << after;
    EXPECT_NEAR(p.y, want.y, 1e-5) << after;
    EXPECT_NEAR(p.z, want.z, 1e-5) << after;
  };
  expect({1, 0, 1}, "at the start");
  root.transform().SetPosition({0, 5, 0});
  expect({1, 5, 1}, "the root moved");
  root.transform().SetLocalScale({2, 2, 2});
  // Root scale 2 doubles the offset (1, 0, 1) to (2, 0, 2), and the root's own y of 5 is added
  // unscaled.
  expect({2, 5, 2}, "the root grew");
  EXPECT_EQ(leaf.transform().lossyScale(), (engine::Vec3{2, 2, 2}));
  mid.transform().SetLocalRotation(engine::Quat::Euler(0, 90, 0));
  // The leaf's offset (1, 0, 0) turns to (0, 0, -1) and cancels mid's (0, 0, 1), leaving the leaf
  // exactly on the root.
  expect({0, 5, 0}, "the middle turned");
  other.transform().SetPosition({10, 0, 0});
  // With false, mid keeps its local position, rotation and scale. The leaf loses the root's
  // doubling and its height, and ends at (10, 0, 1) + (0, 0, -1) = (10, 0, 0).
  mid.transform().SetParent(&other.transform(), false);
  expect({10, 0, 0}, "the middle changed parent");
  other.transform().Translate({0, 1, 0}, engine::Space::World);
  expect({10, 1, 0}, "the new parent moved");
  auto& copy = s.Instantiate(mid, {3, 0, 0}, engine::Quat::Identity());
  engine::Vec3 c = copy.transform().GetChild(0)->position();
  // The copy gets an identity rotation in place of mid's turn, so the leaf's local (1, 0, 0)
  // points along x again: 3 + 1 = 4.
  EXPECT_NEAR(c.x, 4, 1e-5) << "a copy's child sits on the copy";
  EXPECT_NEAR(c.z, 0, 1e-5);
}

// Setting the pose a transform already holds changes nothing and touches nothing: neither its
// version nor its children's move. Any other value does, a signed zero included.
TEST_F(SceneQuery, WritingTheHeldPoseTouchesNothing) {
  auto& root = s.CreateObject("root");
  auto& child = s.CreateObject("child", &root.transform());
  engine::Transform& t = root.transform();
  t.SetPositionAndRotation({1, 0, 3}, engine::Quat::Euler(0, 30, 0));
  child.transform().SetLocalPosition({0, 0, 1});
  // Read back from the transform rather than written out again, so the rows below hand in exactly
  // the values it returns.
  const engine::Vec3 held = t.position();
  const engine::Quat turn = t.rotation();
  struct Write {
    const char* what;
    std::function<void()> write;
    bool touches;
  };
  // The rows run in order on the same root. Those that must touch nothing come first, while the
  // pose is still the one captured above.
  const Write writes[] = {
      {"the same position", [&] { t.SetPosition(held); }, false},
      {"the same rotation", [&] { t.SetRotation(turn); }, false},
      {"the same pose", [&] { t.SetPositionAndRotation(held, turn); }, false},
      {"the same local position", [&] { t.SetLocalPosition(t.localPosition()); }, false},
      {"the same local rotation", [&] { t.SetLocalRotation(t.localRotation()); }, false},
      {"the same scale",
       [&] {
         t.SetLocalScale({1, 1, 1});
       },
       false},
      {"a zero of the other sign",
       [&] {
         // -0.0f == 0.0f is true for floats, so a plain comparison would take this for the held
         // pose and skip the write.
         t.SetPosition({held.x, -0.0f, held.z});
       },
       true},
      {"another position",
       [&] {
         t.SetPosition(held + engine::Vec3{0, 1, 0});
       },
       true},
      {"another scale",
       [&] {
         t.SetLocalScale({2, 2, 2});
       },
       true},
  };
  for (const Write& w : writes) {
    const uint64_t rootBefore = t.version();
    const uint64_t childBefore = child.transform().version();
    w.write();
    // Only whether the version changed is checked, not by how much. The child must change exactly
    // when its parent does.
    EXPECT_EQ(t.version() != rootBefore, w.touches) << w.what;
    EXPECT_EQ(child.transform().version() != childBefore, w.touches) << w.what;
  }
  // The root ends at y = 1 after the move up. The child's offset lies along z, so neither the turn
  // about y nor the scale alters its height.
  EXPECT_NEAR(child.transform().position().y, 1, 1e-5) << "the child followed the real moves";
}

TEST(Transform, EulerHelpersAndLookAt) {
  engine::Runtime rt;
  auto& o = rt.scene().CreateObject("o");
  o.transform().SetEulerAngles({0, 90, 0});
  // Forward is +z at rest; a yaw of 90 degrees turns it to +x.
  EXPECT_NEAR(o.transform().forward().x, 1, 1e-5);
  EXPECT_NEAR(o.transform().eulerAngles().y, 90, 1e-3);
  o.transform().SetPosition({0, 0, 0});
  // Seen from the origin the target lies along -z, which is a yaw of 180 degrees.
  o.transform().LookAt({0, 0, -5});
  EXPECT_NEAR(o.transform().forward().z, -1, 1e-5);
  EXPECT_NEAR(o.transform().eulerAngles().y, 180, 1e-3);
}

}  // namespace
