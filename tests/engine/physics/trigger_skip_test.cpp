// Trigger checks keep last frame's pairs when nothing changed: every kind of
// change must still be seen, and the pairs must be those a full check finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d_service.h"
#include "engine/physics/trigger_listener.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {
using test::Journal;

// Writes each call it gets to the shared journal as a line such as "Probe enter Bar", so a test
// can compare both who was told and in which order.
class Ear : public Component, public TriggerListener {
  PB_COMPONENT(Ear, Component)
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }
  // The other collider may be null, when it was destroyed before the exit is told; the line then
  // ends in "null".
  void Note(const char* what, Collider2D* other) {
    Journal().push_back(gameObject()->name + " " + what + " " +
                        (other ? other->gameObject()->name : "null"));
  }
};

// Whether two objects touch, found from scratch: any pair of their live
// colliders, one a trigger, whose shapes overlap.
bool TouchFromScratch(const GameObject& a, const GameObject& b) {
  // One fitting pair of colliders is enough for the two objects. An object without colliders gives
  // no turns of the loop and so touches nothing.
  for (auto* x : a.GetComponents<Collider2D>())
    for (auto* y : b.GetComponents<Collider2D>())
      if (x->isLive() && y->isLive() && (x->isTrigger || y->isTrigger) &&
          x->bounds().Intersects(y->bounds()) && x->worldShape().Overlaps(y->worldShape()))
        return true;
  return false;
}

// Compares the pairs the service holds with the present state of the colliders, so call it after a
// step and before any further change. Starting j at i + 1 takes each pair once and leaves out an
// object with itself.
void ExpectPairsAsFromScratch(Engine& engine) {
  auto& physics = engine.Service<Physics2DService>();
  const auto& objects = engine.objects();
  for (size_t i = 0; i < objects.size(); ++i)
    for (size_t j = i + 1; j < objects.size(); ++j)
      ASSERT_EQ(physics.AreTouching(*objects[i], *objects[j]),
                TouchFromScratch(*objects[i], *objects[j]))
          << objects[i]->name << " and " << objects[j]->name;
}

// A trigger at the origin with a solid lid resting on it; the rest start
// apart from it and each change below brings one in or takes one out. A
// far trigger keeps the checks running whatever happens to the first.
struct Stage {
  // Must stay the first member: the ones below are initialised in order of declaration, and Make
  // needs a working engine. For the same reason holder stands before ball.
  Engine engine;
  GameObject* probe = Make("Probe");
  GameObject* holder = Make("Holder", {28, 0});
  // With the holder scaled by 2 the centre comes to 28 - 16 = 12. A radius still 5 would end at 7,
  // short of the probe's edge at 5, so the touch also needs the radius to scale.
  GameObject* ball = Make("Ball", {-8, 0}, holder);  // at (20, 0)
  // Spans x from 17 to 19. Turned by 90 degrees its length of 30 lies along x, from 3 to 33, and
  // reaches the probe.
  GameObject* bar = Make("Bar", {18, 0});
  GameObject* plate = Make("Plate", {0, 30});
  GameObject* lid = Make("Lid", {0, 4});
  // Sits at the origin without a collider, so that adding one there makes a pair at once.
  GameObject* spare = Make("Spare");
  GameObject* beacon = Make("Beacon", {500, 500});
  BoxCollider2D* probeBox = probe->AddComponent<BoxCollider2D>();
  CircleCollider2D* ballCircle = ball->AddComponent<CircleCollider2D>();
  BoxCollider2D* barBox = bar->AddComponent<BoxCollider2D>();
  PolygonCollider2D* platePolygon = plate->AddComponent<PolygonCollider2D>();
  BoxCollider2D* lidBox = lid->AddComponent<BoxCollider2D>();

  Stage() {
    // Covers -5 to 5 both ways; the lid, from 2 to 6 in y, overlaps it from the start.
    probeBox->size = {10, 10};
    probeBox->isTrigger = true;
    ballCircle->radius = 5;
    barBox->size = {2, 30};
    platePolygon->points = {{-3, -3}, {3, -3}, {0, 3}};
    lidBox->size = {4, 4};
    beacon->AddComponent<CircleCollider2D>()->isTrigger = true;
  }
  // The position is local, so under a parent it counts from that parent. Every object gets an Ear,
  // hence both sides of a pair are heard if they can still listen.
  GameObject* Make(const char* name, Vector2 at = {}, GameObject* parent = nullptr) {
    auto* o = engine.CreateObject(name, parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    o->AddComponent<Ear>();
    return o;
  }
  void Frame() { engine.Step(Engine::kFixedStep); }
};

// The lines in heard are compared whole, order included, and cover all that apply and the one
// frame after it cause.
struct Change {
  const char* name;
  std::function<void(Stage&)> setUp;  // before the quiet frames
  std::function<void(Stage&)> apply;
  std::vector<std::string> heard;
};

TEST(TriggerSkipTest, EveryKindOfChangeAfterQuietFramesIsHeard) {
  auto nothing = [](Stage&) {};
  const std::vector<std::string> probeAndBar = {"Probe enter Bar", "Bar enter Probe"};
  const std::vector<std::string> probeAndBall = {"Probe enter Ball", "Ball enter Probe"};
  const std::vector<std::string> lidLeaves = {"Probe exit Lid", "Lid exit Probe"};
  const std::vector<std::string> lidComes = {"Probe enter Lid", "Lid enter Probe"};
  // Disabling a collider leaves its object listening, so both sides hear the exit; a deactivated
  // or destroyed object hears nothing, and only the probe's line is expected. The sizes are picked
  // to just reach: a radius of 16 around x = 20 ends at 4, inside the probe's edge at 5.
  const Change changes[] = {
      {"move", nothing, [](Stage& s) { s.bar->transform().SetPosition({0, 0, 0}); },
       probeAndBar},
      {"rotate", nothing, [](Stage& s) { s.bar->transform().Rotate({0, 0, 90}); }, probeAndBar},
      {"scale a parent", nothing,
       [](Stage& s) { s.holder->transform().SetLocalScale({2, 2, 1}); }, probeAndBall},
      {"re-parent", nothing,
       [](Stage& s) { s.ball->transform().SetParent(&s.probe->transform(), false); },
       probeAndBall},
      {"deactivate", nothing, [](Stage& s) { s.lid->SetActive(false); }, {"Probe exit Lid"}},
      {"activate", [](Stage& s) { s.lid->SetActive(false); },
       [](Stage& s) { s.lid->SetActive(true); }, lidComes},
      {"deactivate a parent", [](Stage& s) { s.holder->transform().SetLocalScale({2, 2, 1}); },
       [](Stage& s) { s.holder->SetActive(false); }, {"Probe exit Ball"}},
      {"disable", nothing, [](Stage& s) { s.lidBox->SetEnabled(false); }, lidLeaves},
      {"enable", [](Stage& s) { s.lidBox->SetEnabled(false); },
       [](Stage& s) { s.lidBox->SetEnabled(true); }, lidComes},
      {"destroy a parent", [](Stage& s) { s.holder->transform().SetLocalScale({2, 2, 1}); },
       [](Stage& s) { s.engine.Destroy(s.holder); }, {"Probe exit Ball"}},
      {"size", nothing, [](Stage& s) { s.barBox->size = {40, 2}; }, probeAndBar},
      {"offset", nothing, [](Stage& s) { s.barBox->offset = {-15, 0}; }, probeAndBar},
      {"radius", nothing, [](Stage& s) { s.ballCircle->radius = 16; }, probeAndBall},
      {"points", nothing,
       [](Stage& s) { s.platePolygon->points[0] = {-3, -30}; },
       {"Probe enter Plate", "Plate enter Probe"}},
      {"trigger off", nothing, [](Stage& s) { s.probeBox->isTrigger = false; }, lidLeaves},
      {"trigger on", [](Stage& s) { s.probeBox->isTrigger = false; },
       [](Stage& s) { s.probeBox->isTrigger = true; }, lidComes},
      {"a solid becomes a trigger", [](Stage& s) { s.probeBox->isTrigger = false; },
       [](Stage& s) { s.lidBox->isTrigger = true; }, lidComes},
      {"a collider added", nothing,
       [](Stage& s) { s.spare->AddComponent<BoxCollider2D>()->size = {2, 2}; },
       {"Probe enter Spare", "Spare enter Probe"}},
      // As many colliders as before, each like the one in its place before.
      {"a collider goes and another comes", nothing,
       [](Stage& s) {
         // The step inside this change still sees the lid's box, which goes only at its end. The
         // exit comes with the next step, when there is no collider left to name, hence "Probe
         // exit null". Lid itself lives on and hears its own exit.
         s.engine.Destroy(s.lidBox);
         s.Frame();  // it goes at the end of the frame
         s.spare->AddComponent<BoxCollider2D>()->size = {2, 2};
       },
       {"Probe exit null", "Lid exit Probe", "Probe enter Spare", "Spare enter Probe"}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // A new stage for each case, so that no change carries over into the next.
    Stage stage;
    change.setUp(stage);
    // The second frame finds nothing changed and keeps the first's pairs.
    stage.Frame();
    stage.Frame();
    // Drops what the quiet frames wrote, such as the probe and the lid meeting.
    Journal().clear();
    change.apply(stage);
    stage.Frame();
    // Takes the lines and leaves the journal empty, so the check after the next frame sees only
    // what that frame adds.
    EXPECT_EQ(std::exchange(Journal(), {}), change.heard);
    ExpectPairsAsFromScratch(stage.engine);
    // Nothing changes before this frame: no event may repeat, and the pairs must stay.
    stage.Frame();
    EXPECT_TRUE(Journal().empty());
    ExpectPairsAsFromScratch(stage.engine);
  }
}

// Frames with one change of any kind, or none, at random: the pairs are
// those a check from scratch finds after every frame.
TEST(TriggerSkipTest, RandomChangesBetweenQuietFrames) {
  Engine engine;
  RandomGenerator random(5);
  auto between = [&](float lo, float hi) { return lo + float(random.NextDouble()) * (hi - lo); };
  // An index from 0 to n - 1, with the minimum guarding the top end. n must not be 0, as n - 1
  // would wrap round.
  auto pick = [&](size_t n) { return std::min(n - 1, size_t(random.NextDouble() * double(n))); };
  std::vector<GameObject*> parents;
  // The parents carry no colliders, so turning or scaling one matters only through its children.
  for (int i = 0; i < 4; ++i) {
    parents.push_back(engine.CreateObject("P" + std::to_string(i)));
    parents.back()->transform().SetPosition({between(-60, 60), between(-60, 60), 0});
  }
  std::vector<Collider2D*> colliders;
  // Gives o one more collider of a random kind, a trigger half the time. Case 9 below calls it
  // again, so an object may hold several.
  auto add = [&](GameObject* o) {
    Collider2D* c;
    switch (pick(3)) {
      case 0:
        c = o->AddComponent<CircleCollider2D>();
        static_cast<CircleCollider2D*>(c)->radius = between(3, 15);
        break;
      case 1:
        c = o->AddComponent<BoxCollider2D>();
        static_cast<BoxCollider2D*>(c)->size = {between(3, 30), between(3, 30)};
        break;
      default:
        c = o->AddComponent<PolygonCollider2D>();
        static_cast<PolygonCollider2D*>(c)->points = {{0, 0}, {between(5, 20), 0}, {0, 12}};
        break;
    }
    c->isTrigger = pick(2) == 0;
    colliders.push_back(c);
  };
  for (int i = 0; i < 30; ++i) {
    auto* o = engine.CreateObject("C" + std::to_string(i), parents[pick(parents.size())]);
    o->transform().SetLocalPosition({between(-40, 40), between(-40, 40), 0});
    add(o);
  }
  auto* physics = &engine.Service<Physics2DService>();
  for (int frame = 0; frame < 300; ++frame) {
    // Colliders destroyed in the last step leave dangling pointers here. They are only compared
    // with the service's list, never followed, and must be gone before one is picked.
    std::erase_if(colliders, [&](Collider2D* c) {
      return std::find(physics->colliders().begin(), physics->colliders().end(), c) ==
             physics->colliders().end();
    });
    if (colliders.empty()) break;
    Collider2D* c = colliders[pick(colliders.size())];
    Transform& t = c->transform();
    GameObject* parent = parents[pick(parents.size())];
    // 11 and 12 change nothing, so quiet frames fall between the others and kept pairs get used.
    switch (pick(13)) {
      case 0:
        t.Translate({between(-15, 15), between(-15, 15), 0});
        break;
      case 1:
        parent->transform().Rotate({0, 0, between(-40, 40)});
        break;
      case 2:
        parent->transform().SetLocalScale({between(0.5f, 2), between(0.5f, 2), 1});
        break;
      case 3:
        t.SetParent(&parent->transform(), pick(2) == 0);
        break;
      case 4:
        c->gameObject()->SetActive(!c->gameObject()->activeSelf());
        break;
      case 5:
        c->SetEnabled(!c->enabled());
        break;
      case 6:
        c->isTrigger = !c->isTrigger;
        break;
      case 7:
        c->offset = {between(-10, 10), between(-10, 10)};
        break;
      case 8:
        // Only every fifth frame may destroy, so that the objects last; in the others this case is
        // one more quiet frame.
        if (frame % 5 == 0) engine.Destroy(c->gameObject());
        break;
      case 9:
        add(c->gameObject());
        break;
      case 10:
        // The casts give null for the other kinds, so just one of the three lines acts.
        if (auto* box = ComponentCast<BoxCollider2D>(c)) box->size = box->size * 1.5f;
        if (auto* circle = ComponentCast<CircleCollider2D>(c)) circle->radius *= 0.7f;
        // points[1] exists, as add gives every polygon three points.
        if (auto* polygon = ComponentCast<PolygonCollider2D>(c)) polygon->points[1].x += 6;
        break;
      default:
        break;  // a quiet frame
    }
    engine.Step(Engine::kFixedStep);
    SCOPED_TRACE(frame);
    ExpectPairsAsFromScratch(engine);
  }
}

}  // namespace
}  // namespace pb
