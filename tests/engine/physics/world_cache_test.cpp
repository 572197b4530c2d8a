// Kept world matrices and collider shapes follow every change that moves them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics2d_service.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

// The world matrix from the local values alone, as nothing were kept.
Matrix4 FreshWorld(const Transform& t) {
  // Climbs to the root by recursion and multiplies on the way back, the parent's matrix on the
  // left so that the local one applies first. Only local values are read, so a stale kept matrix
  // cannot leak into the expected result.
  Matrix4 local = Matrix4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? FreshWorld(*t.parent()) * local : local;
}

// The two sides reach the same point by different float sums, so they are compared within a
// thousandth.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Root / Arm / Hand, with a box on the hand, and a spare root to move to.
struct Rig {
  // Declared first because the members below are initialised with it, in order.
  Engine engine;
  GameObject* root = engine.CreateObject("Root");
  GameObject* arm = engine.CreateObject("Arm", root);
  GameObject* hand = engine.CreateObject("Hand", arm);
  GameObject* spare = engine.CreateObject("Spare");
  // The only collider here, two levels below the root, so a change to the root must pass through
  // the arm to reach it.
  BoxCollider2D* box = hand->AddComponent<BoxCollider2D>();
  Rig() {
    root->transform().SetPosition({100, 50, 0});
    arm->transform().SetLocalPosition({20, 0, 0});
    // The turn makes the hand's place depend on the arm's rotation and not just on sums of
    // positions.
    arm->transform().SetLocalEulerAngles({0, 0, 30});
    hand->transform().SetLocalPosition({10, 5, 0});
    spare->transform().SetPosition({-300, 40, 0});
    spare->transform().SetLocalScale({2, 2, 1});
    box->size = {8, 4};
  }
};

// Each change gets a rig of its own, so the cases do not build on one another.
struct Change {
  const char* name;
  std::function<void(Rig&)> apply;
};

TEST(WorldCacheTest, MatricesAndShapesFollowEveryChange) {
  const Change changes[] = {
      {"move the root",
       [](Rig& r) {
         r.root->transform().SetLocalPosition({-40, 7, 0});
       }},
      {"place the arm in the world",
       [](Rig& r) {
         // A world position has to be turned into a local one: with the root at (100, 50),
         // unturned and unscaled, the arm's local position becomes (-95, -45).
         r.arm->transform().SetPosition({5, 5, 0});
       }},
      {"translate the root",
       [](Rig& r) {
         r.root->transform().Translate({3, -2, 0});
       }},
      {"turn the root",
       [](Rig& r) {
         r.root->transform().Rotate({0, 0, 45});
       }},
      {"set the arm's angles",
       [](Rig& r) {
         r.arm->transform().SetLocalEulerAngles({0, 0, 90});
       }},
      {"set the arm's world rotation",
       [](Rig& r) {
         r.arm->transform().SetRotation(Quaternion::Euler({0, 0, -60}));
       }},
      {"place the hand in the world, turn the arm, place it again",
       [](Rig& r) {
         // Placing the hand in the world needs the inverse of the arm's world matrix. The first
         // call may leave that inverse kept; the arm then turns, and the second call lands on (7,
         // 7) only if a fresh one is used.
         r.hand->transform().SetPosition({1, 2, 0});
         r.arm->transform().SetLocalEulerAngles({0, 0, 75});
         r.hand->transform().SetPosition({7, 7, 0});
         ExpectNear(r.hand->transform().position(), {7, 7, 0});
       }},
      {"scale the root",
       [](Rig& r) {
         // Uneven scale above an arm turned by 30 degrees shears the box, which a separate
         // position, rotation and scale could not express; the corner check below notices the
         // difference.
         r.root->transform().SetLocalScale({3, 0.5f, 1});
       }},
      {"move the arm under the spare",
       [](Rig& r) { r.arm->transform().SetParent(&r.spare->transform(), false); }},
      {"move the arm under the spare, staying put",
       [](Rig& r) { r.arm->transform().SetParent(&r.spare->transform(), true); }},
      {"take the hand out to the top",
       [](Rig& r) { r.hand->transform().SetParent(nullptr, false); }},
      {"move the root while inactive, then activate",
       [](Rig& r) {
         // A move made while inactive must not be lost: after waking, the shape has to be at the
         // new place.
         r.root->SetActive(false);
         r.root->transform().SetPosition({0, -90, 0});
         r.root->SetActive(true);
       }},
      {"resize and shift the box",
       [](Rig& r) {
         // No transform changes here, so the shape must notice the collider's own fields.
         r.box->size = {2, 30};
         r.box->offset = {1, -3};
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Rig rig;
    // Read once, so that what is kept is stale if the change is missed.
    (void)rig.box->bounds();
    (void)rig.hand->transform().position();
    // There is no step after this, so the reads below must see the change straight away.
    change.apply(rig);

    const Transform& hand = rig.hand->transform();
    Matrix4 fresh = FreshWorld(hand);
    ExpectNear(hand.position(), fresh.MultiplyPoint({0, 0, 0}));
    Vector3 centre = fresh.MultiplyPoint(rig.box->offset);
    // The bounds of a box stay centred on the box however it is turned or sheared, so its centre
    // can be compared directly.
    ExpectNear(rig.box->bounds().center, {centre.x, centre.y, hand.position().z});
    // Asks through the engine's query, and not the box alone, so what the query keeps must be up
    // to date too.
    EXPECT_TRUE(Physics2D::OverlapPoint(rig.engine, centre.xy()) == rig.box);
    // A corner of the box, a hair inside, is hit where the fresh matrix puts it.
    Vector2 h = rig.box->size * 0.49f;
    // With the size {8, 4}, h is (3.92, 1.96) against a true corner at (4, 2).
    Vector2 corner = fresh.MultiplyPoint(rig.box->offset + h).xy();
    EXPECT_TRUE(rig.box->OverlapPoint(corner));
  }
}

TEST(WorldCacheTest, DestroyingAParentTakesItsCollidersOutOfQueries) {
  Rig rig;
  auto* stays = rig.spare->AddComponent<BoxCollider2D>();
  // Both places are read beforehand, as the hand and its box go with the arm and must not be
  // touched after the step.
  Vector2 handAt = rig.box->bounds().center.xy();
  Vector2 spareAt = stays->bounds().center.xy();
  rig.engine.Destroy(rig.arm);
  rig.engine.Step(Engine::kFixedStep);
  EXPECT_EQ(Physics2D::OverlapPoint(rig.engine, handAt), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint(rig.engine, spareAt), stays);
  // A collider destroyed alone goes too; its object stays.
  rig.engine.Destroy(stays);
  // The destroyed collider leaves in this step; afterwards its pointer is not used again.
  rig.engine.Step(Engine::kFixedStep);
  EXPECT_EQ(Physics2D::OverlapPoint(rig.engine, spareAt), nullptr);
  EXPECT_NE(rig.engine.Find("Spare"), nullptr);
}

// Hits keep the order of object creation, also for a collider added later
// to an older object.
TEST(WorldCacheTest, QueriesKeepCreationOrder) {
  // All objects stay at the origin, so each collider covers the queried point. b is added first
  // yet comes last, since its object is newer; a and a2 share an object and keep the order they
  // were added in.
  Engine engine;
  auto* older = engine.CreateObject("Older");
  auto* newer = engine.CreateObject("Newer");
  auto* b = newer->AddComponent<CircleCollider2D>();
  auto* a = older->AddComponent<CircleCollider2D>();
  auto* a2 = older->AddComponent<BoxCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPointAll(engine, {0, 0}), (std::vector<Collider2D*>{a, a2, b}));
}

// The sweep finds exactly the pairs that comparing all pairs finds, as
// things move, including touching edges and objects far apart.
TEST(WorldCacheTest, SweepFindsTheSamePairsAsAllPairs) {
  Engine engine;
  RandomGenerator random(11);
  auto between = [&](float lo, float hi) { return lo + float(random.NextDouble()) * (hi - lo); };
  std::vector<GameObject*> objects;
  for (int i = 0; i < 120; ++i) {
    auto* o = engine.CreateObject(std::string("O").append(std::to_string(i)));
    o->transform().SetPosition({between(-400, 400), between(-300, 300), 0});
    // Makes 40 circles and 80 boxes. Circles with an even i are triggers, as are boxes with i % 4
    // == 1, so pairs of two solids occur too and must not be reported.
    if (i % 3 == 0) {
      auto* c = o->AddComponent<CircleCollider2D>();
      c->radius = between(5, 40);
      c->isTrigger = i % 2 == 0;
    } else {
      auto* c = o->AddComponent<BoxCollider2D>();
      c->size = {between(5, 80), between(5, 80)};
      c->isTrigger = i % 4 == 1;
    }
    objects.push_back(o);
  }
  // Two boxes that touch edge to edge, a trigger and a solid.
  auto* left = engine.CreateObject("Left");
  left->transform().SetPosition({2000, 0, 0});
  left->AddComponent<BoxCollider2D>()->size = {10, 10};
  auto* right = engine.CreateObject("Right");
  // Left ends at x = 2005 and Right begins there, far from the crowd, so their only contact is the
  // shared edge.
  right->transform().SetPosition({2010, 0, 0});
  auto* edge = right->AddComponent<BoxCollider2D>();
  edge->size = {10, 10};
  edge->isTrigger = true;
  objects.push_back(left);
  objects.push_back(right);

  auto& physics = engine.Service<Physics2DService>();
  for (int frame = 0; frame < 12; ++frame) {
    // Colliders come and go between frames.
    if (frame == 4) {
      auto* late = engine.CreateObject("Late");
      late->transform().SetPosition({between(-100, 100), between(-100, 100), 0});
      auto* box = late->AddComponent<BoxCollider2D>();
      box->size = {60, 60};
      box->isTrigger = true;
      // Put at the front so that Left and Right stay the last two, which the moving loop below
      // relies on.
      objects.insert(objects.begin(), late);
    }
    if (frame == 7) {
      engine.Destroy(objects[3]);
      // The object goes during the coming step, so it must leave the list before the comparison
      // reads its components.
      objects.erase(objects.begin() + 3);
    }
    engine.Step(Engine::kFixedStep);
    for (size_t i = 0; i < objects.size(); ++i) {
      for (size_t j = i + 1; j < objects.size(); ++j) {
        // Each object here has exactly one collider, so comparing those two settles the pair.
        auto* x = objects[i]->GetComponent<Collider2D>();
        auto* y = objects[j]->GetComponent<Collider2D>();
        bool want = (x->isTrigger || y->isTrigger) && x->bounds().Intersects(y->bounds()) &&
                    x->worldShape().Overlaps(y->worldShape());
        ASSERT_EQ(physics.AreTouching(*objects[i], *objects[j]), want)
            << objects[i]->name << " and " << objects[j]->name << " in frame " << frame;
      }
    }
    // Leaves out the last two, Left and Right. Written as i + 2 < size, the unsigned size cannot
    // wrap below zero. The moves come after the check, so the next step is the first to see them.
    for (size_t i = 0; i + 2 < objects.size(); ++i)
      objects[i]->transform().Translate({between(-30, 30), between(-30, 30), 0});
  }
  // Makes sure that the touching edge really was reported, and not merely that both ways agreed on
  // it.
  EXPECT_TRUE(physics.AreTouching(*left, *right));
}

}  // namespace
}  // namespace pb
