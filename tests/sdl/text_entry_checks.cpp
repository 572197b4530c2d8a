// Typing into a field in the window: SDL's text input, keys and clipboard
// reach the focused field through the backend. SDL's dummy video driver
// stands in for a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/main_camera.h"

namespace pb {
namespace {

class SdlTextEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hint has to be set before the backend starts, because SDL reads it when it picks its
    // video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SdlBackendOptions options;
    options.window.width = 1024;
    options.window.height = 768;
    options.memoryPreferences = true;
    options.sound = false;
    options.contentRoot = std::filesystem::temp_directory_path() / "pb-sdl-test-no-content";
    ASSERT_TRUE(backend.Start(engine, options)) << backend.error();

    camera = test::AddMainCamera(engine);
    auto* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>()->SetSizeDelta({2048, 1536});
    canvas->AddComponent<Canvas>();
    field = MakeImage("Field", canvas, {0, 200})->gameObject()->AddComponent<InputField>();
    auto* shown = engine.CreateObject("Typed", field->gameObject())->AddComponent<Text>();
    // The text lies on top of the field's image; as a raycast target it could take the clicks
    // meant for the field.
    shown->raycastTarget = false;
    field->textComponent = shown;
    field->SetCharacterLimit(10);
    // Records the text of every finished edit, so that tests can check both what was reported and
    // how often.
    field->onEndEdit.push_back([this](const std::string& t) { ended.push_back(t); });
    MakeImage("Elsewhere", canvas, {0, -400});
    Steps(1);
  }
  void TearDown() override {
    backend.Shutdown();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
  }

  Image* MakeImage(const char* name, GameObject* parent, Vector2 at) {
    auto* image = engine.CreateObject(name, parent)->AddComponent<Image>();
    image->rectTransform()->SetSizeDelta({400, 100});
    image->rectTransform()->SetAnchoredPosition(at);
    return image;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(Engine::kFixedStep);
  }
  // Puts the event in SDL's real queue and runs one step for the backend to pick it up. Each event
  // thus gets a step of its own, and a click's press and release never share one. SDL_PushEvent
  // returns 1 only when the event was queued; 0 means it was filtered out.
  void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    Steps(1);
  }
  // A click at a world point, in the window's coordinates.
  void Click(Vector2 world) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(backend.window().window(), &ww, &wh);
    // The camera answers in pixels from the lower left, while SDL's mouse events are in window
    // points from the upper left. So y is turned over and both are scaled by window size over
    // pixel size: with both heights 768, pixel row 700 becomes 68.
    const Vector3 px = camera->WorldToScreenPoint(world);
    SDL_Event e{};
    e.button.x = int(px.x * ww / backend.pixelWidth());
    e.button.y = int((backend.pixelHeight() - px.y) * wh / backend.pixelHeight());
    e.button.button = SDL_BUTTON_LEFT;
    e.type = SDL_MOUSEBUTTONDOWN;
    Push(e);
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
  }
  void Type(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    Push(e);
  }
  void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push(e);
  }

  // Declared before the backend, so the engine it was started with is destroyed after it.
  Engine engine;
  SdlBackend backend;
  Camera* camera = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> ended;
};

TEST_F(SdlTextEntry, TypesLatinAndCyrillicErasesEndsAndPastes) {
  Click({0, 200});
  ASSERT_TRUE(field->isFocused());
  Steps(1);
  EXPECT_TRUE(SDL_IsTextInputActive());

  Type("Hello");
  Type("Баба");
  Type("ба");  // past the limit of 10
  // The limit counts letters, not bytes: "Hello" and "Баба" make nine, so only the first letter of
  // "ба" still fits.
  EXPECT_EQ(field->text(), "HelloБабаб");
  Key(SDLK_BACKSPACE);
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(field->text(), "HelloБаб");
  Key(SDLK_RETURN);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"HelloБаб"});
  Steps(1);
  // SDL's text input follows the focus: on while the field is being edited, off again a step after
  // Return ended it.
  EXPECT_FALSE(SDL_IsTextInputActive());

  // A paste goes the way of typing: one valid line, cut to the limit.
  field->SetText("");
  ASSERT_EQ(SDL_SetClipboardText("a\nb\x01\xff" "микроскоп"), 0) << SDL_GetError();
  Click({0, 200});
  // Only the key event is sent, with no text event, so whatever appears in the field must come
  // from the clipboard.
  Key(SDLK_v, KMOD_LCTRL);
  // The line break and the control character are dropped, and the invalid byte \xff becomes
  // U+FFFD, written here as its three UTF-8 bytes. That makes three characters with "ab", leaving
  // room for seven of the nine letters of "микроскоп".
  EXPECT_EQ(field->text(), "ab\xEF\xBF\xBD" "микроск");
  Click({0, -400});  // a click elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  // One report from Return and one from the click elsewhere; SetText in between must not count as
  // an edit.
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended.back(), "ab\xEF\xBF\xBD" "микроск");
}

}  // namespace
}  // namespace pb
