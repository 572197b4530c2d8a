/*
 * Lays out a night sky of thirteen things, a pair of glasses with places for lenses, and a bag
 * with four things to go with it. Small builders turn specs into objects with picture, collider
 * and script; the main function then joins the groups and gives the manager one holder each for
 * the sky, the lenses and the bag's things. Six objects are marked as having a lens, five in the
 * sky and the Microscope from the bag, which matches the six places on the glasses.
 */
#include "content/scenes/level10/level10_scene.h"

#include <string>
#include <vector>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "narration/text/text_bubble_handler.h"
#include "engine/ui/rect_transform.h"
#include "levels/level10/level10_bag.h"
#include "levels/level10/level10_bag_object.h"
#include "levels/level10/level10_butterfly.h"
#include "levels/level10/level10_glasses.h"
#include "levels/level10/level10_manager.h"
#include "levels/level10/level10_press_handlers.h"
#include "levels/level10/level10_sky_object.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

using A = AudioClipID;

constexpr int kSkyOrder = 40;
constexpr int kGlassesOrder = 75;
// The bag's parts are offsets from this: dimmer 70, body 80, contents 90, front 100, handle 101
// and cue 105. Contents therefore show between the bag's body and its front.
constexpr int kBagOrder = 80;
// Above the glasses at 75 and the bag's contents at 90, but behind the bag's front at 100.
constexpr int kLensOrder = 95;

// An aggregate, so rows may stop early: without the last two fields a row means a lens and no
// sounds. The cat wants sounds too, so it has to write A::NONE to reach the last field.
struct SkyObjectSpec {
  const char* name;
  const char* skeleton;
  Vector2 at;
  Vector2 box;
  A wrongLine = A::NONE;  // NONE: the object holds a lens
  std::vector<A> sfx{};
};

Level10SkyObject* SkyObject(Engine& e, GameObject* holder, GameObject* ui, const SkyObjectSpec& s) {
  GameObject* o = e.CreateObject(s.name, holder);
  o->transform().SetPosition(s.at);
  AddSkeleton(o, s.skeleton, "idle", kSkyOrder);
  o->AddComponent<BoxCollider2D>()->size = s.box;
  // Lifts the bubble 80 above the top of the box: for the cat, 200 / 2 + 80 = 180.
  Bubble(e, o, ui, {0, s.box.y / 2 + 80, 0});
  auto* so = o->AddComponent<Level10SkyObject>();
  // The table has no separate flag for this. The cat has NONE and holds a lens; the clock names a
  // line and does not. A wrong object entered without its line would silently become one more lens
  // holder than the glasses have places for.
  so->containsLens = s.wrongLine == A::NONE;
  so->wrongLineClipID = s.wrongLine;
  so->sfxClipIDs = s.sfx;
  if (so->containsLens) {
    so->lensLocalPosition = {0, 20, 0};
    so->lensEulerAngles = {0, 0, 15};
    so->lensScaleFactor = {0.8f, 0.8f, 1};
  }
  // A wide screen moves the sky's things outwards: each cue goes with its thing.
  so->visualCue = CueOn(e, (std::string(s.name) + "VisualCue").c_str(), o, kSkyOrder + 5);
  return so;
}

// Puts a press script on a sky object and links it there. The return value keeps the concrete
// type, which lets the star interview set its own fields afterwards; the other callers drop it.
template <class Handler>
Handler* WithAction(Level10SkyObject* so) {
  auto* handler = so->gameObject()->AddComponent<Handler>();
  so->pressHandler = handler;
  return handler;
}

void Sky(Engine& e, GameObject* holder, GameObject* ui) {
  // The five with a lens, four of them with an action once found.
  WithAction<Level10CatPressHandler>(
      SkyObject(e, holder, ui, {"Cat", "Level10/Animations/cat", {-780, 180}, {220, 200}, A::NONE,
                                {A::LEVEL10_SFX_CAT_1, A::LEVEL10_SFX_CAT_2}}));
  WithAction<Level10BinocularusPressHandler>(SkyObject(
      e, holder, ui, {"Binocularus", "Level10/Animations/binocularus", {-430, -180}, {220, 220}}));
  WithAction<Level10OldManPressHandler>(
      SkyObject(e, holder, ui, {"OldMan", "Level10/Animations/old_man", {560, -330}, {220, 280}}));
  Level10SkyObject* interview = SkyObject(
      e, holder, ui, {"StarInterview", "Level10/Animations/star_interview", {780, 230}, {300, 240}});
  auto* star = WithAction<Level10StarInterviewPressHandler>(interview);
  GameObject* reporter = e.CreateObject("Reporter", interview->gameObject());
  reporter->transform().SetLocalPosition({-120, 0, 0});
  // SkyObject gave the interview object its bubble, so the star's is looked up. The reporter needs
  // a second one, which hangs on a child object so that it has its own anchor.
  star->starTextBubbleHandler = interview->GetComponent<TextBubbleHandler>();
  star->reporterTextBubbleHandler = Bubble(e, reporter, ui, {-120, 200, 0});
  // The fifth lens holder goes without WithAction, so nothing here sets its pressHandler.
  SkyObject(e, holder, ui, {"Moon", "Level10/Animations/sky_object", {180, 180}, {200, 200}});

  // The eight without, each with the butterfly's word on it.
  const SkyObjectSpec wrong[] = {
      {"Auntie", "Level10/Animations/sky_object", {-820, -380}, {200, 240},
       A::LEVEL10_DIALOG_BUTTERFLY_WRONG_AUNTIE, {A::LEVEL10_SFX_AUNTIE_1, A::LEVEL10_SFX_AUNTIE_2}},
      {"Clock", "Level10/Animations/sky_object", {-200, 260}, {180, 180},
       A::LEVEL10_DIALOG_BUTTERFLY_WRONG_CLOCK},
      {"Grinder", "Level10/Animations/sky_object", {260, -80}, {160, 200},
       A::LEVEL10_DIALOG_BUTTERFLY_WRONG_GRINDER},
      {"Helmet", "Level10/Animations/sky_object", {-520, 420}, {180, 160},
       A::LEVEL10_DIALOG_BUTTERFLY_WRONG_HELMET},
      {"Jar", "Level10/Animations/sky_object", {-20, -420}, {160, 200},
       A::LEVEL10_DIALOG_BUTTERFLY_WRONG_JAR, {A::LEVEL10_SFX_JAR}},
      {"Salt", "Level10/Animations/sky_object", {460, 380}, {140, 180},
       A::LEVEL10_DIALOG_BUTTERFLY_WRONG_SALT},
      {"Wine", "Level10/Animations/sky_object", {860, -300}, {140, 260},
       A::LEVEL10_DIALOG_BUTTERFLY_WRONG_WINE, {A::LEVEL10_SFX_WINE}},
      {"Vase", "Level10/Animations/sky_object", {-120, -120}, {160, 220},
       A::LEVEL10_DIALOG_BUTTERFLY_WRONG_VASE},
  };
  for (const auto& spec : wrong) SkyObject(e, holder, ui, spec);
}

// The name is also the picture's file name, so Toaster loads Level10/Images/Toaster. The sprite
// starts at the origin, and the two positions are merely stored for Level10BagObject.
GameObject* BagObject(Engine& e, GameObject* holder, const char* name, Vector3 finalPosition,
                      Vector3 middle, bool hasLens) {
  GameObject* o = PlaceSprite(e, name, (std::string("Level10/Images/") + name).c_str(), {0, 0},
                              {200, 200}, kBagOrder + 10, holder)
                      ->gameObject();
  o->AddComponent<BoxCollider2D>()->size = {200, 200};
  auto* bo = o->AddComponent<Level10BagObject>();
  bo->finalPosition = finalPosition;
  bo->middlePosition = middle;
  bo->hasLens = hasLens;
  return o;
}

// Returns the board and writes its text through the last argument, which is dereferenced without a
// check and so must not be null.
GameObject* Board(Engine& e, GameObject* ui, const char* name, const char* picturePath,
                  Text** text) {
  GameObject* board = ExplanationBoard(e, name, ui);
  *text = BoardText(e, (std::string(name) + "Text").c_str(), board, {250, 0, 0}, {800, 700});
  GameObject* picture = e.CreateObject(std::string(name) + "Picture", board);
  picture->transform().SetLocalPosition({-380, -120, 0});
  auto* image = picture->AddComponent<Image>();
  image->SetSprite(picturePath);
  image->rectTransform()->SetSize({300, 300});
  image->raycastTarget = false;
  return board;
}

}  // namespace

void BuildLevel10Scene(Engine& e) {
  StoryScene s = BeginStoryScene(e, {.background = {0.04f, 0.05f, 0.18f, 1},
                                     .music = "Level10/Audio/Music/lv10_music"});
  PlaceSprite(e, "NightSky", "Level10/Images/night_sky", {0, 0}, kWidestViewSize, -30);

  GameObject* skyHolder = e.CreateObject("SkyObjectsHolder");
  Sky(e, skyHolder, s.ui);

  // ---- the glasses, their lenses and the butterfly, above the sky ----
  GameObject* glasses = e.CreateObject("Glasses");
  glasses->transform().SetPosition({0, 660});
  AddSkeleton(glasses, "Level10/Animations/glasses", "idle_0_lenses", kGlassesOrder);
  auto* glassesScript = glasses->AddComponent<Level10Glasses>();
  // Places 100 apart, centred on the glasses: x runs from -250 to 250.
  glassesScript->lensesLocalPositions = {{{-250, 0, 0},
                                          {-150, 0, 0},
                                          {-50, 0, 0},
                                          {50, 0, 0},
                                          {150, 0, 0},
                                          {250, 0, 0}}};
  GameObject* lenses = e.CreateObject("LensesHolder");
  for (int i = 0; i < 8; ++i)
    PlaceSprite(e, "Lens" + std::to_string(i + 1), "Level10/Images/lens", {0, 0}, {90, 90},
                kLensOrder, lenses);

  GameObject* butterfly = e.CreateObject("Butterfly");
  butterfly->transform().SetPosition({-400, 660});
  AddSkeleton(butterfly, "Level10/Animations/butterfly", "idle", kGlassesOrder);
  Bubble(e, butterfly, s.ui, {260, -60, 0});
  butterfly->AddComponent<Level10Butterfly>();

  // ---- the dimmer, the bag and what it holds ----
  SpriteRenderer* dimmer =
      PlaceSprite(e, "Dimmer", "Level10/Images/dimmer", {0, 0}, {4096, 1536}, kBagOrder - 10);
  // Order 70 lets this black sheet lie over the sky at 40 and its cues at 45 while the glasses,
  // lenses and bag stay in front.
  dimmer->SetColor({0, 0, 0, 1});

  GameObject* bag = e.CreateObject("Bag");
  // Switches off the bag but not its contents or its cue: those are separate objects without the
  // bag as parent.
  bag->SetActive(false);
  bag->transform().SetPosition({-420, -560});
  bag->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
  AddSkeleton(bag, "Level10/Animations/bag", "idle", kBagOrder);
  bag->AddComponent<BoxCollider2D>()->size = {420, 420};
  GameObject* bagFront =
      PlaceSprite(e, "BagFront", "Level10/Images/bag_front", {0, 90}, {300, 180}, kBagOrder + 20, bag)
          ->gameObject();
  GameObject* bagHandle = PlaceSprite(e, "BagHandleFront", "Level10/Images/bag_handle_front",
                                      {0, 280}, {260, 90}, kBagOrder + 21, bag)
                              ->gameObject();
  auto* bagScript = bag->AddComponent<Level10Bag>();
  bagScript->bagFront = bagFront;
  bagScript->bagHandleFront = bagHandle;
  // Placed by number, 60 above the bag's origin, so moving the bag means moving this too.
  ParticleSystem* bagCue = Sparkles(e, "BagVisualCue", {-420, -500}, kBagOrder + 25);

  GameObject* bagObjects = e.CreateObject("BagObjectsHolder");
  // Each middle point is higher and nearer the centre than the final one: the toaster has (-60,
  // 420) against (-700, 120).
  BagObject(e, bagObjects, "Toaster", {-700, 120, 0}, {-60, 420, 0}, false);
  BagObject(e, bagObjects, "Teapot", {-320, 330, 0}, {0, 460, 0}, false);
  BagObject(e, bagObjects, "Book", {120, 300, 0}, {40, 460, 0}, false);
  BagObject(e, bagObjects, "Microscope", {560, 60, 0}, {80, 420, 0}, true);

  GameObject* narrator = AddNarrator(e, s.ui, {-820, 600}, 0.6f, {-1000, 0, 0})->gameObject();

  GameObject* managerObject = e.CreateObject("Level10Manager");
  AddArrows(s, managerObject);
  GameObject *glassesBoard = nullptr, *bagBoard = nullptr;
  Text *glassesText = nullptr, *bagText = nullptr;
  // The board pointers are null until this callback has run. They are captured by reference and
  // read below, so AddPanels has to call it before returning.
  AddPanels(s, "Panel", [&](GameObject* ui) {
    glassesBoard = Board(e, ui, "PanelWithGlasses", "Level10/Images/panel_glasses", &glassesText);
    bagBoard = Board(e, ui, "PanelWithBag", "Level10/Images/panel_bag", &bagText);
  });

  auto* m = managerObject->AddComponent<Level10Manager>();
  HandFrameTo(s, *m);
  auto clips = Level10ClipList();
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator;
  m->panelWithGlasses = glassesBoard;
  m->panelWithGlassesText = glassesText;
  m->panelWithBag = bagBoard;
  m->panelWithBagText = bagText;
  m->skyObjectsHolder = skyHolder;
  m->butterfly = butterfly;
  m->glasses = glasses;
  m->lensesHolder = lenses;
  m->bag = bag;
  m->bagVisualCue = bagCue;
  m->bagObjectsHolder = bagObjects;
  m->dimmer = dimmer->gameObject();
}

void RegisterLevel10Scene() { SceneRegistry::RegisterScene("Level10", BuildLevel10Scene); }

}  // namespace pb
