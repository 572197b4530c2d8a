/*
 * Tests the Level 3 narrator: its text bubble, talk and idle cycles, flight along a path,
 * placement by screen width, taps and opacity. Build() makes the narrator object with the script,
 * bubble handler and path, and a child that carries renderer, skeleton and animations. The flight
 * moves the child while the bubble follows the parent. Many checks depend on time: a cycle
 * restarts 5.6 s after its routine began, so tests step to just before or after that moment and
 * read track 0.
 */
#include "narration/narrator/level3_ladybird_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/text.h"
#include "framework/scene/settings_store.h"
#include "narration/narrator/ladybird_animations.h"
#include "narration/text/lang_manager.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

// Lengths picked so that each restart of a cycle shows in the queue left on track 0.
constexpr const char* kLadybirdSkeleton = R"({
  "bones": [{"name": "root"}],
  "animations": {
    "no_blinking_talking": {"duration": 1.0},
    "blinking": {"duration": 0.5},
    "talking": {"duration": 2.0},
    "talking_blinking": {"duration": 0.5}
  }
})";

// A square with sides of 60. At 30 units a second one side takes about 2 s, so the child is near x
// = 30 after 1 s and past the first corner after 2.5 s.
const std::vector<Vector3> kPath = {{0, 0, 0}, {60, 0, 0}, {60, 60, 0}, {0, 60, 0}};

class Subscriber : public Component, public ILevel3LadybirdSubscriber {
  PB_COMPONENT(Subscriber, Component)
 public:
  void Level3LadybirdWasPressed(GameObject& ladybird) override { pressed.push_back(&ladybird); }
  std::vector<GameObject*> pressed;
};

class NarratorTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // The narrator as scene data builds it; the scene starts with the first frame.
  void Build(Vector3 position = {700, 300, 0}, bool withSkeleton = true, int width = 2048,
             int height = 1536) {
    // The screen size comes first because the narrator's original position depends on it.
    platform.screen().widthPixels = width;
    platform.screen().heightPixels = height;
    Engine::BuildScope scope(engine);
    auto* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();

    narrator = engine.CreateObject("Ladybird");
    narrator->transform().SetPosition(position);
    holder = engine.CreateObject("Bubble");
    holder->SetActive(true);  // scene data may leave it on: the narrator hides it at start
    text = engine.CreateObject("Text", holder)->AddComponent<Text>();
    bubble = narrator->AddComponent<TextBubbleHandler>();
    bubble->holderBubble = holder;
    bubble->bubbleText = text;
    auto* path = narrator->AddComponent<TweenPath>();
    path->pathName = "LadybirdPath";
    path->nodes = kPath;

    child = engine.CreateObject("ladybird", narrator);
    renderer = child->AddComponent<MeshRenderer>();
    // Set before the script is added, since these are the values it remembers as the original
    // sorting.
    renderer->sortingLayerName = "Characters";
    renderer->sortingOrder = 7;
    // Without a skeleton the pointer stays null, and Current() and Queued() must not be called.
    if (withSkeleton) {
      skeleton = child->AddComponent<SkeletonAnimation>();
      skeleton->SetSkeletonData(ParseSkeletonData(kLadybirdSkeleton, "ladybird"));
    }
    animations = child->AddComponent<LadybirdAnimations>();

    script = narrator->AddComponent<Level3LadybirdScript>();
    script->ladybird = child;
  }
  void Frames(int n) { engine.RunFrames(n, kFrame); }
  void Seconds(double s) { engine.RunSeconds(s, kFrame); }

  TrackEntry* Current() { return skeleton->state()->GetCurrent(0); }
  // Counts the entries waiting behind the current one. A cycle that has just begun shows 8, and
  // the number falls as entries are played, so 8 marks a restart.
  int Queued() {
    int n = 0;
    for (TrackEntry* e = Current() ? Current()->next() : nullptr; e; e = e->next()) ++n;
    return n;
  }

  ScopedHeadlessPlatform platform;
  Engine engine;
  GameObject* narrator = nullptr;
  GameObject* holder = nullptr;
  GameObject* child = nullptr;
  Text* text = nullptr;
  TextBubbleHandler* bubble = nullptr;
  MeshRenderer* renderer = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  LadybirdAnimations* animations = nullptr;
  Level3LadybirdScript* script = nullptr;
};

TEST_F(NarratorTest, CreationSetsUpTheBubbleAndRemembersPlaceAndSorting) {
  Build();
  EXPECT_TRUE(bubble->followObject);
  EXPECT_EQ(bubble->textBubbleOffset, Vector3(-378, -133, -90));
  EXPECT_EQ(script->_originalSortingLayerName, "Characters");
  EXPECT_EQ(script->_originalSortingOrder, 7);
  Frames(1);
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_EQ(Current()->animationName(), "no_blinking_talking");
  EXPECT_EQ(Queued(), 8);
  // The bubble follows the narrator object, not the flying child.
  EXPECT_EQ(holder->transform().position(), Vector3(700 - 378, 300 - 133, -90));

  script->SetSortingLayerName("OverAll");
  script->SetSortingOrder(191);
  // Scaling acts on the narrator object, while sorting acts on the child's renderer.
  script->ScaleToPanelScale();
  EXPECT_EQ(renderer->sortingLayerName, "OverAll");
  EXPECT_EQ(narrator->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
  script->SetOriginalSorting();
  script->ScaleToOriginalScale();
  EXPECT_EQ(renderer->sortingLayerName, "Characters");
  EXPECT_EQ(renderer->sortingOrder, 7);
  EXPECT_EQ(narrator->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(NarratorTest, CustomBubbleOffsetIsKept) {
  TextBubbleHandler* b = nullptr;
  {
    Engine::BuildScope scope(engine);
    auto* other = engine.CreateObject("Other");
    b = other->AddComponent<TextBubbleHandler>();
    b->textBubbleOffset = {10, 20, 0};
    // The flag is set while the build scope is still open. With it the bubble still follows the
    // object, but keeps the offset from the scene data instead of the default one.
    other->AddComponent<Level3LadybirdScript>()->useCustomBubbleOffset = true;
  }
  EXPECT_TRUE(b->followObject);
  EXPECT_EQ(b->textBubbleOffset, Vector3(10, 20, 0));
}

// `expectedX` is the remembered original position, which differs from the actual one when the
// narrator is moved before the first frame.
struct WidthCase {
  const char* name;
  int width, height;
  float createdX;
  bool movedBeforeStart;
  float expectedX;
};

class NarratorWidth : public NarratorTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(NarratorWidth, KeepsItsDistanceFromTheRightEdge) {
  const WidthCase& c = GetParam();
  Build({c.createdX, 300, 0}, true, c.width, c.height);
  // A move between creation and the first frame wins for the actual position, which stays at 500,
  // while originalPosition is still worked out from the created 700. originalLocalPosition follows
  // the actual place.
  if (c.movedBeforeStart) narrator->transform().SetPosition({500, 300, 0});
  Frames(1);
  EXPECT_NEAR(script->originalPosition.x, c.expectedX, 0.5f);
  EXPECT_NEAR(narrator->transform().position().x, c.movedBeforeStart ? 500 : c.expectedX, 0.5f);
  EXPECT_EQ(script->originalLocalPosition, narrator->transform().localPosition());
}

// On the reference screen the half width is 1024, so x = 700 lies 324 from the right edge. At 1920
// by 1080 the half height of 768 gives a half width of 768 * 1920 / 1080 = 1365.33, and 1365.33 -
// 324 = 1041.33.
const WidthCase kWidthCases[] = {
    {"ReferenceScreen", 2048, 1536, 700, false, 700},
    {"WideScreen", 1920, 1080, 700, false, 1041.33f},  // half width 1365.33
    {"MovedMeanwhileStays", 1920, 1080, 700, true, 1041.33f},
};
INSTANTIATE_TEST_SUITE_P(Table, NarratorWidth, ::testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NarratorTest, TalkVariants) {
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
  Build();
  Frames(1);

  // The first argument asks for the flight, the second for the bubble text. NONE leaves the bubble
  // hidden even with subtitles on.
  script->Talk(false, TextID::NONE);
  Frames(1);
  EXPECT_EQ(Current()->animationName(), "talking");
  EXPECT_TRUE(animations->IsRoutineRunning("DoPlayTalk"));
  EXPECT_FALSE(animations->IsRoutineRunning("DoPlayIdle"));
  EXPECT_FALSE(holder->activeSelf());
  // Long enough to tell: a flight would have covered about 90 units by now.
  Seconds(3);
  EXPECT_EQ(child->transform().localPosition(), kPath[0]);  // no flight

  script->Talk(true, TextID::LEVEL1_LADYBIRD_INTRO);
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(text->text, LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_INTRO));
  Seconds(1);
  // 30 units a second along the path, starting on its first node.
  Vector3 p = child->transform().localPosition();
  EXPECT_GT(p.x, 20);
  EXPECT_LT(p.x, 40);
  EXPECT_NEAR(p.y, 0, 6);  // the curve bows a little between nodes
  // Starting the flight again must replace the tween. Two at once would both move the child.
  EXPECT_EQ(tween::Count(child, "MoveAround"), 1);

  script->MoveAround();  // restarts from the first node
  Frames(1);
  EXPECT_LT(child->transform().localPosition().x, 2);
  EXPECT_EQ(tween::Count(child, "MoveAround"), 1);
}

TEST_F(NarratorTest, IdleCycleRestartsEvery5_6SecondsAndRepeatedIdleLeavesOneRoutine) {
  Build();
  Frames(1);  // idle started
  Seconds(1);
  script->PlayIdle(false);  // restarts the cycle; the first routine is gone
  EXPECT_EQ(Queued(), 8);
  // Now 4.8 s after the second start and 5.8 s after the first. A surviving first routine would
  // have refilled the queue 0.2 s ago and shown 8 instead of 3.
  Seconds(4.8);
  // A second routine would have restarted the cycle 5.6 s after the first start.
  EXPECT_EQ(Current()->animationName(), "no_blinking_talking");
  EXPECT_EQ(Queued(), 3);
  Seconds(1.0);
  EXPECT_EQ(Queued(), 8);  // restarted 5.6 s after the second start
  EXPECT_LT(Current()->trackTime, 0.3f);
}

TEST_F(NarratorTest, RepeatedPlayTalkStacksTalkRoutinesUntilIdle) {
  Build();
  Frames(1);
  script->PlayTalk(false);
  Seconds(1);
  // Unlike idle, a second talk does not end the first routine, so both go on restarting the cycle,
  // one second apart.
  script->PlayTalk(false);
  // Each routine restarts the cycle 5.6 s after its own start.
  Seconds(4.7);  // 5.7 s after the first
  EXPECT_EQ(Current()->animationName(), "talking");
  EXPECT_LT(Current()->trackTime, 0.2f);
  Seconds(1.0);  // 5.7 s after the second
  // With only the first routine alive, the track would be about 1.1 s into "talking" here. The low
  // value shows that the second one restarted it too.
  EXPECT_LT(Current()->trackTime, 0.2f);
  // Idle ends both stacked talk routines, not just the latest.
  script->PlayIdle(false);
  EXPECT_FALSE(animations->IsRoutineRunning("DoPlayTalk"));
  EXPECT_EQ(Current()->animationName(), "no_blinking_talking");
}

TEST_F(NarratorTest, EndOfLineHidesTheBubbleIdlesAndGlidesBack) {
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
  Build();
  Frames(1);
  script->Talk(true, TextID::LEVEL1_LADYBIRD_INTRO);
  // About 75 units along the path, so the child is well away from its start and the return can be
  // seen.
  Seconds(2.5);
  EXPECT_GT(child->transform().localPosition().x, 50);

  script->StopTalkAnimation(AudioClipID::NONE);
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_FALSE(bubble->isCurrentlyShowingBubble());
  EXPECT_FALSE(animations->IsRoutineRunning("DoPlayTalk"));
  EXPECT_TRUE(animations->IsRoutineRunning("DoPlayIdle"));
  // Gives the glide time to finish. It must end exactly on the start position, with no flight
  // tween left to move the child away again.
  Seconds(3);
  EXPECT_EQ(child->transform().localPosition(), kPath[0]);
  EXPECT_EQ(tween::Count(child, "MoveAround"), 0);
}

TEST_F(NarratorTest, AtLocalOriginTheChildStaysWhereTheFlightStopped) {
  // The narrator's own local position decides this case: at (0, 0, 0) going idle stops the flight
  // without gliding the child back, unlike the narrator at (700, 300) in the test above.
  Build({0, 0, 0});
  Frames(1);
  script->PlayTalk(true);
  Seconds(1);
  const Vector3 stopped = child->transform().localPosition();
  script->PlayIdle(false);
  Seconds(2);
  EXPECT_EQ(child->transform().localPosition(), stopped);
}

TEST_F(NarratorTest, TapsGoToTheDelegateWithTheNarratorObject) {
  Build();
  auto* recognizer = child->AddComponent<PressGestureRecognizer>();
  script->PressWasRecognized(*recognizer, *child);  // no delegate: ignored
  auto* subscriber = engine.CreateObject("Manager")->AddComponent<Subscriber>();
  script->eventsDelegate = subscriber;
  script->PressWasRecognized(*recognizer, *child);
  // The child was tapped, but the delegate receives the parent object.
  EXPECT_EQ(subscriber->pressed, std::vector<GameObject*>{narrator});
  engine.Destroy(subscriber->gameObject());
  // Lets the destruction take effect before the next tap. The subscriber pointer must not be used
  // from here on.
  Frames(1);
  script->PressWasRecognized(*recognizer, *child);  // a destroyed delegate reads empty
}

TEST_F(NarratorTest, OpacityActsOnTheChildSkeletonOnly) {
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
  Build();
  Frames(1);
  script->Talk(false, TextID::LEVEL1_LADYBIRD_INTRO);
  EXPECT_FLOAT_EQ(script->GetOpacity(), 1);
  // Fading to 0 makes the skeleton transparent but leaves the bubble showing, so hiding the bubble
  // is a separate step.
  script->SetOpacity(0);
  EXPECT_FLOAT_EQ(script->GetOpacity(), 0);
  EXPECT_FLOAT_EQ(skeleton->color().a, 0);
  EXPECT_TRUE(holder->activeSelf());
  // Faders reach it by name.
  narrator->SendMessage("SetOpacity", Value(0.4f));
  EXPECT_FLOAT_EQ(script->GetOpacity(), 0.4f);
}

TEST_F(NarratorTest, WithoutSkeletonBothCyclesLogAndOpacityReadsZero) {
  test::LogCapture log;
  Build({700, 300, 0}, false);
  Frames(1);
  EXPECT_TRUE(log.Contains("ladybird skeleton animation is null!"));
  // Cleared before each step, so a check cannot be met by a message from an earlier one.
  log.lines.clear();
  script->Talk(false, TextID::NONE);
  EXPECT_TRUE(log.Contains("ladybird skeleton animation is null!"));
  log.lines.clear();
  // Just past the 5.6 s period, so the message must come from the next round of the talk routine.
  Seconds(5.7);
  EXPECT_TRUE(log.Contains("ladybird skeleton animation is null!"));  // still cycling
  EXPECT_TRUE(animations->IsRoutineRunning("DoPlayTalk"));
  EXPECT_FLOAT_EQ(script->GetOpacity(), 0);
  // Has nothing to act on here and must simply return.
  script->SetOpacity(1);
}

}  // namespace
}  // namespace pb
