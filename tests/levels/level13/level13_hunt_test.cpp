#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "levels/level06/level6_bag.h"
#include "levels/level13/level13_gift.h"
#include "levels/level13/level13_gift_special_action.h"
#include "levels/level13/level13_gifts_manager.h"
#include "levels/level13/level13_manager.h"
#include "levels/level13/level13_santa.h"
#include "narration/audio/audio_manager.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

using A = AudioClipID;

// Phase 2 of scene "Level13", reached through the next arrow's transition.
class Level13HuntTest : public test::LoadedSceneTest {
 public:
  explicit Level13HuntTest(int screenWidth = 2048) {
    stores.platform.screen().widthPixels = screenWidth;
    stores.platform.screen().heightPixels = 1536;
    Load("Level13");
    m = engine.FindObjectOfType<Level13Manager>();
    EXPECT_TRUE(m && m->giftsManager() && m->dadizisGift && m->bagScript());
    gifts = m->giftsManager();
  }

  Level13Gift* Gift(const std::string& name) {
    GameObject* o = engine.FindPath("GiftsHolder/" + name);
    return o ? o->GetComponent<Level13Gift>() : nullptr;
  }
  Vector2 Where(const Level13Gift* g) { return g->transform().position().xy(); }
  Bounds BoundsOf(const Level13Gift* g) { return g->GetComponent<Collider2D>()->bounds(); }

  // The present panel up and closed again.
  void ToPhaseTwo() {
    m->StartRoutine("TransitionToPhase2");
    ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 3));
    Seconds(0.5);
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return !m->isPanelWaiting(); }, 2));
    Seconds(0.2);
  }
  void TapSack(int times) {
    for (int i = 0; i < times; ++i) {
      Tap(At("Santa/SantaBag"));
      Frames(3);
    }
  }
  void ReleasePresents() {
    ToPhaseTwo();
    TapSack(5);
    Seconds(0.6);
  }
  // Found, flown in, the bag panel closed: the present waits for its drag.
  void ToBagStep() {
    ReleasePresents();
    Tap(Where(m->dadizisGift.get()));
    ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 5));
    Seconds(0.5);
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return !m->isPanelWaiting(); }, 2));
    Seconds(0.2);
  }
  double Since(double t) const { return Time::time() - t; }

  Level13Manager* m = nullptr;
  Level13GiftsManager* gifts = nullptr;
};

// ---------------------------------------------------------------- the pile

// Every arrangement puts each present in one batch, ranks the pile as the
// creation orders do, and leaves Dadizi's present's centre free, so that a
// tap there finds it whatever the arrangement.
TEST_F(Level13HuntTest, EveryArrangementReleasesEachPresentOnceAndLeavesDadizisFree) {
  const auto& all = gifts->gifts();
  ASSERT_EQ(all.size(), 12u);
  std::set<int> orders;
  for (const auto& g : all) orders.insert(g->sortingOrder);
  EXPECT_EQ(orders.size(), all.size());
  EXPECT_EQ(*orders.begin(), 26);
  EXPECT_EQ(*orders.rbegin(), 25 + int(all.size()));
  EXPECT_EQ(gifts->maxSortingOrder(), 37);

  ASSERT_GE(gifts->giftsOrderings.size(), 2u);
  for (size_t a = 0; a < gifts->giftsOrderings.size(); ++a) {
    const auto& batches = gifts->giftsOrderings[a].batches;
    EXPECT_GE(batches.size(), 5u) << a;
    std::map<const GameObject*, int> seen;
    for (const auto& batch : batches)
      for (const auto& o : batch.gifts) ++seen[o.get()];
    EXPECT_EQ(seen.size(), all.size()) << a;
    for (auto& [o, n] : seen) EXPECT_EQ(n, 1) << a << " " << o->name;

    // Laid out as arrangement a: Dadizi's centre and every rest place clear.
    for (const auto& g : all) {
      g->transform().SetLocalScale({1, 1, 1});
      g->transform().SetPosition(g->orderings[a].position);
      EXPECT_EQ(g->orderings[a].sortingOrder, g->sortingOrder) << a << " " << g->name();
    }
    const Vector3 centre = BoundsOf(m->dadizisGift.get()).center;
    for (const auto& g : all) {
      EXPECT_FALSE(g->IsOnForbiddenPlace()) << a << " " << g->name();
      if (!g->isDadizisGift) {
        EXPECT_FALSE(BoundsOf(g.get()).Contains(centre)) << a << " " << g->name();
      }
    }
  }
}

// Two overlapping presents: the one touched last is asked first and drawn
// on top; a present let go becomes the top, those above it move down.
TEST_F(Level13HuntTest, ThePresentTouchedLastGoesOnTopOfThePile) {
  ReleasePresents();
  const auto& all = gifts->gifts();
  Level13Gift *low = nullptr, *high = nullptr;
  Vector3 overlap;
  for (const auto& a : all)
    for (const auto& b : all) {
      if (low || a == b || a->isDadizisGift || b->isDadizisGift) continue;
      const Bounds ba = BoundsOf(a.get()), bb = BoundsOf(b.get());
      if (!ba.Intersects(bb) || a->sortingOrder >= b->sortingOrder) continue;
      low = a.get();
      high = b.get();
      overlap = {(std::max(ba.min().x, bb.min().x) + std::min(ba.max().x, bb.max().x)) / 2,
                 (std::max(ba.min().y, bb.min().y) + std::min(ba.max().y, bb.max().y)) / 2, 0};
    }
  ASSERT_TRUE(low && high);

  Tap(overlap.xy());
  EXPECT_EQ(high->sortingOrder, 37);
  EXPECT_EQ(high->rendererOrder(), Level13Gift::kSortingOrderWhenDragged);  // a tap keeps 70

  const int lowOrder = low->sortingOrder;
  std::map<const Level13Gift*, int> before;
  for (const auto& g : all) before[g.get()] = g->sortingOrder;
  Tap(Where(low));
  EXPECT_EQ(low->sortingOrder, 37);
  for (const auto& g : all)
    if (g.get() != low && g.get() != high && before[g.get()] > lowOrder) {
      EXPECT_EQ(g->sortingOrder, before[g.get()] - 1) << g->name();
    }
  Tap(overlap.xy());
  EXPECT_EQ(low->sortingOrder, 37) << "the low present now answers first";
  EXPECT_EQ(high->sortingOrder, 36);
}

// Half width 1280: the places by the screen's edges stretch once, the
// sleigh and the sack stay.
class Level13WideHuntTest : public Level13HuntTest {
 public:
  Level13WideHuntTest() : Level13HuntTest(2560) {}
};

TEST_F(Level13WideHuntTest, PresentsAndEdgePlacesStretchOnceForAWideScreen) {
  auto forbidden = m->giftsHolder->GetComponents<BoxCollider2D>();
  ASSERT_GE(forbidden.size(), 2u);
  const float sleighX = forbidden[0]->offset.x, cornerX = forbidden[1]->offset.x;
  ReleasePresents();
  EXPECT_FLOAT_EQ(forbidden[0]->offset.x, sleighX);
  EXPECT_FLOAT_EQ(cornerX, 830 * 1.25f);
  EXPECT_FLOAT_EQ(forbidden[1]->offset.x, cornerX);
  Level13Gift* ball = Gift("Ball");
  const float slotX = ball->orderings[size_t(gifts->orderingIndex())].position.x;
  EXPECT_TRUE(slotX == -610 * 1.25f || slotX == 50 * 1.25f) << slotX;
  EXPECT_NEAR(ball->transform().position().x, slotX, 0.5f);
  EXPECT_NEAR(m->santa->transform().position().x, -93, 1e-3f);
}

// ------------------------------------------------------------ the sack

TEST_F(Level13HuntTest, PresentsWaitForTheFifthSackTapAndHalfASecondMore) {
  ToPhaseTwo();
  TapSack(4);
  Seconds(1);
  Level13Gift* ball = Gift("Ball");
  for (const auto& g : gifts->gifts()) EXPECT_FALSE(g->dragAndPressGR()->touchesEnabled);
  TapSack(1);
  Seconds(0.4);
  EXPECT_FALSE(ball->dragAndPressGR()->touchesEnabled);
  Seconds(0.2);
  for (const auto& g : gifts->gifts()) {
    EXPECT_TRUE(g->dragAndPressGR()->touchesEnabled) << g->name();
    const Vector3 home = g->orderings[size_t(gifts->orderingIndex())].position;
    EXPECT_NEAR((g->transform().position() - home).magnitude(), 0, 0.5f) << g->name();
  }
  // A storm of taps afterwards only plays the sack.
  const int bagSounds = Count("sfx clip=LEVEL13_SFX_BAG ");
  for (int i = 0; i < 12; ++i) Tap(At("Santa/SantaBag"));
  EXPECT_EQ(Count("sfx clip=LEVEL13_SFX_BAG "), bagSounds + 12);
  EXPECT_EQ(LogCount("no batch"), 0);
}

TEST_F(Level13HuntTest, MissingBatchesAndPresentsAreLoggedOnceAndTheHuntGoesOn) {
  for (auto& ordering : gifts->giftsOrderings) {
    ordering.batches.resize(3);
    ordering.batches[0].gifts.push_back(Ref<GameObject>());
  }
  ToPhaseTwo();
  TapSack(5);
  Seconds(0.7);
  EXPECT_EQ(LogCount("no batch 3 "), 1);
  EXPECT_EQ(LogCount("no batch 4 "), 1);
  EXPECT_EQ(LogCount("a present of batch 0 is missing"), 1);
  EXPECT_TRUE(m->dadizisGift->dragAndPressGR()->touchesEnabled);
}

// In phase 2 a tap on Santa rings the bells and he laughs HOHO, then HIHI;
// a tap while he laughs only rings the bells.
TEST_F(Level13HuntTest, SantaLaughsInTurnAndOnlyRingsWhileLaughing) {
  ToPhaseTwo();
  const Vector2 body = m->santa->transform().position().xy();
  const char* laughs[] = {"LEVEL13_DIALOG_SANTA_HOHO", "LEVEL13_DIALOG_SANTA_HIHI",
                          "LEVEL13_DIALOG_SANTA_HOHO"};
  for (int i = 0; i < 3; ++i) {
    Tap(body);
    ASSERT_TRUE(RunUntil([&] { return m->santaScript()->isBusy(); }, 1)) << i;
    EXPECT_EQ(Count(std::string("dialog_start clip=") + laughs[i] + " "), i == 2 ? 2 : 1) << i;
    Tap(body);
    ASSERT_TRUE(RunUntil([&] { return !m->santaScript()->isBusy(); }, 3)) << i;
    EXPECT_EQ(m->santaScript()->dialogCounter(), i + 1);
  }
  EXPECT_EQ(Count("sfx clip=LEVEL13_SFX_BELLS "), 6);
}

// ------------------------------------------------------ forbidden drops

struct DropCase {
  const char* name;
  Vector2 to;
  bool refused;
};
std::ostream& operator<<(std::ostream& out, const DropCase& c) { return out << c.name; }

class Level13DropTest : public Level13HuntTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level13DropTest, RefusedDropsSlideBackOthersStayAndBothTopThePile) {
  const DropCase& c = GetParam();
  ReleasePresents();
  Level13Gift* ball = Gift("Ball");
  const Vector2 from = Where(ball);
  Drag(from, c.to);
  Seconds(0.4);
  const Vector2 expected = c.refused ? from : c.to;
  EXPECT_NEAR((Where(ball) - expected).magnitude(), 0, 1);
  EXPECT_EQ(ball->sortingOrder, 37);
  EXPECT_EQ(ball->rendererOrder(), 37);
}

INSTANTIATE_TEST_SUITE_P(
    Places, Level13DropTest,
    ::testing::Values(DropCase{"OnTheSleigh", {-93, 200}, true},
                      DropCase{"InDadizisCorner", {830, -430}, true},
                      DropCase{"OverThePreviousArrow", {-880, -640}, true},
                      DropCase{"HalfOffTheRightEdge", {1000, -300}, true},
                      DropCase{"OnFreeGround", {-300, -620}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A present caught in its slide back stays under the finger.
TEST_F(Level13HuntTest, TouchDuringTheSlideBackStopsIt) {
  ReleasePresents();
  Level13Gift* ball = Gift("Ball");
  const Vector2 from = Where(ball);
  Drag(from, {-93, 200});
  Frames(5);
  const Vector2 caught = Where(ball);
  ASSERT_GT((caught - from).magnitude(), 50);
  engine.input().FeedTouchBegan(1, Pixel(caught));
  Seconds(0.5);
  EXPECT_NEAR((Where(ball) - caught).magnitude(), 0, 1);
  engine.input().FeedTouchEnded(1, Pixel(caught));
  Frames(2);
}

// -------------------------------------------------------- taps and shows

TEST_F(Level13HuntTest, GenericPresentsTakeTheTwoGiftSoundsByTheTenths) {
  Level13Gift* green = Gift("Green");
  ASSERT_EQ(green->sfxClipID, A::NONE);
  for (int i = 0; i < 4; ++i) {
    const bool odd = int64_t(std::floor(Time::time() * 10)) % 2 != 0;
    green->OnPress();
    Frames(1);
    EXPECT_EQ(events.back().rfind(odd ? "sfx clip=LEVEL13_SFX_GIFT_2 " : "sfx clip=LEVEL13_SFX_GIFT_1 ", 0), 0u)
        << events.back();
    Frames(6);
  }
}

struct ShowCase {
  const char* name;
  const char* present;
  Vector3 at;
  float seconds;
};
std::ostream& operator<<(std::ostream& out, const ShowCase& c) { return out << c.name; }

class Level13ShowTest : public Level13HuntTest, public ::testing::WithParamInterface<ShowCase> {};

// The dragon flies 5 s; the butterfly 9 s from the upper right quadrant, 7 s
// from the others. A tap during the flight starts no second one.
TEST_P(Level13ShowTest, FliesForItsTimeAndIgnoresTapsMeanwhile) {
  const ShowCase& c = GetParam();
  Level13Gift* present = Gift(c.present);
  present->transform().SetPosition(c.at);
  present->transform().SetLocalScale({1, 1, 1});
  auto* show = present->GetComponent<Level13GiftSpecialAction>();
  auto busy = [&] {
    if (auto* d = dynamic_cast<Level13GiftOrangeSpecialAction*>(show)) return d->isBusy();
    return dynamic_cast<Level13GiftPouchSpecialAction*>(show)->isBusy();
  };
  show->PlayPressed();
  Seconds(1);
  show->PlayPressed();
  Seconds(c.seconds - 1.1);
  EXPECT_TRUE(busy());
  Seconds(0.2);
  EXPECT_FALSE(busy());
}

INSTANTIATE_TEST_SUITE_P(
    Shows, Level13ShowTest,
    ::testing::Values(ShowCase{"Dragon", "Orange", {-300, -300, 0}, 5},
                      ShowCase{"ButterflyUpRight", "Pouch", {300, 300, 0}, 9},
                      ShowCase{"ButterflyUpLeft", "Pouch", {-300, 300, 0}, 7},
                      ShowCase{"ButterflyDownLeft", "Pouch", {-300, -300, 0}, 7},
                      ShowCase{"ButterflyDownRight", "Pouch", {300, -300, 0}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------- encouragements

// 7.7 s after the fifth tap, then every 7.7 s, level 13's line and level 2's
// in turn; a panel holds them off, and the interval restarts as it closes.
TEST_F(Level13HuntTest, EncouragementsAlternateEvery7Point7SecondsOutsidePanels) {
  ToPhaseTwo();
  TapSack(5);
  const double fifth = Time::time();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL13_DIALOG_LADYBIRD_ENCOURAGEMENT"); }, 9));
  EXPECT_NEAR(Since(fifth), 7.7, 0.15);
  const double first = Time::time();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_2"); }, 9));
  EXPECT_NEAR(Since(first), 7.7, 0.15);

  Seconds(4.5);
  Tap(At("Ladybird"));
  ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 2));
  Seconds(8);
  EXPECT_EQ(Count("dialog_start clip=LEVEL13_DIALOG_LADYBIRD_ENCOURAGEMENT "), 1);
  TapScreen();
  ASSERT_TRUE(RunUntil([&] { return !m->isPanelWaiting(); }, 2));
  const double closed = Time::time();
  ASSERT_TRUE(RunUntil(
      [&] { return Count("dialog_start clip=LEVEL13_DIALOG_LADYBIRD_ENCOURAGEMENT ") == 2; }, 9));
  EXPECT_NEAR(Since(closed), 7.7, 0.15);
}

// Refused under the arrow's question, the line comes once the question has
// ended, and the narrator never talks in silence meanwhile.
TEST_F(Level13HuntTest, AnEncouragementRefusedUnderAQuestionComesAfterIt) {
  ToPhaseTwo();
  TapSack(5);
  Seconds(7.2);
  auto* audio = AudioManager::Instance();
  audio->PlayDialog(A::COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION, 0.3f, nullptr, nullptr,
                    AudioDialogPriority::High, true);
  Seconds(1);
  EXPECT_FALSE(Started("LEVEL13_DIALOG_LADYBIRD_ENCOURAGEMENT"));
  EXPECT_EQ(Count("bubble object=Ladybird text=LEVEL13_LADYBIRD_ENCOURAGEMENT"), 0)
      << "talking to a refused line";
  ASSERT_TRUE(RunUntil([&] { return Count("dialog_end clip=COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION") == 1; }, 3));
  Frames(6);
  EXPECT_TRUE(Started("LEVEL13_DIALOG_LADYBIRD_ENCOURAGEMENT"));
}

// Finding the present ends them at once; the line playing goes on.
TEST_F(Level13HuntTest, TheFindEndsTheEncouragements) {
  ReleasePresents();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL13_DIALOG_LADYBIRD_ENCOURAGEMENT"); }, 9));
  Tap(Where(m->dadizisGift.get()));
  ASSERT_TRUE(m->_wasDadizisGiftFound);
  Seconds(1);
  EXPECT_TRUE(AudioManager::Instance()->IsCurrentOrQueued(A::LEVEL13_DIALOG_LADYBIRD_ENCOURAGEMENT));
  Seconds(15);
  EXPECT_FALSE(Started("LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_2"));
}

// -------------------------------------------------------------- the find

TEST_F(Level13HuntTest, FoundPresentFliesToTheMiddleInFrontOfItsGlowThenTheBagPanel) {
  ReleasePresents();
  Level13Gift* gift = m->dadizisGift.get();
  const float t = gift->transform().position().magnitude() / Level13Manager::kGiftSpeed;
  Tap(Where(gift));
  Frames(5);
  for (const auto& g : gifts->gifts()) EXPECT_FALSE(g->dragAndPressGR()->touchesEnabled) << g->name();
  EXPECT_EQ(gift->rendererOrder(), Level13Manager::kGiftFlightSortingOrder);
  EXPECT_FALSE(m->_dadiziCanTalk);
  Seconds(t + 0.05);
  EXPECT_NEAR(gift->transform().position().magnitude(), 0, 0.5f);
  EXPECT_NEAR(gift->transform().localScale().x, 1, 1e-3f);
  EXPECT_NEAR(m->dadiziGiftBackground->GetComponent<Renderer>()->opacity(), 1, 1e-3f);
  Tap(At("Dadizi"));
  Frames(3);
  EXPECT_FALSE(Started("LEVEL13_DIALOG_DADIZI_WOW_1"));
  ASSERT_TRUE(RunUntil([&] { return Count("panel name=PanelWithBag action=show") == 1; }, 3.2));
  EXPECT_TRUE(m->_dadiziCanTalk);
}

// A refused drop ends the hunt too; its slide back must not carry the
// present off the middle or out of its order.
TEST_F(Level13HuntTest, DadizisPresentDroppedOnTheSleighStillFliesToTheMiddle) {
  ReleasePresents();
  Level13Gift* gift = m->dadizisGift.get();
  Drag(Where(gift), {-93, 200}, 0.3);
  ASSERT_TRUE(RunUntil([&] { return m->_wasDadizisGiftFound; }, 0.2));
  Seconds(1.5);
  EXPECT_NEAR(gift->transform().position().magnitude(), 0, 0.5f);
  EXPECT_EQ(gift->rendererOrder(), Level13Manager::kGiftFlightSortingOrder);
}

// The narrator shows the bag panel only after the flow's own, and nothing
// once the present goes into the bag.
TEST_F(Level13HuntTest, NarratorOpensTheBagPanelOnlyBetweenTheFlowsPanelAndTheSwallow) {
  ReleasePresents();
  const int panels = Count("panel name=PanelWith");
  Tap(Where(m->dadizisGift.get()));
  Seconds(1);
  Tap(At("Ladybird"));
  Seconds(0.6);
  EXPECT_EQ(Count("panel name=PanelWith"), panels);
  ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting(); }, 5));
  Seconds(0.5);
  TapScreen();
  // The bag panel's blocker goes off first; the narrator comes back after.
  Seconds(0.5);
  Tap(At("Ladybird"));
  Seconds(0.6);
  EXPECT_EQ(Count("panel name=PanelWithBag action=show"), 2);
  TapScreen();
  Seconds(0.5);

  Drag({0, 0}, m->bagScript()->enlargedPosition.xy());
  Tap(At("Ladybird"));
  Seconds(1);
  Tap(At("Ladybird"));
  Seconds(0.6);
  EXPECT_EQ(Count("panel name=PanelWithBag action=show"), 2);
  EXPECT_TRUE(m->_isGiftInBag);
}

// ------------------------------------------------------------- the bag

TEST_F(Level13HuntTest, DroppedOnTheBagItIsSwallowedThenThanksAndTheLastPanelLeadOn) {
  ToBagStep();
  Level13Gift* gift = m->dadizisGift.get();
  Level6Bag* bag = m->bagScript();
  ASSERT_TRUE(m->bag->activeInHierarchy());
  Drag({0, 0}, bag->enlargedPosition.xy());
  EXPECT_TRUE(m->_didGiftStartGoingInBag);
  const double dropped = Time::time();
  // Untouchable from the drop on: a finger at once does not pull it out.
  const Vector2 at = gift->transform().position().xy();
  engine.input().FeedTouchBegan(1, Pixel(at));
  Frames(1);
  engine.input().FeedTouchMoved(1, Pixel(at + Vector2{400, 0}));
  Frames(1);
  engine.input().FeedTouchEnded(1, Pixel(at + Vector2{400, 0}));
  Frames(1);
  EXPECT_LT(gift->transform().position().x, at.x + 20);
  // At the mouth it goes behind the bag's front.
  ASSERT_TRUE(RunUntil([&] { return gift->rendererOrder() == bag->envelopeSortingOrder; }, 0.3));
  EXPECT_NEAR(Since(dropped), 0.2, 0.03);
  EXPECT_NEAR(gift->transform().localScale().x, 0.9f, 1e-3f);
  ASSERT_TRUE(RunUntil([&] { return m->_isGiftInBag; }, 0.5));
  EXPECT_NEAR(gift->transform().localScale().x, 0, 1e-3f);

  ASSERT_TRUE(RunUntil(
      [&] { return Started("LEVEL13_DIALOG_DADIZI_THANKS_1") || Started("LEVEL13_DIALOG_DADIZI_THANKS_2"); },
      1));
  const bool odd = int64_t(std::floor(Time::time() - kFrame)) % 2 != 0;
  EXPECT_TRUE(Started(odd ? "LEVEL13_DIALOG_DADIZI_THANKS_2" : "LEVEL13_DIALOG_DADIZI_THANKS_1"));
  EXPECT_NEAR(bag->transform().localScale().x, bag->initialScale().x, 1e-3f);
  ASSERT_TRUE(RunUntil([&] { return Count("panel name=Panel action=show") == 1; }, 6));
  Seconds(0.6);
  TapScreen();
  ASSERT_TRUE(RunUntil([&] { return m->isExiting(); }, 1));
  EXPECT_EQ(Count("panel name=Panel action=hide"), 0) << "the last panel stays up";
}

struct BagMissCase {
  const char* name;
  bool drag;
  Vector2 to;
};
std::ostream& operator<<(std::ostream& out, const BagMissCase& c) { return out << c.name; }

class Level13BagMissTest : public Level13HuntTest, public ::testing::WithParamInterface<BagMissCase> {};

// A drop beside the bag, or a plain tap (which grows the bag and tests the
// present where it lies): back to the middle, the bag back to rest.
TEST_P(Level13BagMissTest, PresentReturnsToTheMiddleAndTheBagShrinks) {
  const BagMissCase& c = GetParam();
  ToBagStep();
  Level6Bag* bag = m->bagScript();
  if (c.drag) Drag({0, 0}, c.to);
  else Tap({0, 0});
  EXPECT_FALSE(m->_didGiftStartGoingInBag);
  Seconds(0.6);
  EXPECT_NEAR(m->dadizisGift->transform().position().magnitude(), 0, 0.5f);
  EXPECT_NEAR(bag->transform().localScale().x, bag->initialScale().x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drops, Level13BagMissTest,
                         ::testing::Values(BagMissCase{"Beside", true, {400, -400}},
                                           BagMissCase{"PlainTap", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Grabbed on its way back, it stays under the finger.
TEST_F(Level13HuntTest, PresentCaughtOnItsWayBackStaysUnderTheFinger) {
  ToBagStep();
  Drag({0, 0}, {900, 300});
  Frames(6);
  const Vector2 caught = m->dadizisGift->transform().position().xy();
  ASSERT_GT(caught.magnitude(), 100);
  engine.input().FeedTouchBegan(1, Pixel(caught));
  Seconds(0.5);
  EXPECT_NEAR((m->dadizisGift->transform().position().xy() - caught).magnitude(), 0, 1);
  engine.input().FeedTouchEnded(1, Pixel(caught));
  Frames(2);
}

}  // namespace
}  // namespace pb
