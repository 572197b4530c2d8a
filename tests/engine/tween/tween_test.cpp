/*
 * Drives tweens through a real engine and checks what they leave on objects, components and
 * callback receivers. Each test starts tweens through the builder calls, advances time by frames
 * or seconds, then reads the transform or the receiver's recorded calls and values. Starting a
 * tween changes nothing by itself; its effects appear only once frames run. Expected numbers
 * therefore follow from the time run, the easing and the tween's duration, which is one second
 * unless a test sets a time or speed.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace pb {
namespace {
using test::LogCapture;
using test::Receiver;
using test::TestTint;
using test::TestVolume;

// With 60 frames to the second, Frames(6) is a tenth of a second.
constexpr double kStep = 1.0 / 60.0;

// The test framework builds a new fixture for each test, so no tween, object or recorded call
// carries over from one to another.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    object = engine.CreateObject("Mover");
    receiver = object->AddComponent<Receiver>();
  }
  void Frames(int n) { engine.RunFrames(n, kStep); }
  Vector3 Pos() const { return object->transform().position(); }

  Engine engine;
  // Plain pointers to things the engine can free. After a test destroys the object or unloads the
  // scene, they must not be followed.
  GameObject* object;
  Receiver* receiver;
};

TEST_F(TweenTest, DefaultEasingIsHalfWayAfterATenthAndEndsExactly) {
  // The default curve is 1 - 2^(-10t), which is 0.5 at t = 0.1, so the value going from 1 to 0 is
  // then 0.5 as well.
  tween::valueTo(object, 1.0f, 0.0f).onUpdate("OnValue").start();
  Frames(6);  // 0.1 s of 1 s
  ASSERT_EQ(receiver->values.size(), 6u);
  EXPECT_NEAR(receiver->values.back(), 0.5f, 1e-4f);
  Frames(60);
  EXPECT_EQ(receiver->values.back(), 0.0f);  // exact, not 2^-10 short
  // Remembered so that the next frames can show that a finished tween sends no further updates.
  size_t count = receiver->values.size();
  Frames(5);
  EXPECT_EQ(receiver->values.size(), count);  // ended
  EXPECT_EQ(tween::Count(object), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
  tween::moveBy(object, {100, 0, 0}).time(0.5f).ease(Ease::Linear).start();
  tween::moveTo(object, {0, 50, 0}).time(0.5f).delay(0.5f).ease(Ease::Linear).start();
  engine.RunSeconds(0.5);
  EXPECT_NEAR(Pos().x, 100, 1e-3f);
  // Half of the second move is done here: x has gone from 100 back to 50 and y from 0 up to 25.
  // Had the start been read at creation, x would be 0.
  engine.RunSeconds(0.25);
  // The second tween started from (100, 0), not from where it stood when created.
  EXPECT_NEAR(Pos().x, 50, 1.0f);
  EXPECT_NEAR(Pos().y, 25, 1.0f);
  engine.RunSeconds(0.3);
  EXPECT_EQ(Pos(), Vector3(0, 50, 0));
}

TEST_F(TweenTest, ParallelValueTweensBothUpdateAndANewerOneStopsNothing) {
  auto* other = engine.CreateObject("Other")->AddComponent<Receiver>();
  tween::valueTo(object, 0.0f, 1.0f).time(0.5f).onUpdate("OnValue").start();
  tween::valueTo(object, Vector3{0, 0, 0}, Vector3{2, 4, 0})
      .time(0.5f)
      .onUpdate(other->gameObject(), "OnVector")
      .start();
  engine.RunSeconds(0.6);
  EXPECT_EQ(receiver->values.back(), 1.0f);
  EXPECT_EQ(other->vectors.back(), Vector3(2, 4, 0));
  // Equal durations started together must give equal numbers of updates; fewer on one side would
  // mean that one tween held up or replaced the other.
  EXPECT_EQ(receiver->values.size(), other->vectors.size());
  EXPECT_TRUE(receiver->vectors.empty());  // updates went to the given target only
}

TEST_F(TweenTest, StopByNameLeavesTheValueWhereItWas) {
  tween::moveTo(object, {100, 0, 0}).name("Fly").ease(Ease::Linear).start();
  tween::scaleTo(object, {2, 2, 2}).name("Grow").ease(Ease::Linear).start();
  engine.RunSeconds(0.5);
  tween::StopByName(object, "Fly");
  float x = Pos().x;
  EXPECT_NEAR(x, 50, 1.0f);
  engine.RunSeconds(1);
  // Exact equality, because a stopped tween must neither jump to its end nor return to its start.
  EXPECT_EQ(Pos().x, x);
  EXPECT_EQ(object->transform().localScale(), Vector3(2, 2, 2));  // the other ran on
}

TEST_F(TweenTest, StopByKindAndStopAll) {
  tween::moveTo(object, {100, 0, 0}).start();
  tween::scaleTo(object, {2, 2, 2}).start();
  tween::rotateTo(object, {0, 0, 90}).start();
  tween::StopByKind(object, TweenKind::Scale);
  // The count is checked with no frame in between, so stopping has to take effect at once and not
  // at the next update.
  EXPECT_EQ(tween::Count(object), 2);
  tween::Stop(object);
  EXPECT_EQ(tween::Count(object), 0);
  Frames(3);
  EXPECT_EQ(Pos(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, PausesWhileInactiveAndDiesWithItsObjectWithoutCallbacks) {
  auto* parent = engine.CreateObject("Parent");
  object->transform().SetParent(&parent->transform());
  auto* listener = engine.CreateObject("Listener")->AddComponent<Receiver>();
  tween::moveTo(object, {60, 0, 0})
      .time(1)
      .ease(Ease::Linear)
      .onComplete(listener->gameObject(), "Done")
      .start();
  engine.RunSeconds(0.5);
  parent->SetActive(false);
  // These two seconds are longer than the whole tween, yet they must not count. The move stands at
  // 30 after half a second and reaches 45 only after another active quarter second.
  engine.RunSeconds(2);
  EXPECT_NEAR(Pos().x, 30, 0.5f);
  parent->SetActive(true);
  engine.RunSeconds(0.25);
  EXPECT_NEAR(Pos().x, 45, 0.5f);
  engine.Destroy(object);
  // Long enough for the remaining quarter second to finish if the tween had survived. The listener
  // sits on another object, so it could still have been called.
  Frames(120);
  EXPECT_TRUE(listener->calls.empty());
}

TEST_F(TweenTest, ObjectDestroyedByItsOwnUpdateCallbackGetsNoMoreCalls) {
  struct Killer : public Component {
    PB_COMPONENT(Killer, Component)
   public:
    static void Describe(ClassBuilder<Killer>& c) { c.method("Kill", &Killer::Kill); }
    void Kill() {
      ++calls;
      engine().Destroy(gameObject());
    }
    int calls = 0;
  };
  auto* killer = engine.CreateObject("K")->AddComponent<Killer>();
  auto* listener = engine.CreateObject("L")->AddComponent<Receiver>();
  // With time 0 the update and the completion fall in the same frame, so destroying the object in
  // the first must hold back the second.
  tween::valueTo(killer->gameObject(), 0.0f, 1.0f)
      .time(0)
      .onUpdate("Kill")
      .onComplete(listener->gameObject(), "Done")
      .start();
  Frames(1);
  // Only the listener is read here, since the killer's object has been destroyed and its component
  // may no longer be touched.
  EXPECT_TRUE(listener->calls.empty());
}

TEST_F(TweenTest, TimeZeroAppliesTheEndAndCompletesAtTheNextUpdate) {
  tween::moveTo(object, {5, 6, 0}).time(0).onStart("Started").onComplete("Done").start();
  EXPECT_EQ(Pos(), Vector3(0, 0, 0));
  Frames(1);
  EXPECT_EQ(Pos(), Vector3(5, 6, 0));
  // Both callbacks come in a single frame, with the start before the completion.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Started", "Done"}));
}

TEST_F(TweenTest, SpeedSetsTheTimeAndZeroLengthCompletesAtOnce) {
  // The object already stands at the target, so the distance and the resulting time are 0 and one
  // frame completes the tween.
  tween::moveTo(object, {0, 0, 0}).speed(450).onComplete("Done").start();
  Frames(1);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Done"}));
  // The distance is 500, from sides of 300 and 400, which takes 0.5 s at 1000 units a second.
  // After 0.25 s x is 150 and no second completion has arrived; the later 0.27 s run goes just
  // past the end.
  tween::moveTo(object, {300, 400, 0}).speed(1000).ease(Ease::Linear).onComplete("Done").start();
  engine.RunSeconds(0.25);
  EXPECT_NEAR(Pos().x, 150, 3);
  EXPECT_EQ(receiver->calls.size(), 1u);
  engine.RunSeconds(0.27);
  EXPECT_EQ(Pos(), Vector3(300, 400, 0));
  EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(TweenTest, CallbacksCarryTheirParameterAndAMissingReceiverIsLogged) {
  // Must exist before the frame runs, because the missing receiver is looked for when the callback
  // fires.
  LogCapture log;
  tween::scaleTo(object, {2, 2, 2}).time(0).onComplete("DoneWith", 7).start();
  tween::scaleTo(object, {2, 2, 2}).time(0).onComplete("NobodyHasThis").start();
  Frames(1);
  ASSERT_EQ(receiver->params.size(), 1u);
  EXPECT_EQ(receiver->params[0].As<int>(), 7);
  EXPECT_TRUE(log.Contains("NobodyHasThis"));
}

TEST_F(TweenTest, ScaleByPingPongSwingsAndNeverEnds) {
  object->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
  // scaleBy multiplies: 1.2 * 1.1 = 1.32 after 0.4 s. The swing back is half done at 0.6 s, at
  // 1.26, and reaches 1.2 again at 0.8 s.
  tween::scaleBy(object, {1.1f, 1.1f, 1.1f})
      .time(0.4f)
      .ease(Ease::Linear)
      .loop(LoopType::PingPong)
      .name("Wobble")
      .start();
  engine.RunSeconds(0.4);
  EXPECT_NEAR(object->transform().localScale().x, 1.32f, 1e-3f);
  engine.RunSeconds(0.2);
  EXPECT_NEAR(object->transform().localScale().x, 1.26f, 0.01f);
  engine.RunSeconds(0.2);
  EXPECT_NEAR(object->transform().localScale().x, 1.2f, 1e-3f);
  // Ten seconds is 25 more swings, after which the tween must still be counted.
  engine.RunSeconds(10);
  EXPECT_EQ(tween::Count(object, "Wobble"), 1);
}

TEST_F(TweenTest, FadeActsOnOpacityWithOrWithoutChildren) {
  auto* own = object->AddComponent<TestTint>();
  own->tint = Color(1, 0, 0, 1);
  auto* child = engine.CreateObject("Child", object)->AddComponent<TestTint>();
  tween::fadeTo(object, 0.6f).time(0.4f).includeChildren(false).start();
  engine.RunSeconds(0.5);
  EXPECT_EQ(own->alpha, 0.6f);
  EXPECT_EQ(child->alpha, 1.0f);
  EXPECT_EQ(own->tint, Color(1, 0, 0, 1));         // the tint is left alone
  tween::fadeTo(object, 0.0f).time(0.4f).start();  // children by default
  engine.RunSeconds(0.5);
  EXPECT_EQ(own->alpha, 0.0f);
  EXPECT_EQ(child->alpha, 0.0f);
}

TEST_F(TweenTest, ColorAndVolumeTweens) {
  auto* tint = object->AddComponent<TestTint>();
  auto* carrier = engine.CreateObject("Carrier");
  auto* source = engine.CreateObject("Source")->AddComponent<TestVolume>();
  // The target's 0.5 belongs to the tint colour; the separate alpha that fades act on must stay at
  // 1, as checked below.
  tween::colorTo(object, Color(0, 0, 1, 0.5f)).time(0.2f).start();
  // Three objects take part: the tween belongs to the carrier, changes a component on the source
  // and reports its end to the fixture's object.
  tween::volumeTo(carrier, source, 0.0f)
      .time(0.2f)
      .ease(Ease::Linear)
      .onComplete(object, "Done")
      .start();
  engine.RunSeconds(0.1);
  EXPECT_NEAR(source->level, 0.5f, 0.01f);
  engine.RunSeconds(0.15);
  EXPECT_EQ(tint->tint, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(tint->alpha, 1.0f);
  EXPECT_EQ(source->level, 0.0f);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Done"}));
}

TEST_F(TweenTest, PathMoveKeepsItsSpeedAlongTheArcAndALoopRestartsAtTheFirstPoint) {
  // An L of two 300-unit legs: at 300 units/s the corner is reached after 1 s.
  tween::moveAlongPath(object, std::vector<Vector3>{{0, 0, 0}, {300, 0, 0}, {300, 300, 0}})
      .speed(300)
      .ease(Ease::Linear)
      .fromCurrentPosition(false)
      .loop(LoopType::Loop)
      .start();
  engine.RunSeconds(0.5);
  Vector3 a = Pos();
  engine.RunSeconds(0.1);
  float travelled = Vector3::Distance(a, Pos());
  EXPECT_NEAR(travelled, 30, 1.5f);  // along the curve, one tenth of a second
  // The curve passes through every node.
  engine.RunUntil([&] { return Pos().y > 1; }, 2);
  // The rounded corner makes y dip to about -22 on the first leg, so y passes 1 only after the
  // corner. The wide tolerance allows for the curve bulging beyond the straight legs.
  EXPECT_NEAR(Pos().x, 300, 15);
  engine.RunUntil([&] { return Pos().y > 290; }, 3);
  // At most 10 units of the curve remain, and a frame covers 5, so three frames carry the object
  // over the end and back to the beginning.
  Frames(3);
  EXPECT_LT(std::fabs(Pos().y), 5);  // back near the first point
  EXPECT_LT(Pos().x, 30);
}

// The curve remembers where its last answer lay; asked in any order (on,
// back as a ping-pong goes, jumps, no number at all), each answer is the one
// a curve asked nothing before gives.
TEST(PathCurveTest, AnswersDoNotDependOnWhatWasAskedBefore) {
  const std::vector<Vector3> nodes{{0, 0, 0}, {300, 0, 0}, {300, 300, 0}, {-50, 120, 0}};
  PathCurve walked(nodes);
  const float kNaN = std::nanf("");
  // The order mixes steps forward, a small step back, jumps and a repeat. The NaN sits before 0.7
  // to show that it leaves nothing behind that changes the next answer.
  for (float share : {0.1f, 0.2f, 0.5f, 0.49f, 0.05f, 0.999f, 0.3f, 0.3f, kNaN, 0.7f, 0.0f}) {
    Vector3 fresh = PathCurve(nodes).PointAtShare(share);
    Vector3 got = walked.PointAtShare(share);
    EXPECT_EQ(got, fresh) << "share " << share;
  }
}

TEST_F(TweenTest, NamedPathInLocalSpaceStartsFromTheCurrentPositionByDefault) {
  auto* pathObject = engine.CreateObject("Paths");
  auto* path = pathObject->AddComponent<TweenPath>();
  path->pathName = "Route1";
  path->nodes = {{100, 0, 0}, {200, 0, 0}};
  auto* parent = engine.CreateObject("Parent");
  parent->transform().SetPosition({1000, 0, 0});
  // Passing false keeps the local position at zero instead of the world position, so the object
  // moves to x = 1000 and the route starts from local (0, 0).
  object->transform().SetParent(&parent->transform(), false);
  tween::moveAlongPath(object, "Route1")
      .local()
      .time(1)
      .ease(Ease::Linear)
      .onComplete("Done")
      .start();
  Frames(6);
  EXPECT_GT(object->transform().localPosition().x, 0);
  // A tenth of the 200-unit route is about 20. Had the object jumped to the first node, x would be
  // at least 100.
  EXPECT_LT(object->transform().localPosition().x, 40);  // first travels from (0, 0)
  engine.RunSeconds(1);
  EXPECT_EQ(object->transform().localPosition(), Vector3(200, 0, 0));
  EXPECT_EQ(Pos().x, 1200);
  LogCapture log;
  // An unknown path name yields a handle that tests false, and the log names the missing path.
  EXPECT_FALSE(tween::moveAlongPath(object, "NoSuchPath").start());
  EXPECT_TRUE(log.Contains("NoSuchPath"));
}

TEST_F(TweenTest, PathFromAPositionOnItsFirstPointNeverStepsBackwards) {
  object->transform().SetPosition({0, 0, 0});
  tween::moveAlongPath(object, std::vector<Vector3>{{0, 0, 0}, {300, 0, 0}, {300, 300, 0}})
      .speed(300)
      .ease(Ease::Linear)
      .start();
  float lowest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    lowest = std::min(lowest, Pos().x);
  }
  // If the current position were added in front of an equal first node, the doubled point would
  // bend the opening segment to x = 150(u^3 - u^2), which sinks to about -22 at u = 2/3. The small
  // allowance is for rounding only.
  EXPECT_GT(lowest, -0.5f);
}

TEST_F(TweenTest, RotationsByTurnsAddAndToTheShortWay) {
  // rotateBy counts in whole turns, so 1 means 360 degrees and half the time gives 180.
  tween::rotateBy(object, {0, 0, 1}).time(1).ease(Ease::Linear).start();
  engine.RunSeconds(0.5);
  EXPECT_NEAR(object->transform().localEulerAngles().z, 180, 0.5f);  // a whole turn turns
  engine.RunSeconds(0.6);
  // DeltaAngle makes 0 and 360 equal, since a finished turn may be reported as either.
  EXPECT_NEAR(Mathf::DeltaAngle(object->transform().localEulerAngles().z, 0), 0, 1e-3f);

  object->transform().SetLocalEulerAngles({0, 0, 350});
  tween::rotateTo(object, {0, 0, 10}).time(1).ease(Ease::Linear).start();
  engine.RunSeconds(0.5);
  EXPECT_NEAR(Mathf::DeltaAngle(object->transform().eulerAngles().z, 0), 0, 0.5f);  // via 0
  engine.RunSeconds(0.6);
  EXPECT_NEAR(object->transform().eulerAngles().z, 10, 1e-3f);

  // A relative and an additive rotation at once add up.
  object->transform().SetLocalEulerAngles({0, 0, 0});
  // Here -0.05 of a turn is -18 degrees, and rotateAdd's 30 is in degrees, so together they end at
  // 12. If each tween wrote an absolute angle, one would erase the other's share.
  tween::rotateBy(object, {0, 0, -0.05f}).time(0.4f).ease(Ease::Linear).start();
  tween::rotateAdd(object, {0, 0, 30}).time(0.4f).ease(Ease::Linear).start();
  engine.RunSeconds(0.5);
  EXPECT_NEAR(object->transform().localEulerAngles().z, 12, 1e-2f);
}

TEST_F(TweenTest, TweenOnAnInactiveObjectWaitsAndBadArgumentsAreReported) {
  object->SetActive(false);
  tween::moveTo(object, {10, 0, 0}).time(0).start();
  // Even a tween with time 0 waits: being inactive holds back its first step, not just the passing
  // of its time.
  Frames(5);
  EXPECT_EQ(Pos().x, 0);
  object->SetActive(true);
  Frames(1);
  EXPECT_EQ(Pos().x, 10);

  LogCapture log;
  EXPECT_FALSE(tween::moveTo(nullptr, {1, 0, 0}).start());
  EXPECT_FALSE(tween::moveAlongPath(object, std::vector<Vector3>{}).start());
  tween::moveTo(object, {20, 0, 0}).time(0).speed(-5).start();
  tween::moveTo(object, {20, 0, 0}).ease("bogus").start();
  // No frame has run since the bad calls, so the reports must come while the tween is built or
  // started.
  EXPECT_TRUE(log.Contains("does not exist"));
  EXPECT_TRUE(log.Contains("no points"));
  EXPECT_TRUE(log.Contains("speed"));
  EXPECT_TRUE(log.Contains("bogus"));
}

// Tweens started after others ended or were stopped take nothing of them:
// no callback, curve, tinted component or time.
TEST_F(TweenTest, TweensStartedAfterOthersEndedCarryNothingOfThem) {
  auto* tint = object->AddComponent<TestTint>();
  tween::moveAlongPath(object, std::vector<Vector3>{{0, 0, 0}, {30, 0, 0}, {30, 30, 0}})
      .time(0.2f)
      .onComplete("Done")
      .start();
  tween::fadeTo(object, 0).time(0.2f).start();
  // Stopped while still waiting, so its completion callback must not turn up later in the recorded
  // calls.
  tween::scaleTo(object, {3, 3, 3}).delay(5).name("Later").onComplete("Done").start();
  tween::StopByName(object, "Later");
  engine.RunSeconds(0.3);
  ASSERT_EQ(receiver->calls, (std::vector<std::string>{"Done"}));
  ASSERT_EQ(tint->alpha, 0.0f);
  // Moved off the fade's end value so that a leftover hold on this component would show as a
  // change.
  tint->alpha = 0.5f;

  GameObject* other = engine.CreateObject("Other");
  auto* heard = other->AddComponent<Receiver>();
  tween::moveTo(other, {5, 0, 0}).time(0.2f).start();
  tween::valueTo(other, 0, 1).time(0.2f).onUpdate("OnValue").start();
  tween::scaleTo(other, {2, 2, 2}).time(0.1f).start();
  engine.RunSeconds(0.3);
  EXPECT_EQ(other->transform().position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(other->transform().localScale(), (Vector3{2, 2, 2}));
  ASSERT_FALSE(heard->values.empty());
  EXPECT_EQ(heard->values.back(), 1.0f);
  EXPECT_TRUE(heard->calls.empty());
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Done"}));
  // The three new tweens act on another object, so the old object's alpha, calls and scale must be
  // just as they were left.
  EXPECT_EQ(tint->alpha, 0.5f);
  EXPECT_EQ(object->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(tween::Count(object) + tween::Count(other), 0);
}

// Tweens ending one a frame leave the others running in start order, however
// long the ended ones lie among them before they are taken out.
TEST_F(TweenTest, TweensEndingOneByOneLeaveTheOthersInStartOrder) {
  std::vector<GameObject*> movers;
  for (int i = 0; i < 12; ++i) {
    movers.push_back(engine.CreateObject("Mover" + std::to_string(i)));
    // Mover i lasts i + 0.5 frames and so ends on frame i + 1. The half keeps each end clear of a
    // frame boundary, where rounding could shift it by a frame.
    tween::moveTo(movers.back(), {1, 0, 0}).time((float(i) + 0.5f) * float(kStep)).start();
  }
  tween::valueTo(object, 0, 1).time(1).onUpdate("OnValue").start();
  Frames(6);
  // Two on one object: the later started is applied last in every frame.
  tween::moveTo(object, {0, 5, 0}).time(0.5f).ease(Ease::Linear).start();
  // Both tweens write the same position every frame, so y is negative only if this one is applied
  // after the one above.
  tween::moveTo(object, {0, -5, 0}).time(0.5f).ease(Ease::Linear).start();
  Frames(3);
  EXPECT_LT(Pos().y, 0);
  EXPECT_EQ(tween::Count(object), 3);
  for (size_t i = 0; i < movers.size(); ++i) {
    SCOPED_TRACE(i);
    // Nine frames have run, 6 and then 3, so movers 0 to 8 have ended and 9 to 11 are still going.
    EXPECT_EQ(tween::Count(movers[i]), i < 9 ? 0 : 1);
  }
  Frames(10);
  for (GameObject* m : movers) EXPECT_EQ(m->transform().position(), (Vector3{1, 0, 0}));
  // One update for each of the 19 frames: a tween ending beside this one must not make it skip or
  // repeat a step.
  EXPECT_EQ(receiver->values.size(), 19u);
  EXPECT_EQ(tween::Count(object), 3);
}

TEST_F(TweenTest, SceneUnloadEndsEveryTween) {
  SceneRegistry::RegisterScene("TweenEmpty", [](Engine&) {});
  tween::moveTo(object, {10, 0, 0}).start();
  ASSERT_TRUE(engine.LoadSceneNow("TweenEmpty"));
  // The move lasts a second, so it would still be stepping in these frames if the unload had left
  // it running.
  Frames(3);  // nothing left to touch freed objects
  EXPECT_EQ(engine.objects().size(), 0u);
}

}  // namespace
}  // namespace pb
