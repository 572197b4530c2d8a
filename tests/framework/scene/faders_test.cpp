#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/scene/dim_panel_script.h"
#include "framework/scene/fader_script.h"
#include "tests/framework/input/touch_test_support.h"
#include "tests/framework/scene/scene_test_support.h"

namespace pb {
namespace {

// Keeps every opacity it is given.
class RecordingFader : public AbstractFader {
  PB_COMPONENT(RecordingFader, AbstractFader)
 public:
  float value = 0.25f;
  std::vector<float> set;
  float GetOpacity() override { return value; }
  void SetOpacity(float v) override {
    value = v;
    set.push_back(v);
  }
};

class FaderScriptTest : public test::SceneTest {};

// A script with no fader beside it must accept each call without starting a tween, and opacity
// still reads 0 after SetOpacity(0.5).
TEST_F(FaderScriptTest, WithoutAFaderNothingFadesAndOpacityReadsZero) {
  auto* object = engine.CreateObject("Plain");
  auto* script = object->AddComponent<FaderScript>();
  EXPECT_EQ(script->opacity(), 0.0f);
  script->SetOpacity(0.5f);
  script->FadeIn(0.3f);
  script->FadeOut(0.3f);
  script->FadeTo(0.5f, 0.3f);
  EXPECT_EQ(tween::Count(object), 0);
  EXPECT_EQ(script->opacity(), 0.0f);
}

TEST_F(FaderScriptTest, StartsOpaqueAndFadeInAlwaysRisesFromZero) {
  auto* object = engine.CreateObject("Narrator");
  auto* fader = object->AddComponent<RecordingFader>();
  auto* script = object->AddComponent<FaderScript>();
  EXPECT_EQ(script->fader.get(), fader);
  EXPECT_EQ(fader->set, (std::vector<float>{1}));

  fader->value = 0.6f;
  script->FadeIn(0.3f);
  Frames(1);
  EXPECT_LT(fader->value, 0.6f) << "jumped to 0 and rose";
  EXPECT_NEAR(fader->value, 1 - std::pow(2.0f, -10.0f / 60 / 0.3f), 1e-3f);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(fader->value, 1);
}

// Neither fade stops the other. Three frames with two writes each give six entries, in the order
// the fades were started. On the first frame the fade out writes about 0.68 and the fade in about
// 0.32, so the later one decides what is seen.
TEST_F(FaderScriptTest, FadesStartedTogetherBothSetTheOpacityEveryFrame) {
  auto* object = engine.CreateObject("Narrator");
  auto* fader = object->AddComponent<RecordingFader>();
  auto* script = object->AddComponent<FaderScript>();
  script->FadeOut(0.3f);
  script->FadeIn(0.3f);
  fader->set.clear();
  Frames(3);
  EXPECT_EQ(fader->set.size(), 6u);
  EXPECT_LT(fader->set[0], 1.0f);  // the fade out, from 1
  EXPECT_LT(fader->set[1], 0.5f);  // the fade in, from 0
  Seconds(0.3);
  EXPECT_EQ(tween::Count(object), 0);
  EXPECT_FLOAT_EQ(fader->value, 1) << "the later fade's end comes last";
}

// A subscriber that writes who was asked.
class Asked : public Component, public ITouchSubscriber {
  PB_COMPONENT(Asked, Component)
 public:
  std::vector<std::string>* journal = nullptr;
  // Returning true claims the touch, so nobody further down the order is asked and a tap adds one
  // name at most.
  bool TouchBegan(const GloamTouch&) override {
    journal->push_back(name());
    return true;
  }
  void TouchMoved(const GloamTouch&) override {}
  void TouchEnded(const GloamTouch&) override {}
  void TouchCancelled(const GloamTouch&) override {}
};

class DimPanelTest : public test::TouchScene {
 public:
  Asked* Subscriber(const std::string& name, int priority) {
    auto* a = engine.CreateObject(name)->AddComponent<Asked>();
    a->journal = &journal;
    TouchDispatcher::Subscribe(a, priority);
    return a;
  }
  // The colour channels all differ and are not 1, so a fade that overwrote the colour would show.
  DimPanelScript* Panel() {
    auto* object = engine.CreateObject("DimPanel");
    auto* image = object->AddComponent<SpriteRenderer>();
    image->SetColor({0.2f, 0.3f, 0.4f, 1});
    image->SetOpacity(0);
    return object->AddComponent<DimPanelScript>();
  }
  void Tap() {
    Begin({0, 0});
    End({0, 0});
  }
  std::vector<std::string> journal;
};

TEST_F(DimPanelTest, OpacityKeepsTheImageColour) {
  auto* panel = Panel();
  auto* image = panel->GetComponent<SpriteRenderer>();
  EXPECT_EQ(panel->GetOpacity(), 0.0f);
  panel->SetOpacity(0.8f);
  EXPECT_FLOAT_EQ(panel->GetOpacity(), 0.8f);
  EXPECT_FLOAT_EQ(image->drawColor().a, 0.8f);
  EXPECT_FLOAT_EQ(image->color().g, 0.3f);
}

// Lower numbers are asked first, and among equals the latest subscriber goes first. The creation
// order therefore matters: the panel has to come between EqualBefore and EqualAfter. Its opacity
// is 0 throughout, and only disabling it lets the tap through to EqualBefore; Behind, at 20, is
// never reached.
TEST_F(DimPanelTest, SwallowsTouchesAtTenWhileEnabledWhateverItsOpacity) {
  Subscriber("Behind", 20);
  Subscriber("EqualBefore", 10);
  auto* panel = Panel();
  Subscriber("EqualAfter", 10);

  Tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"EqualAfter"}));

  TouchDispatcher::Unsubscribe(engine.Find("EqualAfter")->GetComponent<Asked>());
  journal.clear();
  Tap();
  EXPECT_TRUE(journal.empty()) << "the panel took it";

  panel->SetEnabled(false);
  Tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"EqualBefore"}));
}

}  // namespace
}  // namespace pb
