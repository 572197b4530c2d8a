// SDL's events as the engine's input; no window is needed for these.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/picturebook/first_scene.h"
#include "app/picturebook/fixture_scene.h"
#include "app/picturebook/options.h"
#include "engine/backend/sdl/sdl_input.h"
#include "engine/core/scene_registry.h"

namespace pb {
namespace {

// The helpers build an SDL event and hand it straight to the translator, bypassing SDL's queue.
// Touches and mouse buttons are read after input.BeginFrame(), which the tests call themselves to
// decide which events share a frame; the text entry is read without one.
class SdlInputTest : public ::testing::Test {
 protected:
  // A window of 800 x 600 points drawn at twice the density.
  void SetUp() override { translator.SetGeometry({800, 600}, {1600, 1200}); }

  // SDL_Event is a union, so the coordinates must go into the member that belongs to the type:
  // motion for movement, button for presses and releases.
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    translator.Handle(e, input);
  }
  // SDL gives finger positions as fractions of the window, 0 to 1 from the upper left, not in
  // points. The default device differs from SDL_MOUSE_TOUCHID, which marks fingers made up from
  // the mouse.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    translator.Handle(e, input);
  }
  void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    translator.Handle(e, input);
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    translator.Handle(e, input);
  }
  void Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in a small fixed array; SDL_strlcpy cuts longer text to fit and
    // always ends it with a zero.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    translator.Handle(e, input);
  }

  Input input;
  SdlInputTranslator translator;
};

TEST_F(SdlInputTest, LeftMouseButtonIsFingerZeroInPixelsFromTheLowerLeft) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // Points are doubled to pixels and y is turned over: x is 100 * 2 = 200, y is 1200 - 50 * 2 =
  // 1100.
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{200, 1100}));
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_EQ(input.mousePosition(), (Vector2{200, 1100}));

  Mouse(SDL_MOUSEMOTION, 110, 60);
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{220, 1080}));

  Mouse(SDL_MOUSEBUTTONUP, 110, 60);
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp());
  // An ended touch is reported for one frame; the next BeginFrame removes it.
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);

  // Moving without the button moves the mouse only.
  Mouse(SDL_MOUSEMOTION, 400, 300);
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), (Vector2{800, 600}));
}

TEST_F(SdlInputTest, TouchesGetTheirOwnIdsAndMouseCopiesOfThemAreIgnored) {
  Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
  Finger(SDL_FINGERDOWN, 78, 0.75f, 1.0f);
  // What SDL may make up from the touch and from the mouse.
  Mouse(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 2);
  // Fractions scale by the pixel size: 0.25 * 1600 = 400 and 1200 - 0.25 * 1200 = 900. A fraction
  // of 1.0 in y is the bottom edge, hence 0 for the second finger.
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{400, 900}));
  EXPECT_EQ(input.GetTouch(1).position, (Vector2{1200, 0}));
  int first = input.GetTouch(0).fingerId, second = input.GetTouch(1).fingerId;
  // Finger 0 belongs to the mouse, so a real touch must get another id. SDL's own ids, 77 and 78,
  // are not required to come through.
  EXPECT_NE(first, 0);
  EXPECT_NE(first, second);
  EXPECT_FALSE(input.GetMouseButton());

  Finger(SDL_FINGERUP, 77, 0.3f, 0.25f);
  Finger(SDL_FINGERMOTION, 999, 0.3f, 0.25f);  // a finger we never saw go down
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).fingerId, first);
  // Only finger 78 is still down: 77 was lifted, and the motion of the unknown 999 must not add a
  // finger.
  EXPECT_EQ(translator.liveFingers(), 1);
}

TEST_F(SdlInputTest, LosingFocusOrGoingToTheBackgroundCancelsEveryTouch) {
  // Both rounds use the same translator and input, so the second also shows that the first left no
  // finger behind.
  for (bool background : {false, true}) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    if (background) {
      SDL_Event e{};
      e.type = SDL_APP_WILLENTERBACKGROUND;
      translator.Handle(e, input);
    } else {
      Window(SDL_WINDOWEVENT_FOCUS_LOST);
    }
    input.BeginFrame();
    // Cancelled touches stay in the list for one frame, so that the game can see them end.
    ASSERT_EQ(input.touchCount(), 2);
    for (const Touch& t : input.touches()) EXPECT_EQ(t.phase, TouchPhase::Cancelled);
    EXPECT_FALSE(input.GetMouseButton());
    EXPECT_EQ(translator.liveFingers(), 0);
    // A release after the focus came back starts nothing new.
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
  }
}

TEST_F(SdlInputTest, TextInputFillsTheGamesTextEntryWhileItIsActive) {
  // Text arriving while no entry is active is dropped, not saved up for the next one.
  Typed("ignored");
  EXPECT_EQ(input.textEntry().text, "");

  input.textEntry().active = true;
  Typed("Баба");
  Typed("!");
  EXPECT_EQ(input.textEntry().text, "Баба!");
  // The first backspace removes "!", the second the last "а", which is two bytes in UTF-8 and must
  // go as a whole.
  Key(SDLK_BACKSPACE);
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(input.textEntry().text, "Баб");
  EXPECT_FALSE(input.textEntry().done);
  Key(SDLK_RETURN);
  EXPECT_TRUE(input.textEntry().done);
}

// One call removes the last code point with all its bytes: one for "b", two for "б", three for
// "€", four for "😀". An empty string stays empty.
TEST(EraseLastCodePointTest, DropsWholeCodePoints) {
  struct Case {
    std::string in, out;
  } cases[] = {{"", ""},
               {"a", ""},
               {"ab", "a"},
               {"aб", "a"},
               {"a€", "a"},
               {"a😀", "a"},
               // Stray continuation bytes go one by one, never with the text before.
               {"a\x80\x80\x80\x80", "a\x80\x80\x80"},
               {"\x80", ""}};
  for (auto& c : cases) {
    std::string s = c.in;
    EraseLastCodePoint(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(PicturebookOptionsTest, ReadsTheCommandLine) {
  std::string error;
  const char* args[] = {"picturebook", "--scene",  "Level3",   "--lang",       "bg",
                        "--content",   "/c",       "--prefs",  "/p/prefs.txt", "--window",
                        "1280x720",    "--fullscreen"};
  // The count must match the array: twelve entries, the program's name included.
  auto o = app::ParseOptions(12, args, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->scene, "Level3");
  EXPECT_EQ(o->langIdx, 1);
  EXPECT_EQ(o->contentDir, "/c");
  EXPECT_EQ(o->prefsFile, "/p/prefs.txt");
  EXPECT_EQ(o->width, 1280);
  EXPECT_EQ(o->height, 720);
  EXPECT_TRUE(o->fullscreen);

  const char* none[] = {"picturebook"};
  // The second parse starts from the defaults again; nothing of the first command line carries
  // over.
  o = app::ParseOptions(1, none, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->langIdx, -1) << "no --lang keeps the stored language";
  EXPECT_EQ(o->width, 1024);
  EXPECT_EQ(o->height, 768);
}

TEST(PicturebookOptionsTest, RejectsBadOptions) {
  // Covers an unknown language, options whose value is missing at the end, sizes without a height
  // or with trailing characters, and an unknown option. "10x10" is well formed but still refused.
  const std::vector<std::vector<const char*>> bad = {
      {"picturebook", "--lang", "fr"},       {"picturebook", "--lang"},
      {"picturebook", "--window", "1024"},   {"picturebook", "--window", "10x10"},
      {"picturebook", "--window", "800x6x"}, {"picturebook", "--frobnicate"},
      {"picturebook", "--prefs"}};
  for (auto& args : bad) {
    std::string error;
    EXPECT_FALSE(app::ParseOptions(int(args.size()), args.data(), error)) << args.back();
    // A refusal must also come with a message, and the string is new for each case so that an
    // earlier message cannot satisfy the check.
    EXPECT_FALSE(error.empty());
  }
}

TEST(PicturebookFirstSceneTest, ThePlayThroughsFirstRegisteredSceneElseDownloadElseTheFixture) {
  auto list = std::filesystem::temp_directory_path() / "pb-sdl-test-play-through.txt";
  {
    // The enclosing block closes the stream, so the whole list is on disk before ChooseFirstScene
    // reads it.
    std::ofstream out(list);
    // The list mixes a comment, a blank line, an indented entry and both kinds of line ending; the
    // reader must still find the bare name "SdlTestFirst".
    out << "# the story\n\n  SdlTestFirst first.txt\r\nSdlTestSecond second.txt\n";
  }
  // Scenes are registered one at a time from here on, so each check sees the choice move up one
  // step: the fixture, then Download, then the listed scene.
  EXPECT_EQ(app::ChooseFirstScene(list.string()), app::kFixtureScene);
  SceneRegistry::RegisterScene("Download", [](Engine&) {});
  EXPECT_EQ(app::ChooseFirstScene(list.string()), "Download");
  SceneRegistry::RegisterScene("SdlTestFirst", [](Engine&) {});
  EXPECT_EQ(app::ChooseFirstScene(list.string()), "SdlTestFirst");
  // A list that cannot be opened counts as naming no scene, even though SdlTestFirst is still
  // registered.
  EXPECT_EQ(app::ChooseFirstScene("/nonexistent/play-through.txt"), "Download");
  // The registry is reached through static calls and outlives this test, so what was registered
  // here has to be taken out for the tests that follow.
  SceneRegistry::UnregisterScene("SdlTestFirst");
  SceneRegistry::UnregisterScene("Download");
  std::filesystem::remove(list);
}

}  // namespace
}  // namespace pb
