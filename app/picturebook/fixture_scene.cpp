/*
 * Builds a small scene from code alone and offers it to the registry. RegisterFixtureScene hands
 * over Build, which creates the camera, boxes, effects, texts and canvas in the Engine it is
 * given. Three small components turn, move or fade their own object from Update, using the
 * engine's clock. The sortingOrder numbers layer the picture, from -10 for the meadow to 30 for
 * the canvas, so a new object has to be fitted in between.
 */
#include "app/picturebook/fixture_scene.h"

#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/render/camera.h"
#include "engine/render/hole_overlay.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pb::app {
namespace {

// Turns its object at a steady rate.
class FixtureSpin : public Component {
  PB_COMPONENT(FixtureSpin, Component)
 public:
  float degreesPerSecond = 45;

 protected:
  void Update() override {
    transform().Rotate({0, 0, degreesPerSecond * float(engine().time().deltaTime)});
  }
};

// Circles around where it started.
class FixtureOrbit : public Component {
  PB_COMPONENT(FixtureOrbit, Component)
 public:
  float radius = 250;
  float secondsPerTurn = 4;

 protected:
  // Build places the object before adding this component, so Start finds it where it belongs;
  // reading the centre just once keeps the circle from wandering.
  void Start() override { centre_ = transform().position(); }
  void Update() override {
    // The angle comes from the total time and not from a sum of steps, so errors do not add up. At
    // 4 s a turn, time 1 is a quarter turn: the comet circling (0, 100) is then at (0, 350).
    double a = engine().time().time / secondsPerTurn * 2 * M_PI;
    transform().SetPosition(centre_ +
                            Vector3{radius * float(std::cos(a)), radius * float(std::sin(a)), 0});
  }

 private:
  Vector3 centre_;
};

// The white full-screen panel of a scene start, fading out over half a second.
class FixtureFadeIn : public Component {
  PB_COMPONENT(FixtureFadeIn, Component)
 protected:
  // Takes 2 off the opacity per second: at 60 frames a second that is 1/30 a frame, so a panel
  // starting at 1 is clear after 30 frames.
  void Update() override {
    if (auto* image = GetComponent<Image>())
      image->SetOpacity(image->opacity() - float(engine().time().deltaTime) * 2);
  }
};

// Build starts "idle" by name, so the name has to stay the same in both places.
constexpr const char* kNarratorData = R"({
  "bounds": [-100, 0, 100, 260],
  "bones": [{"name": "root"}],
  "animations": {"idle": {"duration": 1.5}, "talk": {"duration": 0.8}}
})";

// The object's name is also the picture's, so "Cloud" asks for Fixture/Images/Cloud. The renderer
// is returned so that Build can go on setting it up, or reach the object through gameObject().
SpriteRenderer* Box(Engine& e, const char* name, Vector2 at, Vector2 size, int order) {
  GameObject* o = e.CreateObject(name);
  o->transform().SetPosition(at);
  auto* s = o->AddComponent<SpriteRenderer>();
  s->SetSprite(std::string("Fixture/Images/") + name);
  s->size = size;
  s->sortingOrder = order;
  return s;
}

void Build(Engine& e) {
  GameObject* camera = e.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>()->backgroundColor = {0.10f, 0.12f, 0.20f};

  Box(e, "Meadow", {0, 0}, {2048, 1536}, -10);
  // Created before the ladybird but sorted above it.
  Box(e, "Cloud", {-450, 330}, {300, 160}, 5);
  // The spotlight's holes repeat the positions of this box and of the house as plain numbers; move
  // either box and its hole has to move too.
  Box(e, "Ladybird", {-600, 300}, {360, 240}, 1);
  Box(e, "House", {450, -250}, {500, 400}, 0)->flipX = true;
  Box(e, "Berry", {700, 350}, {200, 200}, 0)->SetColor({1, 0.2f, 0.2f});
  Box(e, "Star", {-800, -450}, {160, 160}, 12)->gameObject()->AddComponent<FixtureSpin>();

  // The tail is a child of the comet, so it is carried round the circle; its order 13 puts it just
  // under the comet's 14.
  GameObject* comet = Box(e, "Comet", {0, 100}, {60, 60}, 14)->gameObject();
  comet->AddComponent<FixtureOrbit>();
  auto* trail = e.CreateObject("Tail", comet)->AddComponent<TrailRenderer>();
  trail->SetTime(0.8f);
  trail->startWidth = 24;
  trail->endWidth = 2;
  trail->startColor = {1, 0.9f, 0.4f, 1};
  trail->endColor = {1, 0.5f, 0.2f, 0};
  trail->sortingOrder = 13;

  GameObject* sparkles = e.CreateObject("Sparkles");
  sparkles->transform().SetPosition({0, 100});
  auto* particles = sparkles->AddComponent<ParticleSystem>();
  particles->startColor = {1, 1, 0.6f, 1};
  particles->startSpeed = 160;
  particles->startSize = 10;
  particles->emissionRate = 30;
  particles->renderer()->sortingOrder = 15;

  // Dims everything but the ladybird and the house.
  GameObject* spotlight = e.CreateObject("Spotlight");
  auto* overlay = spotlight->AddComponent<SpriteRenderer>();
  // Over the boxes of order 5 and less, but under the star, the comet and its tail, the sparkles,
  // the narrator and the title, which start at 12 and so are not dimmed.
  overlay->sortingOrder = 10;
  Material holes = HoleOverlay::Create({0, 0, 0, 0.5f});
  holes.SetVector(HoleOverlay::kCenter, Vector4(Vector3{-600, 300, 0}));
  holes.SetFloat(HoleOverlay::kRadius, 260);
  holes.SetVector(HoleOverlay::kScale, {1, 0.75f, 1, 1});
  holes.SetVector(HoleOverlay::kCenter2, Vector4(Vector3{450, -250, 0}));
  holes.SetFloat(HoleOverlay::kRadius2, 330);
  holes.SetVector(HoleOverlay::kScale2, {1, 0.8f, 1, 1});
  overlay->SetMaterial(holes);

  GameObject* narrator = e.CreateObject("Narrator");
  narrator->transform().SetPosition({-150, -450});
  narrator->AddComponent<MeshRenderer>()->sortingOrder = 12;
  auto* skeleton = narrator->AddComponent<SkeletonAnimation>();
  skeleton->SetSkeletonData(ParseSkeletonData(kNarratorData, "fixture narrator"));
  // Data given in code makes the state at once, so the animation is set on it.
  skeleton->state()->SetAnimation(0, "idle", true);

  GameObject* title = e.CreateObject("Title");
  title->transform().SetPosition({0, 620});
  title->AddComponent<MeshRenderer>()->sortingOrder = 20;
  auto* text = title->AddComponent<TextMesh>();
  text->SetText("Имало едно време…\nOnce upon a time…");
  text->fontSize = 72;
  text->color = {1, 0.95f, 0.8f, 1};

  GameObject* ui = e.CreateObject("UI");
  auto* canvas = ui->AddComponent<Canvas>();
  canvas->sortingOrder = 30;
  ui->AddComponent<RectTransform>()->SetSize({2048, 1536});

  GameObject* button = e.CreateObject("PlayButton", ui);
  button->transform().SetLocalPosition({800, -600, 0});
  auto* image = button->AddComponent<Image>();
  image->SetSprite("Fixture/Images/play_button");
  image->rectTransform()->SetSize({240, 120});
  button->AddComponent<Button>();
  GameObject* label = e.CreateObject("PlayLabel", button);
  auto* caption = label->AddComponent<Text>();
  caption->text = "Играй";
  caption->fontSize = 48;
  caption->alignment = TextAnchor::MiddleCenter;
  caption->SetColor({0.1f, 0.1f, 0.1f, 1});
  // The caption is as large as the button, so it is kept out of raycasts and leaves the pointer to
  // the button's image.
  caption->raycastTarget = false;
  caption->rectTransform()->SetSize({240, 120});

  GameObject* fade = e.CreateObject("FadePanel", ui);
  auto* panel = fade->AddComponent<Image>();
  panel->rectTransform()->SetSize({2048, 1536});
  // The panel covers the button's place and is not removed after the fade, so it must not catch
  // touches meant for the button.
  panel->raycastTarget = false;
  fade->AddComponent<FixtureFadeIn>();
}

}  // namespace

void RegisterFixtureScene() {
  // RunPicturebook registers the scene up front and ChooseFirstScene may ask again, so a second
  // call has to find it and stop.
  if (!SceneRegistry::FindScene(kFixtureScene))
    SceneRegistry::RegisterScene(std::string(kFixtureScene), Build);
}

}  // namespace pb::app
