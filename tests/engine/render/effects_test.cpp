#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace pb {
namespace {

TEST(ParticleSystemTest, LoopingSystemPlaysOnActivationUntilStopped) {
  Engine engine;
  auto* o = engine.CreateObject("Cue");
  o->SetActive(false);
  auto* p = o->AddComponent<ParticleSystem>();
  p->emissionRate = 30;
  EXPECT_TRUE(p->renderer());
  EXPECT_FALSE(p->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  engine.RunSeconds(0.5);
  EXPECT_GT(p->particleCount(), 10);
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(p->IsAlive());  // its particles still live out their lifetime
  engine.RunSeconds(1.1);
  EXPECT_FALSE(p->IsAlive());
  EXPECT_EQ(p->particleCount(), 0);
}

TEST(ParticleSystemTest, OneShotEndsAfterItsDurationAndLastParticle) {
  Engine engine;
  auto* o = engine.CreateObject("Burst");
  auto* p = o->AddComponent<ParticleSystem>();
  p->loop = false;
  p->duration = 0.5f;
  p->startLifetime = 0.5f;
  p->Play();
  engine.RunSeconds(0.6);
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->isPlaying());
  engine.RunSeconds(0.5);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FALSE(p->IsAlive());
}

TEST(ParticleSystemTest, AliveIncludesChildrenAndEmitWorksWhileStopped) {
  Engine engine;
  ParticleSystem *parent, *child;
  {
    Engine::BuildScope scene(engine);  // scene data before activation
    auto* root = engine.CreateObject("Shine");
    parent = root->AddComponent<ParticleSystem>();
    parent->playOnAwake = false;
    child = engine.CreateObject("Sparks", root)->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
  }
  EXPECT_FALSE(parent->IsAlive());
  child->Emit(3);
  EXPECT_EQ(child->particleCount(), 3);
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive());
  parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent->IsAlive());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
}

class TrailRendererTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* o = engine.CreateObject("Trail");
  TrailRenderer* t = o->AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, KeepsPositionsForItsTimeWhileEmitting) {
  t->SetTime(0.45f);
  for (int i = 0; i < 10; ++i) {
    o->transform().SetPosition({float(i) * 10, 0, 0});
    engine.Step(0.1);
  }
  // Points younger than 0.45 s: the last five positions.
  EXPECT_EQ(t->positionCount(), 5);
  EXPECT_NEAR(t->bounds().size().x, 40, 1e-3);
  t->SetEmitting(false);
  engine.RunSeconds(0.6, 0.1);
  EXPECT_EQ(t->positionCount(), 0);
  t->SetEmitting(true);
  engine.Step(0.1);
  EXPECT_EQ(t->positionCount(), 1);
  t->Clear();
  EXPECT_EQ(t->positionCount(), 0);
}

// A long trail loses its oldest point each sample; what is left is always
// the last second, oldest first, and the bounds cover only that.
TEST_F(TrailRendererTest, PointsExpireOneAtATimeFromTheFront) {
  t->SetTime(1);
  t->SetMinVertexDistance(0);
  for (int i = 0; i < 40; ++i) {
    o->transform().SetPosition({float(i), 0, 0});
    const double now = i * 0.25;  // exact in binary
    t->Sample(now);
    const int kept = std::min(i + 1, 4);
    ASSERT_EQ(t->positionCount(), kept) << "at " << now;
    EXPECT_EQ(t->points().front().birth, now - 0.25 * (kept - 1));
    EXPECT_EQ(t->points().back().birth, now);
    EXPECT_NEAR(t->bounds().size().x, kept - 1, 1e-4) << "at " << now;
  }
}

// At rest a trail adds nothing and its points only age; moved again, it
// measures from its last point; a shorter time counts from the next sample.
TEST_F(TrailRendererTest, AtRestItOnlyAgesAndMovedItMeasuresFromItsLastPoint) {
  t->SetTime(1);
  t->SetMinVertexDistance(1);
  auto sampleAt = [&](float x, double now) {
    o->transform().SetPosition({x, 0, 0});
    t->Sample(now);
    return t->positionCount();
  };
  EXPECT_EQ(sampleAt(0, 0), 1);
  EXPECT_EQ(sampleAt(5, 0.25), 2);
  EXPECT_EQ(sampleAt(5, 0.5), 2);
  EXPECT_EQ(sampleAt(5.5f, 0.75), 2);  // half a step from the last point
  EXPECT_EQ(sampleAt(5.5f, 1), 1);     // the first point's second is up
  EXPECT_EQ(t->points().front().birth, 0.25);
  t->SetTime(0.5);
  EXPECT_EQ(sampleAt(5.5f, 1), 1);  // 0.25 is past it; a point here begins anew
  EXPECT_EQ(t->points().front().birth, 1);
  EXPECT_EQ(sampleAt(6.4f, 1.25), 1);
  EXPECT_EQ(sampleAt(6.6f, 1.3), 2);  // a step from the last point, not the last sample
  EXPECT_EQ(t->points().back().position, (Vector3{6.6f, 0, 0}));
}

// The engine samples each started, enabled trail once a frame, whatever
// comes and goes around it: a trail switched off keeps its points and its
// settings, others leaving before it or after it take nothing of its own.
TEST(TrailSamplingTest, EachTrailKeepsItsOwnAsOthersComeAndGo) {
  Engine engine;
  struct Tail {
    GameObject* object;
    TrailRenderer* trail;
    float speed;
  };
  std::vector<Tail> tails;
  for (int i = 0; i < 4; ++i) {
    GameObject* o = engine.CreateObject("Tail" + std::to_string(i));
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->SetTime(10);
    trail->SetMinVertexDistance(0);
    tails.push_back({o, trail, float(i + 1)});
  }
  auto frames = [&](int n) {
    for (int f = 0; f < n; ++f) {
      for (Tail& t : tails)
        if (t.object) t.object->transform().Translate({t.speed, 0, 0});
      engine.Step(0.1);
    }
  };
  // Sampled from the frame after it was added, as its first update would be.
  engine.Step(0.1);
  ASSERT_EQ(tails[0].trail->positionCount(), 1);
  frames(3);
  tails[0].trail->SetEnabled(false);  // the last one takes its place
  tails[3].trail->SetTime(0.25f);
  frames(2);
  engine.Destroy(tails[1].object);
  tails[1].object = nullptr;
  frames(2);
  tails[0].trail->SetEnabled(true);
  tails[0].trail->SetMinVertexDistance(100);  // set while sampled, kept
  frames(2);

  EXPECT_EQ(tails[0].trail->positionCount(), 4);  // off for four frames, then too near
  EXPECT_EQ(tails[0].trail->minVertexDistance(), 100);
  EXPECT_EQ(tails[0].trail->time(), 10);
  EXPECT_EQ(tails[2].trail->positionCount(), 10);
  EXPECT_EQ(tails[3].trail->positionCount(), 3);  // a quarter of a second: this frame and two
  EXPECT_EQ(tails[3].trail->time(), 0.25f);
  for (int i : {2, 3}) {
    auto points = tails[size_t(i)].trail->points();
    EXPECT_EQ(points.back().position, tails[size_t(i)].object->transform().position());
    EXPECT_NEAR(points.back().position.x - points.front().position.x,
                tails[size_t(i)].speed * float(points.size() - 1), 1e-4);
  }
}

// Sampled with times that go back, only the points past their time go.
TEST_F(TrailRendererTest, TimesOutOfOrderDropExactlyTheExpiredPoints) {
  t->SetTime(1);
  const double births[] = {5, 2, 6, 1};
  for (int i = 0; i < 4; ++i) {
    o->transform().SetPosition({float(i) * 10, 0, 0});
    t->Sample(births[i]);
  }
  ASSERT_EQ(t->positionCount(), 2);  // 6 and 1: at 6, those of 5 and 2 had had their second
  t->Sample(6.5);                    // 1 has had it; 6, first in the list, has not
  ASSERT_EQ(t->positionCount(), 2);
  EXPECT_EQ(t->points()[0].birth, 6);
  EXPECT_EQ(t->points()[1].birth, 6.5);
}

// Dropping out of order can take the last point a trail rested on: it then
// measures from the new last point.
TEST_F(TrailRendererTest, ARestEndsWhenTheLastPointIsDroppedOutOfOrder) {
  t->SetTime(1);
  o->transform().SetPosition({0, 0, 0});
  t->Sample(6);
  o->transform().SetPosition({10, 0, 0});
  t->Sample(2);
  t->Sample(2.5);  // at rest on the point of 2
  t->Sample(3.5);  // which has had its second; the point of 6 is last now
  ASSERT_EQ(t->positionCount(), 2);
  EXPECT_EQ(t->points()[0].birth, 6);
  EXPECT_EQ(t->points()[1].birth, 3.5);
}

// What a trail keeps as it goes (a head into its list, the first live birth,
// whether it rests) must give the points that dropping every expired one and
// pushing by distance gives, sample by sample: times that go back, a time
// changed between samples, emitting switched, clears, rests and moves.
TEST_F(TrailRendererTest, KeepsWhatDroppingAndPushingAfreshKeeps) {
  std::mt19937 rng(7);
  auto pick = [&](unsigned n) { return rng() % n; };
  t->SetTime(0.5f);
  t->SetMinVertexDistance(1);
  std::vector<TrailRenderer::Point> model;
  double now = 10;
  Vector3 at{};
  for (int step = 0; step < 4000; ++step) {
    switch (pick(40)) {
      case 0: now -= 0.3; break;
      case 1: t->SetTime(pick(2) ? 0.2f : 0.7f); break;
      case 2: t->SetEmitting(!t->emitting()); break;
      case 3:
        t->Clear();
        model.clear();
        break;
      default: break;
    }
    now += 1.0 / 60;
    const float moves[] = {0, 0.4f, 1, 7};  // still, under a step, a step, a jump
    at.x += moves[pick(4)];
    o->transform().SetPosition(at);
    t->Sample(now);
    std::erase_if(model, [&](auto& p) { return now - p.birth >= double(t->time()); });
    if (t->emitting() && (model.empty() || Vector3::Distance(model.back().position, at) >= 1))
      model.push_back({at, now});
    ASSERT_EQ(t->positionCount(), int(model.size())) << "step " << step;
    for (size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(t->points()[i].birth, model[i].birth) << "step " << step << " point " << i;
      ASSERT_EQ(t->points()[i].position, model[i].position) << "step " << step << " point " << i;
    }
  }
}

// A trail at rest on its last point skips reading its position while its
// transform's version holds. After such a rest, every kind of change must be
// recorded as reading the position every sample would: the same points, born
// at the same times, at the places a full matrix gives.
struct TrailTree {
  GameObject* grand;
  GameObject* parent;
  GameObject* tail;  // the trail's object
  GameObject* other;
};

TrailTree MakeTrailTree(Engine& engine, Vector3 tailAt) {
  TrailTree t{engine.CreateObject("Grand"), nullptr, nullptr, engine.CreateObject("Other")};
  t.grand->transform().SetLocalPosition({5, 2, 0});
  t.parent = engine.CreateObject("Parent", t.grand);
  t.parent->transform().SetLocalPosition({10, 0, 0});
  t.parent->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  t.tail = engine.CreateObject("Tail", t.parent);
  t.tail->transform().SetLocalPosition(tailAt);
  t.other->transform().SetLocalPosition({40, -7, 0});
  t.other->transform().SetLocalEulerAngles({0, 0, 30});
  return t;
}

TEST(TrailRendererRestTest, AfterARestEveryKindOfChangeIsRecordedAsAFullRead) {
  struct Change {
    const char* name;
    std::function<void(TrailTree&)> apply;
  } changes[] = {
      {"own move", [](TrailTree& t) { t.tail->transform().SetLocalPosition({3, 1, 0}); }},
      {"own world move", [](TrailTree& t) { t.tail->transform().SetPosition({0, 0, 0}); }},
      {"parent move", [](TrailTree& t) { t.parent->transform().Translate({6, 0, 0}); }},
      {"grandparent move", [](TrailTree& t) { t.grand->transform().SetPosition({-20, 4, 0}); }},
      {"parent turn", [](TrailTree& t) { t.parent->transform().Rotate({0, 0, 90}); }},
      {"parent scale", [](TrailTree& t) { t.parent->transform().SetLocalScale({4, 4, 4}); }},
      {"re-parent, place kept",
       [](TrailTree& t) { t.tail->transform().SetParent(&t.other->transform()); }},
      {"re-parent, local kept",
       [](TrailTree& t) { t.tail->transform().SetParent(&t.other->transform(), false); }},
      {"to the root", [](TrailTree& t) { t.tail->transform().SetParent(nullptr, false); }},
      // Put away and moved, then brought back.
      {"activation",
       [](TrailTree& t) {
         const bool away = !t.parent->activeSelf();
         t.parent->SetActive(away);
         if (!away) t.parent->transform().Translate({0, 9, 0});
       }},
  };
  for (Vector3 tailAt : {Vector3{}, Vector3{2, -1, 0}}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(change.name) + (tailAt == Vector3{} ? " at the origin" : " off it"));
      Engine engine;
      TrailTree a = MakeTrailTree(engine, tailAt);
      TrailTree full = MakeTrailTree(engine, tailAt);  // read through its matrix only
      auto* trail = a.tail->AddComponent<TrailRenderer>();
      trail->SetTime(1);
      trail->SetMinVertexDistance(0.5f);
      std::vector<TrailRenderer::Point> expected;
      auto frame = [&] {
        engine.Step(0.1);
        if (!a.tail->activeInHierarchy()) return;
        const double now = engine.time().time;
        std::erase_if(expected, [&](auto& p) { return now - p.birth >= 1.0; });
        Vector3 here = full.tail->transform().localToWorldMatrix().translation();
        if (expected.empty() || Vector3::Distance(expected.back().position, here) >= 0.5f)
          expected.push_back({here, now});
      };
      auto check = [&](const char* when) {
        auto got = trail->points();
        ASSERT_EQ(got.size(), expected.size()) << when;
        for (size_t i = 0; i < got.size(); ++i) {
          EXPECT_EQ(got[i].birth, expected[i].birth) << when << " point " << i;
          EXPECT_NEAR(Vector3::Distance(got[i].position, expected[i].position), 0, 1e-4)
              << when << " point " << i;
        }
      };
      for (int i = 0; i < 4; ++i) frame();
      check("at rest");
      change.apply(a);
      change.apply(full);
      for (int i = 0; i < 3; ++i) frame();
      check("after the change");
      // Back at rest, and moved once more by the same kind of change.
      change.apply(a);
      change.apply(full);
      frame();
      check("changed again");
    }
  }
}

// A copy of a trail at rest stands on a transform of its own, whose versions
// count from the start: read and then moved, it can stand at the very version
// the original rested at. Its first sample still reads where the copy is.
TEST(TrailRendererRestTest, ACopyOfATrailAtRestReadsItsOwnPlace) {
  Engine engine;
  auto* star = engine.CreateObject("Star");
  star->transform().SetPosition({1, 1, 0});
  auto* tail = engine.CreateObject("Tail", star);
  auto* trail = tail->AddComponent<TrailRenderer>();
  trail->SetTime(5);
  for (int i = 0; i < 3; ++i) engine.Step(0.1);
  ASSERT_EQ(trail->positionCount(), 1);

  GameObject* copy = engine.Instantiate(star);
  Transform& copyTail = *copy->transform().GetChild(0);
  auto* copied = copyTail.gameObject()->GetComponent<TrailRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copyTail.TransformPoint({}), (Vector3{1, 1, 0}));
  copy->transform().SetPosition({50, 0, 0});
  engine.Step(0.1);
  ASSERT_EQ(copied->positionCount(), 2);
  EXPECT_EQ(copied->points().back().position, (Vector3{50, 0, 0}));
  EXPECT_EQ(trail->positionCount(), 1);
}

}  // namespace
}  // namespace pb
