// Finding objects and components, hierarchy and copies.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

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
  for (const char* n : names) {
    s.CreateObject(std::string("x") + n);
    s.CreateObject(n).SetTag("Fielder");
  }
  s.Find("Cover")->SetActive(false);
  std::vector<std::string> found;
  for (auto* o : s.FindGameObjectsWithTag("Fielder")) found.push_back(o->name());
  EXPECT_EQ(found, (std::vector<std::string>{"Slip", "Point", "MidOff", "Fine"}));
}

TEST_F(SceneQuery, ComponentLookupsWalkTheHierarchy) {
  auto& root = s.CreateObject("root");
  auto& mid = s.CreateObject("mid", &root.transform());
  auto& leaf = s.CreateObject("leaf", &mid.transform());
  auto& m = mid.AddComponent<Marker>();
  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m);
  EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &m);
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &m);
  EXPECT_EQ(s.FindObjectOfType<Marker>(), nullptr) << "hidden objects are not found";
  mid.SetActive(true);
  EXPECT_EQ(s.FindObjectOfType<Marker>(), &m);
  EXPECT_EQ(s.FindObjectOfType<Other>(), nullptr);
}

TEST_F(SceneQuery, ChildrenFollowTheirParent) {
  auto& parent = s.CreateObject("p");
  auto& child = s.CreateObject("c", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  parent.transform().SetPosition({0, 0, 10});
  parent.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
  engine::Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.z, 9, 1e-5) << "a child one unit to the right turns with its parent";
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
  EXPECT_NE(copy.GetComponent<Marker>(), tmpl.GetComponent<Marker>());
  EXPECT_EQ(copy.transform().childCount(), 1);
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  EXPECT_EQ(copy.transform().position(), (engine::Vec3{1, 2, 3}));
}

TEST(Transform, EulerHelpersAndLookAt) {
  engine::Runtime rt;
  auto& o = rt.scene().CreateObject("o");
  o.transform().SetEulerAngles({0, 90, 0});
  EXPECT_NEAR(o.transform().forward().x, 1, 1e-5);
  EXPECT_NEAR(o.transform().eulerAngles().y, 90, 1e-3);
  o.transform().SetPosition({0, 0, 0});
  o.transform().LookAt({0, 0, -5});
  EXPECT_NEAR(o.transform().forward().z, -1, 1e-5);
  EXPECT_NEAR(o.transform().eulerAngles().y, 180, 1e-3);
}

}  // namespace
