#include <gtest/gtest.h>

#include <algorithm>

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
  t->time = 0.45f;
  for (int i = 0; i < 10; ++i) {
    o->transform().SetPosition({float(i) * 10, 0, 0});
    engine.Step(0.1);
  }
  // Points younger than 0.45 s: the last five positions.
  EXPECT_EQ(t->positionCount(), 5);
  EXPECT_NEAR(t->bounds().size().x, 40, 1e-3);
  t->emitting = false;
  engine.RunSeconds(0.6, 0.1);
  EXPECT_EQ(t->positionCount(), 0);
  t->emitting = true;
  engine.Step(0.1);
  EXPECT_EQ(t->positionCount(), 1);
  t->Clear();
  EXPECT_EQ(t->positionCount(), 0);
}

// A long trail loses its oldest point each sample; what is left is always
// the last second, oldest first, and the bounds cover only that.
TEST_F(TrailRendererTest, PointsExpireOneAtATimeFromTheFront) {
  t->time = 1;
  t->minVertexDistance = 0;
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
  t->time = 1;
  t->minVertexDistance = 1;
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
  t->time = 0.5;
  EXPECT_EQ(sampleAt(5.5f, 1), 1);  // 0.25 is past it; a point here begins anew
  EXPECT_EQ(t->points().front().birth, 1);
  EXPECT_EQ(sampleAt(6.4f, 1.25), 1);
  EXPECT_EQ(sampleAt(6.6f, 1.3), 2);  // a step from the last point, not the last sample
  EXPECT_EQ(t->points().back().position, (Vector3{6.6f, 0, 0}));
}

// Sampled with times that go back, only the points past their time go.
TEST_F(TrailRendererTest, TimesOutOfOrderDropExactlyTheExpiredPoints) {
  t->time = 1;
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

}  // namespace
}  // namespace pb
