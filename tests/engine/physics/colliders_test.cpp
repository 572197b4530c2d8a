/*
 * Checks 2D colliders on two levels: each shape's bounds and exact containment, then the point
 * queries that search all colliders of an engine. Shapes are set in local units and tested in
 * world units, so position, rotation and scale enter into the expected numbers. Bounds may be
 * larger than the shape, and several points are chosen to lie in that gap.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

class CollidersTest : public ::testing::Test {
 protected:
  Engine engine;
};

struct PointCase {
  Vector2 point;
  bool inBounds;
  bool inShape;
};

// A tap may begin in a collider's bounding square but outside its circle.
TEST_F(CollidersTest, CircleBoundsAreLargerThanTheShape) {
  auto* o = engine.CreateObject("Ball");
  o->transform().SetPosition({10, 20, 5});
  o->transform().SetLocalScale({2, 0.5f, 1});  // the larger scale sizes the circle
  auto* c = o->AddComponent<CircleCollider2D>();
  c->radius = 1;
  c->offset = {1, 0};  // local: moved 2 units by the scale

  Bounds b = c->bounds();
  // The center is 10 + 1 * 2 = 12 in x. The radius is 1 times the larger scale, 2, so the extents
  // are 2 both ways and the square reaches from 10 to 14 and from 18 to 22.
  EXPECT_FLOAT_EQ(b.center.x, 12);
  EXPECT_FLOAT_EQ(b.center.y, 20);
  EXPECT_FLOAT_EQ(b.center.z, 5);
  EXPECT_FLOAT_EQ(b.extents.x, 2);
  EXPECT_FLOAT_EQ(b.extents.y, 2);

  // The point 13.8, 21.8 is 1.8 from the center on each axis, inside the square, but about 2.55
  // away in a straight line, outside the radius of 2.
  for (auto [p, inBounds, inShape] : {
           PointCase{{12, 20}, true, true},
           PointCase{{13.9f, 20}, true, true},
           PointCase{{13.8f, 21.8f}, true, false},  // corner of the square
           PointCase{{10.1f, 18.1f}, true, false},
           PointCase{{14.1f, 20}, false, false},
       }) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(b.Contains(Vector3(p.x, p.y, -100)), inBounds);  // depth is ignored
    EXPECT_EQ(c->OverlapPoint(p), inShape);
  }
}

TEST_F(CollidersTest, RotatedBoxHasEnclosingBoundsAndExactShape) {
  auto* o = engine.CreateObject("Box");
  o->transform().SetEulerAngles({0, 0, 45});
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {2, 2};
  Bounds b = box->bounds();
  // Half the diagonal of a 2 by 2 square, about 1.414.
  EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(b.extents.y, std::sqrt(2.0f), 1e-4);
  // The turned square holds points whose |x| + |y| is at most 1.414: 1.3 + 0 fits, 0.9 + 0.9 does
  // not.
  EXPECT_TRUE(box->OverlapPoint({1.3f, 0}));      // along the diagonal of the square
  EXPECT_FALSE(box->OverlapPoint({0.9f, 0.9f}));  // in the bounds' corner only
  EXPECT_TRUE(b.Contains(Vector2(0.9f, 0.9f)));
}

TEST_F(CollidersTest, ConcavePolygonContainsOnlyItsOutline) {
  auto* o = engine.CreateObject("L");
  o->transform().SetPosition({100, 0, 0});
  auto* poly = o->AddComponent<PolygonCollider2D>();
  // An L with two arms 4 long and 1 wide, in local units; the object's position adds 100 to x.
  poly->points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  EXPECT_TRUE(poly->OverlapPoint({100.5f, 3}));
  EXPECT_TRUE(poly->OverlapPoint({103, 0.5f}));
  EXPECT_TRUE(poly->OverlapPoint({104, 0.5f}));  // on an edge
  EXPECT_FALSE(poly->OverlapPoint({102, 2}));    // the notch
  EXPECT_TRUE(poly->bounds().Contains(Vector2(102, 2)));

  poly->points = {{0, 0}, {1, 1}};  // not an outline
  // The point lies right on the line between the two points, yet fewer than three points contain
  // nothing.
  EXPECT_FALSE(poly->OverlapPoint({100.5f, 0.5f}));
}

TEST_F(CollidersTest, DisabledColliderKeepsBoundsButContainsNothing) {
  auto* o = engine.CreateObject("O");
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetEnabled(false);
  EXPECT_TRUE(box->bounds().Contains(Vector2(0.4f, 0.4f)));
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  box->SetEnabled(true);
  // The collider is enabled again here, so the inactive object alone must stop the hit.
  o->SetActive(false);
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
}

TEST_F(CollidersTest, PointQueryListsHitsInCreationOrder) {
  auto* late = engine.CreateObject("Back");
  auto* front = engine.CreateObject("Front");
  // A walk down the hierarchy would list this child's box second, right after its parent's;
  // creation order puts it last.
  auto* child = engine.CreateObject("Child", late);  // created last, under the first
  auto* backBox = late->AddComponent<BoxCollider2D>();
  auto* frontCircle = front->AddComponent<CircleCollider2D>();
  auto* frontBox = front->AddComponent<BoxCollider2D>();
  frontBox->isTrigger = true;  // triggers are hit too
  auto* childBox = child->AddComponent<BoxCollider2D>();
  // This box and the next two must be missed, each for its own reason: disabled, on an inactive
  // object, and out of reach.
  auto* off = engine.CreateObject("Off")->AddComponent<BoxCollider2D>();
  off->SetEnabled(false);
  auto* hidden = engine.CreateObject("Hidden");
  hidden->AddComponent<BoxCollider2D>();
  hidden->SetActive(false);
  auto* far = engine.CreateObject("Far");
  far->transform().SetPosition({10, 0, 0});
  far->AddComponent<BoxCollider2D>();

  auto hits = Physics2D::OverlapPointAll({0.1f, 0.1f});
  EXPECT_EQ(hits, (std::vector<Collider2D*>{backBox, frontCircle, frontBox, childBox}));
  // The single query gives the first entry of the full list.
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), backBox);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);

  front->layer = 5;
  // The mask has one bit for each layer, so 1 << 5 admits layer 5 alone and leaves out the boxes
  // on Back and Child.
  hits = Physics2D::OverlapPointAll(engine, {0.1f, 0.1f}, 1u << 5);
  EXPECT_EQ(hits, (std::vector<Collider2D*>{frontCircle, frontBox}));

  // Scheduled for destruction: no longer hit.
  engine.Destroy(late);
  // No step has run since Destroy, yet Back is already skipped, and its child with it.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}),
            (std::vector<Collider2D*>{frontCircle, frontBox}));
}

TEST_F(CollidersTest, CopiesKeepTheShape) {
  auto* o = engine.CreateObject("O");
  auto* c = o->AddComponent<CircleCollider2D>();
  c->radius = 3;
  c->isTrigger = true;
  auto* copy = engine.Instantiate(o)->GetComponent<CircleCollider2D>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->radius, 3);
  EXPECT_TRUE(copy->isTrigger);
  // The id belongs to the one collider and is not copied with the shape.
  EXPECT_NE(copy->colliderId(), c->colliderId());
}

}  // namespace
}  // namespace pb
