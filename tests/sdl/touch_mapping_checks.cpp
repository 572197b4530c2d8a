// A finger on the window lands on the world point the window drew under it,
// with bars beside or above the view or none.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/backend/sdl/screen_view.h"
#include "engine/backend/sdl/sdl_input.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "framework/input/gloam_touch.h"

namespace pb {
namespace {

struct Screen {
  const char* name;
  int width, height;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

constexpr Screen kScreens[] = {{"FourByThree", 1440, 1080},
                               {"TwentyOneByNine", 2520, 1080},
                               {"WiderThanTheWidestView", 3200, 1080},
                               {"TallerThanFourByThree", 1080, 1920}};

class TouchMappingTest : public ::testing::TestWithParam<Screen> {
 protected:
  TouchMappingTest() {
    platform.screen().widthPixels = GetParam().width;
    platform.screen().heightPixels = GetParam().height;
    GameObject* o = engine.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().SetPosition({300, -40, -10});  // off the origin, as a panned scene's
    camera = o->AddComponent<Camera>();
    camera->minAspect = 4.0f / 3;
    camera->maxAspect = 21.0f / 9;
    translator.SetGeometry(size(), size());
  }

  Vector2 size() const { return {float(GetParam().width), float(GetParam().height)}; }

  // A finger event at a window pixel (origin top-left), as SDL reports it.
  void Finger(Uint32 type, Vector2 windowPixel) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = windowPixel.x / size().x;
    e.tfinger.y = windowPixel.y / size().y;
    translator.Handle(e, input);
    input.BeginFrame();
  }

  ScopedHeadlessPlatform platform;
  Engine engine;
  Camera* camera = nullptr;
  SdlInputTranslator translator;
  Input input;
};

TEST_P(TouchMappingTest, AFingerLandsOnThePointDrawnUnderItAndMovesWithIt) {
  const ScreenView view(camera, size().x, size().y);
  const Rect world = camera->worldRect();
  const Vector2 c = world.center();
  const Vector2 inset{world.width * 0.45f, world.height * 0.45f};
  const Vector2 points[] = {c, c - inset, c + inset, {c.x - inset.x, c.y + inset.y}};
  Vector2 previousWorld, previousVirtual;
  bool down = false;
  for (Vector2 p : points) {
    Finger(down ? SDL_FINGERMOTION : SDL_FINGERDOWN, view.ToPixels(p));
    ASSERT_EQ(input.touchCount(), 1);
    const Touch& touch = input.GetTouch(0);
    const Vector2 landed = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}).xy();
    EXPECT_NEAR(landed.x, p.x, 0.05f);
    EXPECT_NEAR(landed.y, p.y, 0.05f);
    // Pans and drags follow the virtual position: it travels as far as the
    // finger does over the drawn world.
    const Vector2 virtualAt = GloamTouch::FromTouch(engine, touch).virtualScreenPosition;
    if (down) {
      EXPECT_NEAR(virtualAt.x - previousVirtual.x, p.x - previousWorld.x, 0.05f);
      EXPECT_NEAR(virtualAt.y - previousVirtual.y, p.y - previousWorld.y, 0.05f);
    }
    previousWorld = p;
    previousVirtual = virtualAt;
    down = true;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchMappingTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pb
