/*
 * Runs small scripts through the real Runner against a scene built in code, then checks the exit
 * code, the event lines and the error text. RegisterFixture supplies the scene, whose probes turn
 * touches into events; RunScript writes a script to a file, runs it and hands back all three
 * results. Failure cases are tables of a script and the message it must give. The tests share the
 * process-wide scene registry and Platform, so each registers the fixture before it starts a
 * Runner.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/runner/runner.h"
#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace pb::runner {
namespace {

// Reports touches in world units the way the runner maps them.
class TouchProbe : public Component {
  // Calls a touch a tap when it ends within 5 units of (100, 50) and less than 1 unit from its
  // start, and a drag when it ends over 150 units away; others go unreported.
  PB_COMPONENT(TouchProbe, Component)
 public:
  std::string nextScene;
  void Update() override {
    auto& input = engine().input();
    auto& screen = *Platform::Get().screen;
    // The view is 1536 units high with its origin at the centre. On a screen 768 pixels high a
    // pixel is 2 units, so a touch 50 pixels right of the centre lies at x = 100.
    float unitsPerPixel = 2 * 768.0f / float(screen.height());
    for (auto& t : input.touches()) {
      Vector2 world{(t.position.x - screen.width() / 2.0f) * unitsPerPixel,
                    (t.position.y - screen.height() / 2.0f) * unitsPerPixel};
      if (t.phase == TouchPhase::Began) began_ = world;
      // A cancelled touch stops here too, so it counts as neither tap nor drag.
      if (t.phase != TouchPhase::Ended) continue;
      bool onMe = Vector2::Distance(world, {100, 50}) < 5;
      if (onMe && Vector2::Distance(began_, world) < 1) {
        Events::Emit("probe", {{"kind", "tap"}});
        if (!nextScene.empty()) engine().LoadScene(nextScene);
      } else if (Vector2::Distance(began_, world) > 150) {
        Events::Emit("probe", {{"kind", "drag"}, {"dx", world.x - began_.x}});
      }
    }
  }

 private:
  Vector2 began_;
};

void AddCamera(Engine& e) {
  auto* camera = e.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
}

// A word field with its pivot at its lower-left corner, and a neighbour over
// that corner: a tap by path must land in the field's middle.
void AddFields(Engine& e) {
  auto* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<RectTransform>()->SetSizeDelta({2048, 1536});
  canvas->AddComponent<Canvas>();
  auto field = [&](const char* name, Vector2 pivot, Vector2 at) {
    auto* image = e.CreateObject(name, canvas)->AddComponent<Image>();
    image->rectTransform()->SetSizeDelta({300, 80});
    image->rectTransform()->SetPivot(pivot);
    image->rectTransform()->SetAnchoredPosition(at);
    auto* f = image->gameObject()->AddComponent<InputField>();
    f->onEndEdit.push_back([name](const std::string& text) {
      Events::Emit("typed", {{"field", name}, {"text", text}});
    });
  };
  // Field covers x -600 to -300 and y -400 to -320 from its anchor, so its middle is (-450, -360).
  // Neighbour covers x -750 to -450 and y -480 to -400, which puts Field's pivot on its top edge;
  // a tap aimed at the pivot could miss Field.
  field("Field", {0, 0}, {-600, -400});
  field("Neighbour", {0.5f, 0.5f}, {-600, -440});
}
// Tells every touch phase change, with how many fingers are down.
class FingerProbe : public Component {
  PB_COMPONENT(FingerProbe, Component)
 public:
  void Update() override {
    auto& input = engine().input();
    for (auto& t : input.touches()) {
      // Moved and stationary touches give null and are not told. A finger that ends or is
      // cancelled is still in the count, so the last one up reports down as 1.
      const char* phase = t.phase == TouchPhase::Began       ? "began"
                          : t.phase == TouchPhase::Ended     ? "ended"
                          : t.phase == TouchPhase::Cancelled ? "cancelled"
                                                             : nullptr;
      if (phase)
        Events::Emit("finger", {{"id", t.fingerId}, {"phase", phase}, {"down", input.touchCount()}});
    }
    if (input.GetMouseButtonUp()) Events::Emit("mouse", {{"up", true}});
  }
};

void RegisterFixture() {
  SceneRegistry::RegisterScene("RunnerFixture", [](Engine& e) {
    AddCamera(e);
    auto* panel = e.CreateObject("Panel");
    panel->transform().SetPosition({100, 50, 0});
    // The collider's centre is where a tap on the object lands.
    auto* button = e.CreateObject("Button", panel);
    // Panel at x 100, the button at -40 and the collider offset of 40 put the collider's centre at
    // (100, 50), the point TouchProbe takes for a tap. A tap on the button's own position, (60,
    // 50), would be 40 units off.
    button->transform().SetLocalPosition({-40, 0, 0});
    auto* box = button->AddComponent<BoxCollider2D>();
    box->offset = {40, 0};
    box->size = {80, 80};
    button->AddComponent<TouchProbe>()->nextScene = "RunnerFixtureEnd";
    AddFields(e);
    e.CreateObject("Fingers")->AddComponent<FingerProbe>();
  });
  SceneRegistry::RegisterScene("RunnerFixtureEnd", [](Engine& e) {
    AddCamera(e);
    e.CreateObject("Probe")->AddComponent<TouchProbe>();
    AddFields(e);
  });
}

struct RunResult {
  int code;
  std::string events;
  std::string errors;
};

// Runs one script on the fixture scene from a file of its own, with langIdx as the language
// option, and removes the file afterwards.
RunResult RunScript(const std::string& scriptText, int langIdx = 0) {
  RegisterFixture();
  // Unique per process and call: ctest runs the tests side by side.
  static int calls = 0;
  std::string path = ::testing::TempDir() + "runner_test_" + std::to_string(::getpid()) + "_" +
                     std::to_string(calls++) + ".script";
  // The temporary stream closes at the end of this statement, so the whole script is written
  // before the runner opens it.
  std::ofstream(path) << scriptText;
  std::ostringstream events, errors;
  int code;
  {
    Runner runner(&events, errors);
    Options o;
    o.scene = "RunnerFixture";
    o.scriptFile = path;
    o.langIdx = langIdx;
    code = runner.Run(o);
  }
  std::remove(path.c_str());
  return {code, events.str(), errors.str()};
}

std::string FixtureScript() {
  std::ifstream in(PB_TEST_FIXTURES "/runner_fixture.script");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RunnerTest, FixtureScriptPlaysThroughRealTouches) {
  auto r = RunScript(FixtureScript());
  EXPECT_EQ(r.code, kOk) << r.errors;
  EXPECT_NE(r.events.find(R"("event":"scene","name":"RunnerFixture")"), std::string::npos);
  EXPECT_NE(r.events.find(R"("event":"probe","kind":"tap")"), std::string::npos);
  EXPECT_NE(r.events.find(R"("event":"typed","field":"Field","text":"hello")"), std::string::npos);
  // Every line is one JSON object with time and frame first.
  std::istringstream lines(r.events);
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
}

// Scripts that cannot be parsed give kBadUsage; steps that fail while running give
// kScenarioFailed. Lines count from 1, so the unknown command after "wait 0.1" is reported at :2:.
// The "# store:" header is checked although it starts with #. Typing ends the field's focus, hence
// the failure of a second type at :3:. Durations may not pass 86400 s, which 86401 does by one.
TEST(RunnerTest, FailuresNameTheScriptLine) {
  struct Case {
    const char* script;
    int code;
    const char* message;
  } cases[] = {
      {"wait 0.1\nuntil probe:tap timeout 0.5\n", kScenarioFailed,
       ":2: until probe:tap timed out after 0.5 s"},
      {"wait 0.1\nfly away\n", kBadUsage, ":2: unknown command 'fly'"},
      {"wait soon\n", kBadUsage, ":1: expected: wait SECONDS"},
      {"drag Panel/Button 10,10\n", kBadUsage, ":1: expected: drag TARGET to TARGET"},
      {"tap Nowhere\n", kScenarioFailed, ":1: no active object 'Nowhere'"},
      {"expect scene:Elsewhere\n", kScenarioFailed, ":1: expected scene:Elsewhere"},
      {"until-visible Panel/Button size 100 timeout 0.2\n", kScenarioFailed,
       ":1: until-visible Panel/Button timed out after 0.2 s"},
      {"until-visible 10,10\n", kBadUsage, ":1: expected: until-visible OBJECT"},
      {"gate maybe\n", kBadUsage, ":1: expected: gate pass|fail"},
      {"absent\n", kBadUsage, ":1: expected: absent EVENT"},
      {"tap Panel/Button\nabsent probe:drag\nabsent probe:tap\n", kScenarioFailed,
       ":3: unexpected probe:tap"},
      {"# scene: X\n# store: full\n", kBadUsage, ":2: expected: # store: present|absent"},
      {"gate pass\n", kScenarioFailed, ":1: no parental gate is waiting"},
      {"type hello\n", kScenarioFailed, ":1: no field has the focus: type hello"},
      {"tap Canvas/Field\ntype hello\ntype again\n", kScenarioFailed,
       ":3: no field has the focus"},
      {"type\n", kBadUsage, ":1: expected: type TEXT"},
      {"type \"unclosed\n", kBadUsage, ":1: expected: type TEXT"},
      {"type \"a\" b\n", kBadUsage, ":1: expected: type TEXT"},
      {"type text:NO_SUCH_TEXT\n", kBadUsage, ":1: unknown text id 'NO_SUCH_TEXT'"},
      {"type upper text:NONE\n", kBadUsage, ":1: unknown text id 'NONE'"},
      {"storm 0 over 5\n", kBadUsage, ":1: expected: storm TOUCHES over SECONDS"},
      {"storm 10\n", kBadUsage, ":1: expected: storm TOUCHES over SECONDS"},
      {"storm 10 over 0\n", kBadUsage, ":1: expected: storm TOUCHES over SECONDS"},
      {"storm 10 over 2 sparing\n", kBadUsage, ":1: expected: storm TOUCHES over SECONDS"},
      {"leave soon\n", kBadUsage, ":1: expected: leave [back] [timeout SECONDS]"},
      {"leave back timeout 0\n", kBadUsage, ":1: expected: leave [back] [timeout SECONDS]"},
      {"leave timeout 1\n", kScenarioFailed, ":1: leave: the scene has no arrows"},
      {"wait 1\nwait 1e30\n", kBadUsage, ":2: 1e+30 s is more than a day (86400 s): wait 1e30"},
      {"hold 0,0 3e7\n", kBadUsage, ":1: 3e+07 s is more than a day"},
      {"hold 0,0 1e30\n", kBadUsage, ":1: 1e+30 s is more than a day"},
      {"until probe:tap timeout 1e9\n", kBadUsage, ":1: 1e+09 s is more than a day"},
      {"drag Panel/Button to 0,0 over 86401\n", kBadUsage, ":1: 86401 s is more than a day"},
  };
  for (auto& c : cases) {
    auto r = RunScript(c.script);
    EXPECT_EQ(r.code, c.code) << c.script;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.script << " -> " << r.errors;
  }
}

// Unquoted text loses the spaces around it; quotes keep them and let # stand for itself, while a #
// after the closing quote starts a comment. The typed column holds the JSON form, so the text a #
// "b" appears with a backslash before each quote. With nothing after it, upper is itself the text
// to type.
TEST(RunnerTest, TypesLiteralsQuotedTextsAndTextWordsInTheCurrentLanguage) {
  struct Case {
    const char* line;
    int langIdx;
    const char* typed;
  } cases[] = {
      {"type  take it  ", 0, "take it"},
      {"type \"  microscope\"  # leading spaces count", 0, "  microscope"},
      {"type \"a # \\\"b\\\"\"", 0, R"(a # \"b\")"},
      {"type \"\"", 0, ""},
      {"type text:LEVEL7_CORRECT_WORD_TARGET_SAUCEPAN", 0, "Here"},
      {"type text:LEVEL7_CORRECT_WORD_TARGET_SAUCEPAN", 1, "Тук"},
      {"type upper text:LEVEL7_CORRECT_WORD_TARGET_MOLECULE", 1, "МИКРОСКОП"},
      {"type upper", 0, "upper"},
  };
  for (auto& c : cases) {
    // The tap gives the field the focus that type needs.
    auto r = RunScript(std::string("tap Canvas/Field\n") + c.line + "\n", c.langIdx);
    EXPECT_EQ(r.code, kOk) << c.line << " -> " << r.errors;
    // The closing quote makes the match cover the whole text, so typing "Here it is" would not
    // pass for "Here".
    std::string expected = R"("event":"typed","field":"Field","text":")" + std::string(c.typed) + "\"";
    EXPECT_NE(r.events.find(expected), std::string::npos) << c.line << " -> " << r.events;
  }
}

// The script presses finger 0, drags finger 1 across while it is held, lifts finger 0, then
// presses again and loses the focus. That last press gets id 2 because ids are not reused within
// the run, and it is cancelled rather than ended.
TEST(RunnerTest, SecondFingerMovesWhileTheFirstIsHeldAndFocusLossCancelsAll) {
  auto r = RunScript(
      "press 0,0\n"
      "wait 0.2\n"
      "second-finger 10,10 to 200,10 over 0.1\n"
      "release\n"
      "press 0,0\n"
      "focus-lost\n");
  ASSERT_EQ(r.code, kOk) << r.errors;
  auto at = [&](const char* text) { return r.events.find(text); };
  const auto firstDown = at(R"("id":0,"phase":"began","down":1)");
  const auto secondDown = at(R"("id":1,"phase":"began","down":2)");
  const auto secondUp = at(R"("id":1,"phase":"ended","down":2)");
  const auto firstUp = at(R"("id":0,"phase":"ended","down":1)");
  const auto cancelled = at(R"("id":2,"phase":"cancelled","down":1)");
  // find gives npos, the largest value, for missing text, so an order check against it could pass;
  // every position is checked first.
  for (auto p : {firstDown, secondDown, secondUp, firstUp, cancelled})
    ASSERT_NE(p, std::string::npos) << r.events;
  EXPECT_LT(firstDown, secondDown);
  EXPECT_LT(secondUp, firstUp);
  EXPECT_LT(firstUp, cancelled);
  // Searched from the cancelled touch onwards, so a mouse event from the earlier release does not
  // count.
  EXPECT_NE(r.events.find(R"("event":"mouse")", cancelled), std::string::npos)
      << "the mouse button comes up with the focus";

  struct Case {
    const char* script;
    const char* message;
  } misuse[] = {
      {"second-finger 0,0\n", ":1: no first finger is pressed"},
      {"release\n", ":1: no finger is pressed"},
      {"press 0,0\npress 1,1\n", ":2: a finger is already pressed"},
      {"press\n", ":1: expected: press TARGET"},
      {"second-finger 0,0 onto 1,1\n", ":1: expected: second-finger TARGET [to TARGET]"},
      {"focus-lost now\n", ":1: expected: focus-lost"},
  };
  for (auto& c : misuse) {
    auto bad = RunScript(c.script);
    EXPECT_NE(bad.code, kOk) << c.script;
    EXPECT_NE(bad.errors.find(c.message), std::string::npos) << c.script << " -> " << bad.errors;
  }
}

TEST(RunnerTest, LeadingByteOrderMarkIsNoCommand) {
  // The first three bytes are the UTF-8 byte order mark. The last hex escape ends at the t, which
  // is no hex digit; a command starting with a to f would need a split literal.
  auto r = RunScript("\xEF\xBB\xBFtap Panel/Button\nexpect probe:tap\n");
  EXPECT_EQ(r.code, kOk) << r.errors;
}

TEST(RunnerTest, ScriptMustBeARegularFile) {
  RegisterFixture();
  // /dev/zero never ends, so the runner has to turn it away rather than read it to the end.
  const std::pair<std::string, const char*> cases[] = {
      {::testing::TempDir(), "is a directory"},
      {"/dev/zero", "is not a regular file"},
      {"/nonexistent/script", "does not exist"},
  };
  for (const auto& [path, says] : cases) {
    std::ostringstream events, errors;
    Runner runner(&events, errors);
    Options o;
    o.scene = "RunnerFixture";
    o.scriptFile = path;
    EXPECT_EQ(runner.Run(o), kBadUsage) << path;
    EXPECT_NE(errors.str().find(says), std::string::npos) << errors.str();
  }
}

TEST(RunnerTest, ContentOptionChoosesTheContentRoot) {
  RegisterFixture();
  std::string error;
  const char* args[] = {"x", "--content", "/nonexistent/content", "--scene", "RunnerFixture"};
  // Parsing accepts the missing directory; Run is what rejects it.
  auto o = ParseOptions(5, args, error);
  ASSERT_TRUE(o) << error;
  {
    std::ostringstream events, errors;
    Runner runner(&events, errors);
    EXPECT_EQ(runner.Run(*o), kBadUsage);
    EXPECT_NE(errors.str().find("--content /nonexistent/content is not a directory"),
              std::string::npos)
        << errors.str();
  }
  // An existing directory is enough: with no script given, the run ends with kOk.
  o->contentDir = ::testing::TempDir();
  std::ostringstream events, errors;
  Runner runner(&events, errors);
  EXPECT_EQ(runner.Run(*o), kOk) << errors.str();
  EXPECT_EQ(Platform::Get().resources->contentRoot(), std::filesystem::path(o->contentDir));
}

TEST(RunnerTest, OptionsAreCheckedAndSettingsStored) {
  std::string error;
  const char* bad[] = {"x", "--lang", "fr"};
  EXPECT_FALSE(ParseOptions(3, bad, error));
  EXPECT_EQ(error, "--lang takes en or bg");
  const char* good[] = {"x",  "--lang",         "bg", "--subs", "on", "--seed",
                        "7", "--play-through", "--list-scenes"};
  auto o = ParseOptions(9, good, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->langIdx, 1);
  EXPECT_TRUE(o->subtitles);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_TRUE(o->playThrough);
  EXPECT_TRUE(o->listScenes);

  RegisterFixture();
  std::ostringstream events, errors;
  Runner runner(&events, errors);
  Options run;
  run.scene = "RunnerFixture";
  run.langIdx = 1;
  // The script does not exist, so the run ends with kBadUsage, but by then the language has been
  // stored and its prefs event written.
  run.scriptFile = "/nonexistent/script";
  EXPECT_EQ(runner.Run(run), kBadUsage);
  EXPECT_EQ(Platform::Get().preferences->GetInt("langIdx"), 1);
  EXPECT_NE(events.str().find(R"("event":"prefs","key":"langIdx","value":1)"), std::string::npos);
}

}  // namespace
}  // namespace pb::runner
