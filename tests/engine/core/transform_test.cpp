#include <gtest/gtest.h>

#include <functional>

#include "engine/core/core.h"

namespace pb {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(TransformTest, WorldPositionThroughRotatedScaledParents) {
  Engine engine;
  auto* parent = engine.CreateObject("P");
  parent->transform().SetLocalPosition({100, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  auto* child = engine.CreateObject("C", parent);
  child->transform().SetLocalPosition({10, 0, 0});
  ExpectNear(child->transform().position(), {100, 20, 0});
  ExpectNear(child->transform().lossyScale(), {2, 2, 1});
  ExpectNear(parent->transform().InverseTransformPoint({100, 20, 0}), {10, 0, 0});

  child->transform().SetPosition({0, 0, 0});
  ExpectNear(child->transform().position(), {0, 0, 0});

  // Re-parenting keeps the world place unless told otherwise.
  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {0, 0, 0});
  child->transform().SetParent(&parent->transform(), false);
  ExpectNear(child->transform().localPosition(), {0, 0, 0});
  ExpectNear(child->transform().position(), {100, 0, 0});
  EXPECT_EQ(engine.FindPath("P/C"), child);
}

// A child at its parent's origin reads the parent's translation without the
// parent's matrix being remade: it must be the very number the matrix gives,
// before and after the parent moves, through turned and scaled ancestors.
TEST(TransformTest, ChildAtOriginOfAMovedParentReadsExactlyTheMatrixPosition) {
  Engine engine;
  auto* holder = engine.CreateObject("Holder");
  holder->transform().SetLocalPosition({-3.7f, 12.1f, 0.3f});
  holder->transform().SetLocalEulerAngles({0, 0, 33});
  holder->transform().SetLocalScale({0.7f, 1.3f, 1});
  auto* mover = engine.CreateObject("Mover", holder);
  mover->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
  auto* tail = engine.CreateObject("Tail", mover);
  for (Vector3 p : {Vector3{0.1f, 0.2f, 0}, Vector3{517.3f, -0.7f, 0}, Vector3{-1e-3f, 3e4f, 2}}) {
    mover->transform().SetPosition(p);
    Vector3 read = tail->transform().position();
    Vector3 full = tail->transform().localToWorldMatrix().translation();
    EXPECT_EQ(read, full);
    EXPECT_EQ(tail->transform().position(), full);  // and once the parent is fresh
  }
}

// A set that changes no bit marks nothing: the children stay as they were
// made, so what caches on world versions keeps its work. Any other value
// (a zero's sign included) moves the subtree.
TEST(TransformTest, SettingTheSameValueMarksNothingUnderIt) {
  Engine engine;
  auto* parent = engine.CreateObject("Parent");
  parent->transform().SetLocalPosition({4, 5, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 30});
  parent->transform().SetLocalScale({2, 2, 1});
  auto* child = engine.CreateObject("Child", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  Transform& p = parent->transform();
  Transform& c = child->transform();
  struct Case {
    const char* what;
    std::function<void()> set;
    bool moves;
  } cases[] = {
      {"same local position", [&] { p.SetLocalPosition({4, 5, 0}); }, false},
      {"same world position", [&] { p.SetPosition(p.position()); }, false},
      {"same angles", [&] { p.SetLocalEulerAngles({0, 0, 30}); }, false},
      {"same rotation", [&] { p.SetLocalRotation(p.localRotation()); }, false},
      {"same scale", [&] { p.SetLocalScale({2, 2, 1}); }, false},
      {"a negative zero", [&] { p.SetLocalPosition({4, 5, -0.0f}); }, true},
      {"another position", [&] { p.SetLocalPosition({4, 6, 0}); }, true},
      {"another scale", [&] { p.SetLocalScale({2, 3, 1}); }, true},
  };
  for (const Case& k : cases) {
    // Made whole first: a stale transform's version does not follow its parent.
    const Vector3 before = c.localToWorldMatrix().translation();
    const uint64_t version = c.worldVersion();
    k.set();
    const Vector3 after = c.position();
    EXPECT_EQ(c.worldVersion() != version, k.moves) << k.what;
    if (!k.moves) {
      EXPECT_EQ(after, before) << k.what;
    }
  }
}

TEST(TransformTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 set, read;
  } cases[] = {{{0, 0, -30}, {0, 0, 330}}, {{0, 0, 720}, {0, 0, 0}}, {{10, 20, 30}, {10, 20, 30}}};
  Engine engine;
  auto* o = engine.CreateObject("O");
  for (auto& c : cases) {
    o->transform().SetLocalEulerAngles(c.set);
    ExpectNear(o->transform().localEulerAngles(), c.read);
    // The quaternion path agrees with the stored angles.
    ExpectNear(Quaternion::Euler(c.set).eulerAngles(), c.read);
  }
  o->transform().SetLocalEulerAngles({0, 0, 0});
  o->transform().Rotate({0, 0, 360});
  o->transform().Rotate({0, 0, 45});
  ExpectNear(o->transform().localEulerAngles(), {0, 0, 45});
}

TEST(TransformTest, CannotParentUnderOwnChild) {
  Engine engine;
  auto* a = engine.CreateObject("A");
  auto* b = engine.CreateObject("B", a);
  b->transform().SetParent(nullptr);
  b->transform().SetParent(&a->transform());
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
}

}  // namespace
}  // namespace pb
