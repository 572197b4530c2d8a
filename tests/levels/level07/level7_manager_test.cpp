#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "levels/level06/level6_bag.h"
#include "levels/level07/level7_machine.h"
#include "levels/level07/level7_machine_input.h"
#include "levels/level07/level7_draggable_object.h"
#include "levels/level07/level7_input_field.h"
#include "levels/level07/level7_manager.h"
#include "levels/level07/level7_target.h"
#include "narration/audio/audio_manager.h"
#include "tests/levels/loaded_scene_fixture.h"
#include "tests/support/case_names.h"

namespace pb::test {
namespace {

using A = AudioClipID;
using P = Level7Phase;

class Level7Test : public LoadedSceneTest {
 public:
  Level7Test() {
    Load("Level7");
    m = Level7Manager::Instance();
  }

  int Shown(const std::string& text) const { return Count(" action=show text=" + text); }
  // Waits for the next panel to come up, lets it settle and taps it away.
  bool ClosePanel() {
    if (!RunUntil([&] { return Count(" action=show") > _panelsShown; }, 10)) return false;
    _panelsShown = Count(" action=show");
    Seconds(0.3);
    TapScreen();
    if (!RunUntil([&] { return !m->isPanelWaiting(); }, 2)) return false;
    Seconds(0.5);
    return true;
  }
  bool Arrow(char which) {
    if (which == 'N')
      m->NextLevelButtonWasTapped();
    else
      m->PrevLevelButtonWasTapped();
    return true;
  }
  // Each arrow's phase, its panel closed (a restart of phase 1 has none).
  bool Arrows(const std::string& arrows) {
    for (char a : arrows) {
      const P before = m->currentPhase();
      Arrow(a);
      const bool restart = a == 'P' && before == P::Phase2;
      if (restart) {
        Seconds(1.2);
      } else if (!ClosePanel()) {
        return false;
      }
    }
    return true;
  }
  void DadiziTaps() { m->Level7DadiziWasPressed(*m->dadizi); }
  void UfoTaps() { m->Level7UfoWasPressed(*m->ufo); }
  bool Active(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
  float HolderY() const { return m->editableObjectsHolder->transform().position().y; }

  Level7Manager* m = nullptr;
  int _panelsShown = 0;
};

// ------------------------------------------------------ phases by the arrows

struct PhaseCase {
  const char* what;
  const char* arrows;
  P phase;
};

class Level7PhaseTest : public Level7Test, public ::testing::WithParamInterface<PhaseCase> {};

// Whatever the neighbour left, each phase sets up its own scene.
TEST_P(Level7PhaseTest, SetsUpItsWholeScene) {
  const PhaseCase c = GetParam();
  ASSERT_TRUE(Arrows(c.arrows));
  ASSERT_EQ(m->currentPhase(), c.phase);
  auto* machine = m->machine->GetComponent<Level7Machine>();
  const Vector3 machineAt = m->machine->transform().position();
  const bool withBubbles = c.phase == P::Phase3 || c.phase == P::Phase4;
  for (const Ref<Level7Target>& t : m->targets) {
    SCOPED_TRACE(t->gameObject()->name);
    EXPECT_EQ(t->gameObject()->transform().position(),
              withBubbles ? t->positionWithBubble : t->startPosition);
    EXPECT_EQ(t->bubble->activeSelf(), withBubbles);
    if (c.phase == P::Phase3) {
      EXPECT_EQ(t->isCorrectWordLockedIn(), t->isCorrectWordAlwaysLockedIn);
    }
    if (c.phase == P::Phase4) {
      EXPECT_TRUE(t->isCorrectWordLockedIn());
    }
  }
  for (const Ref<Level7MachineInput>& input : machine->machineInputs) {
    if (c.phase == P::Phase3) {
      EXPECT_FALSE(input->inputField->gameObject()->activeSelf());
    }
    if (c.phase == P::Phase4) {
      EXPECT_TRUE(input->inputField->gameObject()->activeSelf());
      EXPECT_EQ(input->isCorrectWordLockedIn(), input->isCorrectWordAlwaysLockedIn);
    }
  }
  switch (c.phase) {
    case P::Phase1:
    case P::Phase2:
      EXPECT_TRUE(Active(m->dadizi) && Active(m->ufo));
      EXPECT_EQ(machineAt, machine->startPosition);
      EXPECT_FALSE(Active(m->chest) || Active(m->key) || Active(m->bag));
      EXPECT_EQ(m->items.size(), 5u);
      if (c.phase == P::Phase2) {
        EXPECT_EQ(m->notPlacedCount(), 5u);
      }
      break;
    case P::Phase3:
    case P::Phase4:
      EXPECT_FALSE(Active(m->dadizi) || Active(m->ufo));
      EXPECT_EQ(machineAt, machine->positionWithActive);
      EXPECT_FALSE(Active(m->chest) || Active(m->key) || Active(m->bag) ||
                   Active(m->questionMark));
      break;
    case P::Phase5:
      EXPECT_TRUE(Active(m->dadizi) && Active(m->ufo) && Active(m->chest) && Active(m->bag) &&
                  Active(m->questionMark));
      EXPECT_EQ(machineAt, machine->startPosition);
      break;
  }
  // Wherever she stands after phase 1, a tap makes her say a short line.
  if (c.phase == P::Phase2 || c.phase == P::Phase5) {
    Tap(At("Dadizi"));
    EXPECT_TRUE(RunUntil([&] { return Started("LEVEL7_DIALOG_DADIZI_RANDOM_1"); }, 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, Level7PhaseTest,
    ::testing::Values(PhaseCase{"phase 2 from phase 1", "N", P::Phase2},
                      PhaseCase{"phase 2 from phase 3", "NNP", P::Phase2},
                      PhaseCase{"phase 1 from phase 2", "NP", P::Phase1},
                      PhaseCase{"phase 3 from phase 2", "NN", P::Phase3},
                      PhaseCase{"phase 3 from phase 4", "NNNP", P::Phase3},
                      PhaseCase{"phase 4 from phase 3", "NNN", P::Phase4},
                      PhaseCase{"phase 4 from phase 5", "NNNNP", P::Phase4},
                      PhaseCase{"phase 5 from phase 4", "NNNN", P::Phase5}),
    NamedBy(&PhaseCase::what));

// ------------------------------------------------------------ the exits

struct ExitCase {
  const char* what;
  const char* arrows;
  char last;
  const char* scene;
};

class Level7ExitTest : public Level7Test, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Level7ExitTest, LeavesForItsScene) {
  const ExitCase c = GetParam();
  ASSERT_TRUE(Arrows(c.arrows));
  Arrow(c.last);
  EXPECT_TRUE(RunUntil([&] { return engine.sceneName() == c.scene; }, 3)) << engine.sceneName();
}

INSTANTIATE_TEST_SUITE_P(Arrows, Level7ExitTest,
                         ::testing::Values(ExitCase{"back from phase 1", "", 'P', "Level6"},
                                           ExitCase{"on from phase 5", "NNNN", 'N', "Level8"}),
                         NamedBy(&ExitCase::what));

// ------------------------------------------------------------ phase 1

// A line dropped from its queue (asked behind the UFO's, then a picture's
// interrupting tap line clears the queue) still ends its wait.
struct DroppedCase {
  const char* what;
  bool dropTraffic;
};

class Level7DroppedLineTest : public Level7Test,
                              public ::testing::WithParamInterface<DroppedCase> {
 protected:
  // Dadizi's `line` is asked for behind a playing Medium line, then a
  // picture's interrupting tap line clears the queue.
  void DadiziTapsAndTheLineIsDropped(AudioClipID line) {
    auto* audio = AudioManager::Instance();
    audio->PlayDialog(A::LEVEL7_DIALOG_LILI_PRESSED, 0.5f, nullptr, nullptr,
                      AudioDialogPriority::Medium, true);
    Frames(2);
    DadiziTaps();
    ASSERT_TRUE(RunUntil([&] { return audio->IsCurrentOrQueued(line); }, 1));
    audio->PlayDialog(A::LEVEL7_DIALOG_SHEEP_PRESSED, 0.5f, nullptr, nullptr,
                      AudioDialogPriority::Medium, true);
    Frames(2);
    ASSERT_FALSE(audio->IsCurrentOrQueued(line));
  }
};

TEST_P(Level7DroppedLineTest, PhaseOneGoesOn) {
  const bool dropTraffic = GetParam().dropTraffic;
  Seconds(1.5);
  if (dropTraffic)
    DadiziTapsAndTheLineIsDropped(A::LEVEL7_DIALOG_DADIZI_TRAFFIC);
  else
    DadiziTaps();
  Seconds(0.3);
  UfoTaps();
  ASSERT_TRUE(RunUntil([&] { return Started("LEVEL7_DIALOG_UFO_LINE"); }, 10));
  if (dropTraffic) {
    EXPECT_FALSE(Started("LEVEL7_DIALOG_DADIZI_TRAFFIC"));
  }
  Seconds(0.3);
  if (dropTraffic)
    DadiziTaps();
  else
    DadiziTapsAndTheLineIsDropped(A::LEVEL7_DIALOG_DADIZI_DONT_UNDERSTAND);
  EXPECT_TRUE(RunUntil([&] { return m->currentPhase() == P::Phase2; }, 15));
}

INSTANTIATE_TEST_SUITE_P(Lines, Level7DroppedLineTest,
                         ::testing::Values(DroppedCase{"traffic", true},
                                           DroppedCase{"dont_understand", false}),
                         NamedBy(&DroppedCase::what));

TEST_F(Level7Test, RestartedPhaseOneIsPhaseOneAgain) {
  ASSERT_TRUE(Arrows("N"));
  Arrow('P');
  // White, phase 1 anew, and back in: taps go through again.
  EXPECT_TRUE(RunUntil([&] { return m->fadePanel->color().a > 0.99f; }, 0.6));
  EXPECT_TRUE(RunUntil([&] { return m->currentPhase() == P::Phase1; }, 1));
  Seconds(0.7);
  EXPECT_FALSE(m->isPanelWaiting());
  const int panels = Count("panel action=show");
  Tap(At("Ladybird"));
  Seconds(1);
  EXPECT_EQ(Count("panel action=show"), panels) << "the narrator has no panel in phase 1";
  DadiziTaps();
  EXPECT_TRUE(RunUntil([&] { return Started("LEVEL7_DIALOG_DADIZI_TRAFFIC"); }, 2));
  // On to phase 3: phase 1 no longer runs beside it.
  ASSERT_TRUE(Arrows("NN"));
  UfoTaps();
  Seconds(5);
  EXPECT_EQ(m->currentPhase(), P::Phase3);
  EXPECT_FALSE(Started("LEVEL7_DIALOG_UFO_LINE"));
}

// ----------------------------------------------------------- the symbols

// A symbol aimed at a collider with no picture behind it: the drop counts
// (the phase must still end), no picture answers, and it is logged once.
TEST_F(Level7Test, SymbolsAimedAtNoPictureCountWithoutAnswerLoggedOnce) {
  ASSERT_TRUE(Arrows("N"));
  GameObject* bare = engine.CreateObject("Bare");
  bare->transform().SetPosition({0, -500, 0});
  auto* bareCollider = bare->AddComponent<BoxCollider2D>();
  bareCollider->size = {200, 200};
  ASSERT_EQ(m->items.size(), 5u);
  // The sheep's and Ogi's symbols; lili's, placed on its picture, answers.
  const size_t sheep = 1, lili = 3, ogi = 4;
  for (size_t i : {sheep, ogi}) m->items[i]->targetCollider = bareCollider;
  auto drop = [&](size_t i) {
    Drag(m->items[i]->GetComponent<Collider2D>()->bounds().center.xy(),
         m->items[i]->targetCollider->bounds().center.xy(), 0.5);
    Seconds(0.5);
  };
  for (size_t i : {sheep, ogi, lili}) drop(i);
  EXPECT_EQ(m->notPlacedCount(), 2u);
  EXPECT_EQ(LogCount("has no picture"), 1);
  // A picture answers with its line (its pressed one where the skeleton
  // has no answer of its own).
  EXPECT_EQ(Count("dialog_start clip=LEVEL7_DIALOG_SHEEP_"), 0);
  EXPECT_EQ(Count("dialog_start clip=LEVEL7_DIALOG_LILI_"), 1);
  for (size_t i : {0u, 2u}) drop(i);
  EXPECT_TRUE(RunUntil([&] { return m->currentPhase() == P::Phase3; }, 3));
}

// ----------------------------------------------------- the keyboard lift

TEST_F(Level7Test, TypingLiftsTheHolderForTheFieldAndEndingBringsItBack) {
  ASSERT_TRUE(Arrows("NN"));
  Level7Target* molecule = m->molecule.get();
  Level7Target* lili = m->lili.get();
  m->Level7TargetInputFieldStartedEditing(*molecule);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(HolderY(), 502 - molecule->positionWithBubble.y);
  m->Level7TargetInputFieldEndedEditing(*molecule);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(HolderY(), 0);
  auto* machine = m->machine->GetComponent<Level7Machine>();
  m->Level7MachineInputFieldStartedEditing(*machine->machineInputs[0]);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(HolderY(), 768);
  // From one field straight into another: the holder ends at the second's.
  m->Level7MachineInputFieldEndedEditing(*machine->machineInputs[0]);
  Tap(molecule->inputField->gameObject()->transform().position().xy());
  Seconds(0.1);
  Tap(lili->inputField->gameObject()->transform().position().xy());
  Seconds(0.4);
  EXPECT_FLOAT_EQ(HolderY(), 502 - lili->positionWithBubble.y);
}

// ------------------------------------------------------------ the hints

// With no word typed, the saucepan's hint comes first, after 20 s; a
// saucepan typed before then only cancels its own.
TEST_F(Level7Test, PhaseThreeHintsFollowTheirSchedule) {
  ASSERT_TRUE(Arrows("NN"));
  auto alpha = [](Level7Target* t) { return t->hintField->color().a; };
  Seconds(17.5);
  EXPECT_EQ(alpha(m->saucepan.get()), 0);
  Seconds(6);
  EXPECT_GT(alpha(m->saucepan.get()), 0);
  EXPECT_EQ(alpha(m->molecule.get()), 0);
}

// ------------------------------------------------------- the microscope

// Swallowed, it stays in the bag: neither its pulse nor its flight back
// brings it out again.
TEST_F(Level7Test, MicroscopeDroppedOnTheBagStaysInIt) {
  ASSERT_TRUE(Arrows("NNNN"));
  GameObject* microscope = m->microscope.get();
  const Vector2 bagEnlarged = m->bag->GetComponent<Level6Bag>()->enlargedPosition.xy();
  Drag(At("Microscope"), bagEnlarged, 0.8);
  EXPECT_TRUE(RunUntil([&] { return m->isMicroscopeInBag(); }, 2));
  Seconds(7);
  EXPECT_EQ(microscope->transform().localScale(), Vector3(0, 0, 0));
}

// A plain tap grows the bag and lets it shrink back; the microscope stays.
TEST_F(Level7Test, PlainTapOnTheMicroscopeIsNoDrop) {
  ASSERT_TRUE(Arrows("NNNN"));
  const Vector3 before = m->microscope->transform().position();
  Tap(At("Microscope"));
  Seconds(1);
  EXPECT_FALSE(m->isMicroscopeInBag());
  EXPECT_EQ(m->microscope->transform().position(), before);
  EXPECT_EQ(m->bag->transform().localScale(), m->bag->GetComponent<Level6Bag>()->initialScale());
}

}  // namespace
}  // namespace pb::test
