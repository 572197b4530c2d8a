/*
 * Builds a small story scene around one level manager and drives it frame by frame to check its
 * panels, phase changes, arrows, exits and awaited lines. The fixture registers the scenes, loads
 * the first and finds the manager; the tests then tap, call the manager or let simulated time run.
 * Results are read from the manager's fields, from the objects in the scene and from counted event
 * lines. Routine frames raise a counter while they exist, so a test can tell a stopped routine
 * from one that is only waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/story_level_manager.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

using ID = AudioClipID;

constexpr const char* kSceneName = "StoryKitScene";
constexpr const char* kNextSceneName = "StoryKitNext";
constexpr LevelID kForwardLevel = LevelID::Level14;

// Counts the live frames of a routine: it dies with the frame.
struct Alive {
  explicit Alive(int& count) : count_(count) { ++count_; }
  ~Alive() { --count_; }
  // Refers to a counter in the manager, so a test can read it while the routine is suspended; back
  // at 0, the frame is destroyed and not merely paused.
  int& count_;
};

// A level manager as small as the kit allows: two phases, the arrows
// moving between them and out, and a few probes for the tests.
class KitLevelManager : public StoryLevelManager {
  PB_COMPONENT(KitLevelManager, StoryLevelManager)
 public:
  static void Describe(ClassBuilder<KitLevelManager>& c) {
    // Routines are started and stopped by these strings, in the phase list, the arrow answers and
    // PhaseChange, so a renamed routine must be changed in all of them. AwaitLine is not here
    // because it takes an argument and is started as a Routine object.
    c.routine("GamePhase1", &KitLevelManager::GamePhase1)
        .routine("GamePhase2", &KitLevelManager::GamePhase2)
        .routine("TransitionToPhase2", &KitLevelManager::TransitionToPhase2)
        .routine("GoToNext", &KitLevelManager::GoToNext)
        .routine("GoToPrev", &KitLevelManager::GoToPrev)
        .routine("Helper", &KitLevelManager::Helper);
  }
  KitLevelManager() {
    // An exit stops the routines listed here. Helper is not among them, and SceneExitTest checks
    // that it lives on after the exit has begun.
    gameLogicRoutines = {"GamePhase1", "GamePhase2"};
    // SceneExitTest looks for this same number in the music stop event, so the two must change
    // together.
    exitMusicFadeSeconds = 1.1999f;
  }

  int phase = 1;
  int phase1Alive = 0, phase2Alive = 0, helperAlive = 0;
  int narratorTaps = 0;
  // Where GoToPrev leaves for; a test replaces it with a scene that is not registered.
  SceneExit prevExit = SceneExit::ToScene(kNextSceneName);
  bool lineEnded = false;

  Routine AwaitLine(AudioClipID clip) {
    co_await LineEnds(clip);
    // Reached only once the wait has resumed, so the flag stays false as long as the line counts
    // as unfinished.
    lineEnded = true;
  }

 protected:
  void LadybirdWasPressed() override { ++narratorTaps; }
  std::string NextArrowRoutine() const override {
    // The same arrow changes the phase in phase 1 and leaves the level in phase 2, so a second tap
    // right after the first would be an exit if nothing held it back.
    return phase == 1 ? "TransitionToPhase2" : "GoToNext";
  }
  std::string PrevArrowRoutine() const override { return "GoToPrev"; }

 private:
  Routine GamePhase1() {
    Alive alive(phase1Alive);
    phase = 1;
    // Never returns by itself: only being stopped brings the counter down again.
    for (;;) co_await wait(1);
  }
  Routine GamePhase2() {
    Alive alive(phase2Alive);
    phase = 2;
    for (;;) co_await wait(1);
  }
  Routine Helper() {
    Alive alive(helperAlive);
    for (;;) co_await wait(1);
  }
  Routine TransitionToPhase2() {
    const PhaseChange change{.stop = {"GamePhase1"}, .start = "GamePhase2"};
    co_await ChangePhase(change);
  }
  Routine GoToNext() {
    // The exit carries on after this routine has ended; LeaveFor only sets it going.
    LeaveFor(SceneExit::ToLevel(kForwardLevel));
    co_return;
  }
  Routine GoToPrev() {
    LeaveFor(prevExit);
    co_return;
  }
};

// Gives the object a drawn area but no collider; the narrator gets its own below.
GameObject* Square(Engine& e, const char* name, Vector2 at, Vector2 size) {
  GameObject* o = e.CreateObject(name);
  o->transform().SetPosition(at);
  auto* sprite = o->AddComponent<SpriteRenderer>();
  sprite->size = size;
  return o;
}

// The objects come first and the manager last, because its fields point at them. Every field the
// manager needs is wired here by hand, so a new one has to be filled in here too.
void BuildKitScene(Engine& e) {
  e.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
  auto* audio = e.CreateObject("AudioManager")->AddComponent<AudioManager>();
  auto* music = e.CreateObject("Music")->AddComponent<AudioSource>();
  music->SetClip(AudioClip::Create("music", 60));
  audio->backgroundMusic = music;
  GameObject* cameraObject = e.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>();

  GameObject* narrator = Square(e, "Ladybird", {-700, 300}, {200, 200});
  narrator->AddComponent<BoxCollider2D>()->size = {200, 200};
  narrator->AddComponent<TextBubbleHandler>();
  auto* script = narrator->AddComponent<Level3LadybirdScript>();
  // The narrator stands here while a panel is up and returns to its original position when the
  // panel closes.
  script->panelPosition = {-300, 0, 0};

  GameObject* panel = e.CreateObject("Panel");
  auto* text = e.CreateObject("PanelText", panel)->AddComponent<Text>();
  // Both panels start hidden, so a panel seen active in a test was put up by StartPanel.
  panel->SetActive(false);
  GameObject* bagPanel = e.CreateObject("PanelWithBag");
  bagPanel->SetActive(false);

  auto* nav = e.CreateObject("Navigation")->AddComponent<InterActivitiesNavigationHandler>();
  GameObject* dim = Square(e, "DimPanel", {0, 0}, {2048, 1536});
  GameObject* fade = Square(e, "FadePanel", {0, 0}, {2048, 1536});

  auto* m = e.CreateObject("Manager")->AddComponent<KitLevelManager>();
  m->fadePanel = fade->GetComponent<SpriteRenderer>();
  m->dimPanel = dim->GetComponent<SpriteRenderer>();
  m->panel = panel;
  m->panelText = text;
  m->ladybird = narrator;
  m->navigationHandler = nav;
  m->clipList = {ID::COMMON_DIALOG_LADYBIRD_CONTINUE, ID::LEVEL1_DIALOG_LADYBIRD_HALLO,
                 ID::LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN};
}

void BuildEmptyScene(Engine& e) { e.CreateObject("Empty"); }

class StoryLevelManagerTest : public test::LoadedSceneTest {
 public:
  // Members are built before this body runs, so the three scenes below are already registered when
  // Load asks for the first.
  StoryLevelManagerTest() {
    Load(kSceneName);
    m = engine.FindObjectOfType<KitLevelManager>();
    nav = engine.FindObjectOfType<InterActivitiesNavigationHandler>();
    EXPECT_NE(m, nullptr);
  }

  // Shows also asks about hidden panels, so the lookup has to find inactive objects too.
  GameObject* Object(const char* name) { return engine.FindPath(name, true); }
  bool Shows(const char* name) { return Object(name)->activeInHierarchy(); }
  // The panel is up and waits for its tap.
  void OpenPanel(PanelDescription d) {
    m->StartPanel(std::move(d));
    // StartPanel returns before the panel waits for its tap, hence the run of up to 2 seconds. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return m->isPanelWaiting() && Shows("Panel"); }, 2));
    Seconds(0.2);
  }

  test::ScopedScene kit{kSceneName, BuildKitScene};
  test::ScopedScene next{kNextSceneName, BuildEmptyScene};
  // An exit to kForwardLevel loads the scene of this name, so the two must match.
  test::ScopedScene forward{"Level14", BuildEmptyScene};
  KitLevelManager* m = nullptr;
  InterActivitiesNavigationHandler* nav = nullptr;
};

TEST_F(StoryLevelManagerTest, SceneStartsFadingInWithTheNarratorsPressAndTheFirstPhase) {
  EXPECT_EQ(m->phase1Alive, 1);
  EXPECT_GT(m->fadePanelOpacity, 0.9f);
  Seconds(1.3);
  EXPECT_LT(m->fadePanelOpacity, 0.01f);
  bool narratorAt50 = false, panelAt100 = false;
  // One matching subscriber is enough to set each flag, wherever it stands in the list.
  for (const TouchHandler& h : TouchDispatcher::subscribers()) {
    narratorAt50 |= h.subscriber.get() == m->ladybirdPressGR() && h.priority == -50;
    panelAt100 |= h.subscriber.get() == m->fadePanelPressGR() && h.priority == -100;
  }
  EXPECT_TRUE(narratorAt50);
  EXPECT_TRUE(panelAt100);
  // With no panel up the panel's recognizer is off, which lets the tap below reach the narrator.
  EXPECT_FALSE(m->fadePanelPressGR()->touchesEnabled);

  Tap(At("Ladybird"));
  EXPECT_EQ(m->narratorTaps, 1);
}

TEST_F(StoryLevelManagerTest, APanelTakesTheTapFromTheNarratorAndGivesItBackWhenClosed) {
  OpenPanel({.textID = TextID::LEVEL1_LADYBIRD_FINAL_SCREEN,
             .clips = {ID::LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN}});
  EXPECT_FALSE(nav->areArrowsActive);
  EXPECT_NEAR(m->dimPanelOpacity(), 0.85f, 1e-3f);
  EXPECT_EQ(m->narrator()->transform().position(), Vector3(-300, 0, 0));
  EXPECT_TRUE(Started("LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN"));
  EXPECT_EQ(Count("panel name=Panel action=show text=LEVEL1_LADYBIRD_FINAL_SCREEN"), 1);

  // The narrator's own tap ends the panel too: its recognizer is off.
  Tap(At("Ladybird"));
  EXPECT_EQ(m->narratorTaps, 0);
  Seconds(0.5);

  EXPECT_FALSE(Shows("Panel"));
  EXPECT_EQ(Count("panel name=Panel action=hide"), 1);
  EXPECT_EQ(Count("sfx_stop clip=COMMON_SFX_LADYBIRD_PANEL"), 1);
  EXPECT_NEAR(m->dimPanelOpacity(), 0, 1e-3f);
  EXPECT_EQ(m->narrator()->transform().position(), m->narrator()->originalPosition);
  EXPECT_TRUE(nav->areArrowsActive);
  EXPECT_TRUE(m->ladybirdPressGR()->touchesEnabled);
  EXPECT_FALSE(m->isPanelWaiting());
  // The same tap that counted nothing while the panel was up now reaches the narrator.
  Tap(At("Ladybird"));
  EXPECT_EQ(m->narratorTaps, 1);
}

// One way of closing a panel and what it must leave behind. With staysUp the panel remains visible
// and dimmed at 0.85, and the arrows and the narrator's press stay off, though the panel no longer
// waits for a tap.
struct ClosingCase {
  const char* name;
  PanelClosing closing;
  bool blockerOffAtOnce;  // right after the tap
  bool staysUp;
};
// GoogleTest finds this by its name and prints the case's label instead of its raw bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class PanelClosingTest : public StoryLevelManagerTest,
                         public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(PanelClosingTest, ClosesInItsOrder) {
  const ClosingCase& c = GetParam();
  OpenPanel({.textID = TextID::LEVEL1_LADYBIRD_FINAL_SCREEN, .closing = c.closing});
  TapScreen();
  Frames(2);
  // Two frames after the tap, Close still counts as waiting, while Bag and StaysUp have already
  // let go. Half a second later none of them waits, and only StaysUp still shows its panel.
  EXPECT_EQ(m->isPanelWaiting(), !c.blockerOffAtOnce);
  EXPECT_FALSE(nav->areArrowsActive);
  Seconds(0.5);
  EXPECT_FALSE(m->isPanelWaiting());
  EXPECT_EQ(Shows("Panel"), c.staysUp);
  EXPECT_EQ(nav->areArrowsActive, !c.staysUp);
  EXPECT_EQ(m->ladybirdPressGR()->touchesEnabled, !c.staysUp);
  EXPECT_NEAR(m->dimPanelOpacity(), c.staysUp ? 0.85f : 0.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PanelClosingTest,
                         ::testing::Values(ClosingCase{"Close", PanelClosing::Close, false, false},
                                           ClosingCase{"Bag", PanelClosing::Bag, true, false},
                                           ClosingCase{"StaysUp", PanelClosing::StaysUp, true,
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryLevelManagerTest, ANewPanelEndsTheOneStillWaitingSoOneTapClosesAll) {
  OpenPanel({.textID = TextID::LEVEL1_LADYBIRD_FINAL_SCREEN});
  // Nobody has tapped the first panel, so this start itself must end it. Otherwise its wait would
  // be left over and a single tap could not give the arrows and the narrator back.
  m->StartPanel({.panel = Object("PanelWithBag"), .textID = TextID::LEVEL1_LADYBIRD_FINAL_SCREEN});
  Seconds(0.7);
  EXPECT_FALSE(Shows("Panel"));
  EXPECT_TRUE(Shows("PanelWithBag"));
  EXPECT_TRUE(m->isPanelWaiting());

  TapScreen();
  Seconds(0.5);
  EXPECT_FALSE(Shows("PanelWithBag"));
  EXPECT_FALSE(m->isPanelWaiting());
  EXPECT_TRUE(nav->areArrowsActive);
  EXPECT_TRUE(m->ladybirdPressGR()->touchesEnabled);
}

// The narrator's replay closing while the level opens its own panel: the
// closing must not take the new panel's tap away, and a panel started
// again over itself stays up.
TEST_F(StoryLevelManagerTest, APanelClosingAsAnotherOpensLeavesTheNewOneItsTap) {
  OpenPanel({.textID = TextID::LEVEL1_LADYBIRD_FINAL_SCREEN});
  TapScreen();
  Seconds(0.1);  // in the closing's dim-out
  m->StartPanel({.panel = Object("PanelWithBag"), .textID = TextID::LEVEL1_LADYBIRD_FINAL_SCREEN,
                 .closing = PanelClosing::StaysUp});
  // A full second takes the old closing past its end. Had it still switched off the tap or brought
  // the arrows back, the checks below would fail.
  Seconds(1);
  EXPECT_TRUE(Shows("PanelWithBag"));
  EXPECT_TRUE(m->isPanelWaiting());
  EXPECT_FALSE(nav->areArrowsActive);

  // The panel replaces itself here: ending the earlier wait must not hide the object that has just
  // been shown again.
  m->StartPanel({.panel = Object("PanelWithBag"), .textID = TextID::LEVEL1_LADYBIRD_FINAL_SCREEN,
                 .closing = PanelClosing::StaysUp});
  Seconds(0.7);
  EXPECT_TRUE(Shows("PanelWithBag"));
  TapScreen();
  Seconds(0.5);
  EXPECT_FALSE(m->isPanelWaiting());
  EXPECT_TRUE(Shows("PanelWithBag"));
}

TEST_F(StoryLevelManagerTest, ArrowsDoNothingWhileAPanelWaitsOrAPhaseChanges) {
  OpenPanel({.textID = TextID::LEVEL1_LADYBIRD_FINAL_SCREEN});
  m->NextLevelButtonWasTapped();
  m->PrevLevelButtonWasTapped();
  Frames(2);
  EXPECT_EQ(m->phase, 1);
  EXPECT_FALSE(m->isExiting());
  TapScreen();
  Seconds(0.5);

  m->NextLevelButtonWasTapped();
  // No frame runs between the tap and this check: the change begins inside the call, and the first
  // step of GamePhase2 sets the phase.
  EXPECT_EQ(m->phase, 2);
  EXPECT_TRUE(m->_isTransitioning);
  m->NextLevelButtonWasTapped();  // would leave: still in the change
  m->PrevLevelButtonWasTapped();
  EXPECT_FALSE(m->isExiting());
  // The change needs time to finish; after it, one frame of phase 2 is alive and none of phase 1.
  Seconds(0.6);
  EXPECT_FALSE(m->_isTransitioning);
  EXPECT_EQ(m->phase1Alive, 0);
  EXPECT_EQ(m->phase2Alive, 1);
}

TEST_F(StoryLevelManagerTest, AnExitRunsOnceAndIgnoresTheArrows) {
  m->PrevLevelButtonWasTapped();
  EXPECT_TRUE(m->isExiting());
  EXPECT_FALSE(nav->areArrowsActive);
  EXPECT_FALSE(m->ladybirdPressGR()->touchesEnabled);
  // A second exit is refused while the first is under way, even to the same scene.
  EXPECT_FALSE(m->LeaveFor(SceneExit::ToScene(kNextSceneName)));
  m->NextLevelButtonWasTapped();
  // The first of the two events is the loading of the kit scene itself, the second is the exit.
  ASSERT_TRUE(RunUntil([&] { return Count("scene name=") == 2; }, 2));
  // Leaves time for a second, unwanted load to show up before the counts are checked.
  Seconds(0.5);
  EXPECT_EQ(Count("scene name=" + std::string(kNextSceneName)), 1);
  EXPECT_EQ(Count("scene name=Level14"), 0);
}

struct ExitCase {
  const char* name;
  SceneExit exit;
  // The scene name expected in the load event, whether the exit was given by name or by level ID.
  const char* loads;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class SceneExitTest : public StoryLevelManagerTest,
                      public ::testing::WithParamInterface<ExitCase> {};

TEST_P(SceneExitTest, FadesStopsTheLevelAndLoads) {
  const ExitCase& c = GetParam();
  Seconds(1.3);  // faded in
  // Gives the exit something to leave running, next to a phase, a spoken line and the music that
  // it must stop.
  m->StartRoutine("Helper");
  m->NarratorSays({.clips = {ID::LEVEL1_DIALOG_LADYBIRD_HALLO}, .bubble = TextID::NONE});
  AudioManager::Instance()->PlaySoundEffect(ID::COMMON_SFX_GAME_END, 0.5f, true);
  Frames(2);

  ASSERT_TRUE(m->LeaveFor(c.exit));
  Frames(1);
  EXPECT_EQ(m->phase1Alive, 0);  // the stop list
  EXPECT_EQ(m->helperAlive, 1);  // not on it
  EXPECT_EQ(Count("dialog_end clip=LEVEL1_DIALOG_LADYBIRD_HALLO"), 1);
  EXPECT_EQ(Count("music action=stop time=1.1999"), 1);
  // About 0.6 s into the exit the screen is more than half covered and the kit scene is still the
  // only one loaded. The next 0.65 s bring the target in.
  Seconds(0.6);
  EXPECT_GT(m->fadePanelOpacity, 0.5f);
  EXPECT_EQ(Count("scene name="), 1);
  Seconds(0.65);
  EXPECT_EQ(Count("scene name=" + std::string(c.loads)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SceneExitTest,
    ::testing::Values(ExitCase{"ByName", SceneExit::ToScene(kNextSceneName), kNextSceneName},
                      ExitCase{"ByLevelID", SceneExit::ToLevel(kForwardLevel), "Level14"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryLevelManagerTest, AnExitToASceneThatIsNotThereChangesNothing) {
  Seconds(1.3);
  m->prevExit = SceneExit::ToScene("NoSuchScene");
  m->PrevLevelButtonWasTapped();
  // Longer than a real exit takes in SceneExitTest, so a fade or a load begun by mistake would
  // have shown by now.
  Seconds(1.5);
  EXPECT_EQ(LogCount("[LeaveFor] scene 'NoSuchScene' is not registered; staying in this scene."),
            1);
  EXPECT_FALSE(m->isExiting());
  EXPECT_FALSE(m->_isTransitioning);
  EXPECT_TRUE(nav->areArrowsActive);
  EXPECT_EQ(m->phase1Alive, 1);
  EXPECT_LT(m->fadePanelOpacity, 0.01f);
  // A level ID of NONE is refused as well, and the answer tells the caller so.
  EXPECT_FALSE(m->LeaveFor(SceneExit::ToLevel(LevelID::NONE)));
}

TEST_F(StoryLevelManagerTest, APhaseStartedTwiceRunsOnce) {
  m->StartPhase("GamePhase2");
  m->StartPhase("GamePhase2");
  Frames(2);
  // A second start that added a routine beside the first would make this 2.
  EXPECT_EQ(m->phase2Alive, 1);
}

// One way for a line to end. The awaited line may be playing, turned away or dropped from the
// queue by the time the wait begins, and the wait has to end in all three cases.
struct LineCase {
  const char* name;
  // Plays what the case needs (`frame` runs one frame) and answers the line
  // awaited.
  AudioClipID (*play)(AudioManager&, const std::function<void()>& frame);
  // Simulated seconds: 15 leaves room for a line to play out, while 0.2 is enough only if the wait
  // notices that the line will not play.
  double endsWithin;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineEndsTest : public StoryLevelManagerTest,
                     public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineEndsTest, EndsForEveryWayALineCanEnd) {
  const LineCase& c = GetParam();
  AudioManager& audio = *AudioManager::Instance();
  AudioClipID awaited = c.play(audio, [&] { Frames(1); });
  m->StartRoutine(m->AwaitLine(awaited));
  Frames(1);
  // The wait lasts at least past this frame, even for a line that was refused or dropped before it
  // began.
  EXPECT_FALSE(m->lineEnded);
  EXPECT_TRUE(RunUntil([&] { return m->lineEnded; }, c.endsWithin));
}

// Nothing else has been asked to speak, so this line simply plays to its end.
AudioClipID PlayFinished(AudioManager& audio, const std::function<void()>&) {
  audio.PlayDialog(ID::COMMON_DIALOG_LADYBIRD_CONTINUE, 0.5f, nullptr, nullptr,
                   AudioDialogPriority::Medium, false);
  return ID::COMMON_DIALOG_LADYBIRD_CONTINUE;
}
// A High line goes first, and one frame later the Low line is turned away, so the awaited clip
// never starts.
AudioClipID PlayRefused(AudioManager& audio, const std::function<void()>& frame) {
  audio.PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_HALLO, 0.5f, nullptr, nullptr,
                   AudioDialogPriority::High, false);
  frame();
  EXPECT_FALSE(audio.PlayDialog(ID::COMMON_DIALOG_LADYBIRD_CONTINUE, 0.5f, nullptr, nullptr,
                                AudioDialogPriority::Low, false));
  return ID::COMMON_DIALOG_LADYBIRD_CONTINUE;
}
// The first Medium line speaks, the second queues behind it, and the High line then empties that
// queue. The clip returned is the queued one, which was accepted but never heard.
AudioClipID PlayDropped(AudioManager& audio, const std::function<void()>& frame) {
  audio.PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_HALLO, 0.5f, nullptr, nullptr,
                   AudioDialogPriority::Medium, false);
  frame();
  audio.PlayDialog(ID::COMMON_DIALOG_LADYBIRD_CONTINUE, 0.5f, nullptr, nullptr,
                   AudioDialogPriority::Medium, false);
  // A High line clears the Medium queue.
  audio.PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN, 0.5f, nullptr, nullptr,
                   AudioDialogPriority::High, false);
  return ID::COMMON_DIALOG_LADYBIRD_CONTINUE;
}

INSTANTIATE_TEST_SUITE_P(Ways, LineEndsTest,
                         ::testing::Values(LineCase{"Finished", PlayFinished, 15},
                                           LineCase{"Refused", PlayRefused, 0.2},
                                           LineCase{"Dropped", PlayDropped, 0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryLevelManagerTest, TheNarratorTalksOnlyWhenItsLineIsAccepted) {
  AudioManager::Instance()->PlayDialog(ID::LEVEL1_DIALOG_LADYBIRD_HALLO, 0.5f, nullptr, nullptr,
                                       AudioDialogPriority::High, false);
  Frames(1);
  // The High line started above makes the narrator's Low line fail, and a refused line must not
  // open its bubble. The second try leaves the priority at its default, is accepted, and shows the
  // bubble within the call, with no frame in between.
  EXPECT_FALSE(m->NarratorSays({.clips = {ID::COMMON_DIALOG_LADYBIRD_CONTINUE},
                                .bubble = TextID::LEVEL1_LADYBIRD_INTRO,
                                .priority = AudioDialogPriority::Low}));
  EXPECT_FALSE(m->narrator()->_textBubbleHandler->isCurrentlyShowingBubble());
  EXPECT_TRUE(m->NarratorSays(
      {.clips = {ID::COMMON_DIALOG_LADYBIRD_CONTINUE}, .bubble = TextID::LEVEL1_LADYBIRD_INTRO}));
  EXPECT_TRUE(m->narrator()->_textBubbleHandler->isCurrentlyShowingBubble());
}

}  // namespace
}  // namespace pb
