/*
 * Exercises the subtitle bubble: when its holder is visible, what text it carries and where it
 * stands. The handler keeps a mark that a line is being shown, apart from the holder's visibility;
 * the holder is active only while the mark is set, subtitles are on and the text is not empty.
 * Show, hide, a new text and the subtitles event each bring the holder in line with these three.
 * Each frame a following bubble is placed by its character and kept within the camera's view, and
 * a change of the shown line is reported as an event.
 */
#include "narration/text/text_bubble_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scene/persisted_settings.h"
#include "framework/scene/settings_store.h"
#include "narration/text/lang_manager.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

// Switches the stored subtitles flag and raises the settings' event, as the panel does.
void SwitchSubs(bool on) {
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, on);
  PersistedSettings::OnEventUpdateSubs.Raise(on);
}

// Stores the index before raising the event, so that a text fetched by a listener during the event
// would already be in the new language.
void SwitchLang(int index) {
  SettingsStore::PrefsSetInt(SettingsStore::kLangKey, index);
  PersistedSettings::OnEventUpdateLang.Raise(index);
}

class TextBubbleHandlerTest : public ::testing::Test {
 protected:
  TextBubbleHandlerTest() {
    Engine::BuildScope scope(engine);
    character = engine.CreateObject("Lubka");
    holder = engine.CreateObject("Holder");
    // The holder starts hidden, so a visible one later on is the handler's doing. The text is its
    // child and appears and disappears with it.
    holder->SetActive(false);
    text = engine.CreateObject("BubbleText", holder)->AddComponent<Text>();
    handler = character->AddComponent<TextBubbleHandler>();
    handler->holderBubble = holder;
    handler->bubbleText = text;
  }
  void Frame() { engine.Step(1.0 / 60); }

  ScopedHeadlessPlatform platform;
  Engine engine;
  GameObject* character = nullptr;
  GameObject* holder = nullptr;
  Text* text = nullptr;
  TextBubbleHandler* handler = nullptr;
};

// One row is a starting setting, a string of steps and the two results that can differ: the
// holder's visibility and the handler's mark. "S-+" shows why both are needed: S sets the mark and
// shows the holder, - hides the holder but keeps the mark, and + can then bring it back. In "SH+"
// the H has cleared the mark, so + shows nothing.
struct BubbleCase {
  const char* name;
  bool subsAtStart;
  // S show, H hide, + subtitles switched on, - switched off.
  const char* steps;
  bool holderVisible;
  bool marked;
};

const BubbleCase kBubbleCases[] = {
    {"ShowWithSubsOff", false, "S", false, true},
    {"ShowWithSubsOn", true, "S", true, true},
    {"SubsOnDuringLine", false, "S+", true, true},
    {"SubsOnAfterHide", false, "SH+", false, false},
    {"HideWithSubsOffClearsMark", false, "SH", false, false},
    {"OffAndOnAgainComesBack", true, "S-+", true, true},
    {"OffKeepsTheMark", true, "S-", false, true},
    {"HideWithSubsOn", true, "SH", false, false},
    {"SubsOnWithoutLine", false, "+", false, false},
    {"ShowAgainAfterHide", true, "SHS", true, true},
};

class BubbleStates : public TextBubbleHandlerTest,
                     public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleStates, HolderFollowsMarkAndSetting) {
  const BubbleCase& c = GetParam();
  // The flag is only stored and no event is raised, so the handler has to read the setting itself
  // when the first step is a show.
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, c.subsAtStart);
  // Set before the steps, since an empty text would keep the holder hidden whatever the mark and
  // the setting say.
  handler->SetText("Hello");
  for (const char* s = c.steps; *s; ++s) {
    switch (*s) {
      case 'S':
        handler->ShowBubble();
        break;
      case 'H':
        handler->HideBubble();
        break;
      case '+':
        SwitchSubs(true);
        break;
      case '-':
        SwitchSubs(false);
        break;
    }
  }
  EXPECT_EQ(holder->activeSelf(), c.holderVisible);
  EXPECT_EQ(handler->isCurrentlyShowingBubble(), c.marked);
  // Neither showing, hiding nor the setting touches the text.
  EXPECT_EQ(text->text, "Hello");
}

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, BubbleStates, ::testing::ValuesIn(kBubbleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBubbleHandlerTest, LineWithoutTextShowsNoBubble) {
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
  handler->SetText("");
  handler->ShowBubble();
  EXPECT_FALSE(holder->activeSelf());
  // The mark is set even though nothing can be seen. It is what lets a text that arrives later
  // open the bubble.
  EXPECT_TRUE(handler->isCurrentlyShowingBubble());
  // Switching subtitles off and on runs the visibility rule again; the empty text must still win
  // over the mark and the setting.
  SwitchSubs(false);
  SwitchSubs(true);
  EXPECT_FALSE(holder->activeSelf());
  // Shown first, then the text: the narrator's order.
  handler->SetText("Hello");
  EXPECT_TRUE(holder->activeSelf());
  handler->SetText("");
  EXPECT_FALSE(holder->activeSelf());
  // Bulgarian has no text for this line by design.
  SwitchLang(1);
  // A real text first makes the holder visible again, so the check below sees it being hidden by
  // the empty text instead of finding it hidden already.
  handler->SetText("Hello");
  handler->SetText(TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2);
  EXPECT_FALSE(holder->activeSelf());
  SwitchLang(0);
}

// The text is looked up when SetText is called and kept as a plain string. A language switch in
// the middle of a line thus leaves the subtitle as it was, and the next SetText picks up the new
// language.
TEST_F(TextBubbleHandlerTest, LanguageSwitchKeepsTheShownTextUntilTheNextSetText) {
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
  SwitchLang(0);
  handler->ShowBubble();
  handler->SetText(TextID::COMMON_LADYBIRD_CONTINUE);
  const std::string english = LangManager::GetTextFor(TextID::COMMON_LADYBIRD_CONTINUE, "en");
  EXPECT_EQ(text->text, english);
  SwitchLang(1);
  // The frame makes sure that no per-frame work translates the text later on either.
  Frame();
  EXPECT_EQ(text->text, english);
  EXPECT_TRUE(holder->activeSelf());
  handler->SetText(TextID::COMMON_LADYBIRD_CONTINUE);
  EXPECT_EQ(text->text, LangManager::GetTextFor(TextID::COMMON_LADYBIRD_CONTINUE, "bg"));
  // An ID without text is an error and throws from the lookup, unlike an ID whose text is empty,
  // which just hides the bubble.
  EXPECT_THROW(handler->SetText(TextID::NONE), std::invalid_argument);
}

TEST_F(TextBubbleHandlerTest, FollowsTheCharacterInTheFrameItMovedVisibleOrNot) {
  handler->followObject = true;
  handler->textBubbleOffset = {-378, -133, -90};
  character->transform().SetPosition({100, 200, 0});
  Frame();
  // Character position plus offset: 100 - 378 = -278, 200 - 133 = 67, 0 - 90 = -90. The holder is
  // placed although it is inactive, so it is already in the right spot when a line opens it.
  EXPECT_EQ(holder->transform().position(), Vector3(-278, 67, -90));
  EXPECT_FALSE(holder->activeSelf());

  // With following off the holder keeps its last position; it neither follows the character to the
  // origin nor goes back to where it started.
  handler->followObject = false;
  character->transform().SetPosition({0, 0, 0});
  Frame();
  EXPECT_EQ(holder->transform().position(), Vector3(-278, 67, -90));
}

// The reference view: x from -1024 to 1024, y from -768 to 768; the bubble
// is 520 x 220 around the holder.
TEST_F(TextBubbleHandlerTest, AFollowingBubbleIsMovedInJustEnoughToBeReadWhole) {
  {
    Engine::BuildScope scope(engine);
    GameObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    GameObject* picture = engine.CreateObject("Bubble", holder);
    picture->AddComponent<RectTransform>()->SetSize({520, 220});
    handler->bubble = picture;
  }
  handler->followObject = true;
  // The centre may come no nearer to an edge than half the bubble: 1024 - 260 = 764 sideways and
  // 768 - 110 = 658 up and down. So y 700 becomes 658, and at the corner each axis is limited by
  // itself, giving -764 and -658. The z value passes through untouched, as the 5 shows.
  struct Case {
    Vector3 at, held;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},            // inside
      {{0, 700, 5}, {0, 658, 5}},        // past the top
      {{-1000, -760, 0}, {-764, -658, 0}},  // past a corner
      {{1024, 0, 0}, {764, 0, 0}},       // past the right
  };
  for (const Case& c : cases) {
    character->transform().SetPosition(c.at);
    Frame();
    EXPECT_EQ(holder->transform().position(), c.held) << c.at.x << "," << c.at.y;
  }
  // A bubble larger than the view stays where its character puts it.
  handler->bubble->GetComponent<RectTransform>()->SetSize({3000, 220});
  character->transform().SetPosition({100, 0, 0});
  Frame();
  EXPECT_EQ(holder->transform().position(), Vector3(100, 0, 0));
}

// A steady bubble is not placed again; whatever it reads that changes has it
// placed anew, as if every frame placed it.
TEST_F(TextBubbleHandlerTest, AFollowingBubbleIsPlacedAgainWhenAnythingItReadsChanged) {
  GameObject* cameraObject = nullptr;
  GameObject* canvas = nullptr;
  GameObject* picture = nullptr;
  {
    Engine::BuildScope scope(engine);
    cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    canvas = engine.CreateObject("Canvas");
    // The holder gets a parent so that a later step can move it through that parent.
    holder->transform().SetParent(&canvas->transform(), false);
    picture = engine.CreateObject("Bubble", holder);
    picture->AddComponent<RectTransform>()->SetSize({520, 220});
    handler->bubble = picture;
  }
  handler->followObject = true;
  character->transform().SetPosition({0, 700, 0});
  Frame();
  ASSERT_EQ(holder->transform().position(), Vector3(0, 658, 0));
  // The version stands in for a write to the transform: if it is the same after another frame, the
  // holder was not placed again. Comparing positions could not show this, as a second placement
  // would give the same result.
  const uint64_t placed = holder->transform().worldVersion();
  Frame();
  EXPECT_EQ(holder->transform().worldVersion(), placed) << "placed again with nothing changed";

  GameObject* other = nullptr;
  // The steps build on each other, so each expected position includes the earlier changes. With
  // height 400 the limit is 768 - 200 = 568, and the camera's rise by 100 makes it 668. Moving the
  // picture down by 300 puts its top at 700 - 300 + 200 = 600, well inside, so the holder returns
  // to 700. The new bubble, 600 high and centred on the holder, gives 868 - 300 = 568. Reordering
  // the steps would change these numbers.
  struct Step {
    const char* what;
    std::function<void()> change;
    Vector3 held;
  } steps[] = {
      {"the bubble grew", [&] { picture->GetComponent<RectTransform>()->SetSize({520, 400}); },
       {0, 568, 0}},
      {"the camera rose", [&] { cameraObject->transform().SetPosition({0, 100, -10}); },
       {0, 668, 0}},
      {"the holder was moved away", [&] { holder->transform().SetPosition({500, 500, 0}); },
       {0, 668, 0}},
      {"the holder's parent moved", [&] { canvas->transform().SetPosition({50, 0, 0}); },
       {0, 668, 0}},
      {"the bubble moved in its holder",
       [&] { picture->transform().SetLocalPosition({0, -300, 0}); }, {0, 700, 0}},
      {"the offset changed", [&] { handler->textBubbleOffset = {10, 0, 0}; }, {10, 700, 0}},
      {"another bubble",
       [&] {
         other = engine.CreateObject("OtherBubble", holder);
         other->AddComponent<RectTransform>()->SetSize({520, 600});
         handler->bubble = other;
       },
       {10, 568, 0}},
      {"the character moved back in", [&] { character->transform().SetPosition({0, 0, 0}); },
       {10, 0, 0}},
  };
  for (const Step& step : steps) {
    // Lets the handler settle on the present state, so that the next placement can only be caused
    // by the change under test.
    Frame();  // a steady frame first
    step.change();
    Frame();
    EXPECT_EQ(holder->transform().position(), step.held) << step.what;
  }
}

TEST_F(TextBubbleHandlerTest, DisabledHandlerMissesSettingChanges) {
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
  handler->SetText("Hello");
  handler->ShowBubble();
  handler->SetEnabled(false);
  SwitchSubs(false);
  // The handler is disabled and does not hear the event, so the holder stays visible against the
  // new setting.
  EXPECT_TRUE(holder->activeSelf());
  handler->SetEnabled(true);
  // Raises the same value as before. What counts is that the enabled handler receives the event
  // again and hides the holder.
  SwitchSubs(false);
  EXPECT_FALSE(holder->activeSelf());
}

TEST_F(TextBubbleHandlerTest, ReportsTheLineOnceWithTheTextSetAfterTheShow) {
  std::vector<std::string> events;
  // Flattens each "bubble" event into one "key=value " string, with flags as 1 or 0, so that
  // fields and their order can be compared at once. The previous sink is kept and put back before
  // the test ends, because this one refers to a local variable.
  auto previous = Events::SetSink([&](std::string_view name, const std::vector<EventField>& f) {
    if (name != "bubble") return;
    std::string line;
    for (const EventField& field : f) {
      line += field.key + "=";
      if (auto* s = std::get_if<std::string>(&field.value)) line += *s;
      if (auto* b = std::get_if<bool>(&field.value)) line += *b ? "1" : "0";
      line += " ";
    }
    events.push_back(line);
  });
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
  handler->SetText(TextID::LEVEL1_LADYBIRD_INTRO);
  handler->ShowBubble();
  // The text is replaced after the show but before any frame. The report must name this second
  // text, so it is made during the frame and not in ShowBubble.
  handler->SetText(TextID::LEVEL1_LADYBIRD_TAP_LUBKA);  // the narrator's order: show, then text
  Frame();
  // A second frame with nothing changed must not add another report.
  Frame();
  handler->HideBubble();
  // Set after the hide, this text belongs to no shown line. The closing report still names the
  // line that was visible, with shown and visible at 0.
  handler->SetText("unseen");
  Frame();
  Events::SetSink(std::move(previous));
  EXPECT_EQ(events, (std::vector<std::string>{
                        "object=Lubka text=LEVEL1_LADYBIRD_TAP_LUBKA lang=en shown=1 visible=1 ",
                        "object=Lubka text=LEVEL1_LADYBIRD_TAP_LUBKA lang=en shown=0 visible=0 ",
                    }));
}

TEST_F(TextBubbleHandlerTest, MissingHolderOrTextIsLoggedNotACrash) {
  test::LogCapture log;
  // Both references are cleared after construction, as in a scene where they were left unassigned.
  // Show, set text and hide must each get by without them, leaving a log line that tells which one
  // is absent.
  handler->holderBubble = nullptr;
  handler->bubbleText = nullptr;
  SettingsStore::PrefsSetBool(SettingsStore::kSubsKey, true);
  handler->ShowBubble();
  handler->SetText("x");
  handler->HideBubble();
  EXPECT_TRUE(log.Contains("has no holder bubble"));
  EXPECT_TRUE(log.Contains("has no bubble text"));
}

}  // namespace
}  // namespace pb
