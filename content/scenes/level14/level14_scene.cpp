/*
 * Builds the colouring level: a frame with three pictures made of separate parts, a sliding shelf
 * of paint buckets, a brush, a cookie button, the narrator and two panels. Picture and Shelf turn
 * small tables into objects, so a new part or colour is a new table row. Touch and drawing both
 * depend on the order in which parts are created. Level14Manager is added at the end and receives
 * the frame, the brush, the button, the panels and the list of pictures.
 */
#include "content/scenes/level14/level14_scene.h"

#include <string>
#include <vector>

#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/level14/level14_brush.h"
#include "levels/level14/level14_colored_object_part.h"
#include "levels/level14/level14_colour_bucket.h"
#include "levels/level14/level14_cookie_button.h"
#include "levels/level14/level14_manager.h"
#include "levels/level14/level14_panel_with_cookie.h"
#include "levels/level14/level14_shelf.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

// The parts count up from here, so a picture must have fewer than 18 to stay below the shelf board
// at 28.
constexpr int kPictureOrder = 10;
constexpr int kPropOrder = 30;

struct PartSpec {
  const char* name;
  Vector2 at;  // in the picture
  Vector2 size;
};

// A picture of white parts; where parts overlap, the one on top comes last,
// since the newest of equal priorities is asked first.
GameObject* Picture(Engine& e, GameObject* frame, const char* name,
                    const std::vector<PartSpec>& parts) {
  GameObject* picture = e.CreateObject(name, frame);
  int order = kPictureOrder;
  for (const PartSpec& p : parts) {
    // The file name joins picture and part: "House" and "Roof" give "Level14/Images/House_Roof".
    // Renaming a part therefore means renaming its image.
    std::string sprite = std::string("Level14/Images/") + name + "_" + p.name;
    GameObject* o = e.CreateObject(p.name, picture);
    o->transform().SetLocalPosition({p.at.x, p.at.y, 0});
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->size = p.size;
    // Each part goes one above the last: the wall gets 10, the roof 11, and so on to the sun at
    // 14. The same row order decides who is asked first for a tap, so what is seen on top is also
    // what gets the colour.
    renderer->sortingOrder = order++;
    // The box is as large as the drawn part, transparent corners included.
    o->AddComponent<BoxCollider2D>()->size = p.size;
    o->AddComponent<Level14ColoredObjectPart>();
  }
  return picture;
}

struct BucketSpec {
  const char* name;
  Color color;
};

// The shelf slides out from the left edge; only its handle takes the taps
// that slide it, so the buckets on it keep theirs.
Level14Shelf* Shelf(Engine& e, const std::vector<BucketSpec>& buckets) {
  // The shelf's origin is the seam between board and handle: the board runs 460 to the left of it,
  // the handle 70 to the right.
  const Vector2 at{-950, -100};
  GameObject* shelf = e.CreateObject("Shelf");
  shelf->transform().SetPosition(at);
  PlaceSprite(e, "ShelfBoard", "Level14/Images/shelf", at + Vector2{-230, 0}, {460, 1000},
              kPropOrder - 2, shelf);
  PlaceSprite(e, "ShelfHandle", "Level14/Images/shelf_handle", at + Vector2{35, 0}, {70, 300},
              kPropOrder - 1, shelf);
  auto* handle = shelf->AddComponent<BoxCollider2D>();
  handle->size = {70, 300};
  // The same 35 places the handle's picture and the cue; all three have to move together.
  handle->offset = {35, 0};
  // Buckets go down in steps of 180: 360, 180, 0, -180 and -360. A sixth would sit at -540, beyond
  // the board's lower end at -500.
  float y = 360;
  for (const BucketSpec& b : buckets) {
    SpriteRenderer* sprite = PlaceSprite(e, b.name, "Level14/Images/bucket", at + Vector2{-230, y},
                                         {150, 150}, kPropOrder, shelf);
    sprite->SetColor(b.color);
    sprite->gameObject()->AddComponent<BoxCollider2D>()->size = {150, 150};
    // The same value tints the picture and is given as paint, so a bucket shows the colour it
    // holds.
    sprite->gameObject()->AddComponent<Level14ColourBucket>()->color = b.color;
    y -= 180;
  }
  auto* cue = e.CreateObject("ShelfVisualCue", shelf)->AddComponent<ParticleSystem>();
  cue->transform().SetLocalPosition({35, 0, 0});
  cue->startColor = {1, 1, 0.6f, 1};
  cue->startSpeed = 90;
  cue->startSize = 12;
  cue->emissionRate = 20;
  // Above the buckets at 30 and the handle at 29, so the sparkle is not hidden by the shelf.
  cue->renderer()->sortingOrder = kPropOrder + 5;
  auto* script = shelf->AddComponent<Level14Shelf>();
  script->visualCue = cue;
  return script;
}

}  // namespace

void BuildLevel14Scene(Engine& e) {
  StoryScene s = BeginStoryScene(e, {.background = {0.95f, 0.92f, 0.85f, 1},
                                     .music = "Level14/Audio/Music/lv14_music"});

  // ---- the frame and its pictures ----
  PlaceSprite(e, "Background", "Level14/Images/background", {0, 0}, {2048, 1536}, -30);
  // Made before the pictures, which become its children and so move with it.
  GameObject* frame = PlaceSprite(e, "Frame", "Level14/Images/frame", {200, 60}, {1240, 1040}, 0)
                          ->gameObject();
  // The pictures share the frame and the orders 10 to 14, and none is switched off here. Their
  // sequence is the one the manager receives in objectsForColoring.
  std::vector<Ref<GameObject>> pictures = {
      Picture(e, frame, "House",
              {{"Wall", {0, -150}, {560, 400}},
               {"Roof", {0, 170}, {680, 240}},
               {"Door", {-120, -240}, {140, 220}},
               {"Window", {140, -110}, {160, 140}},
               {"Sun", {400, 340}, {160, 160}}}),
      Picture(e, frame, "Tree",
              {{"Grass", {0, -380}, {1100, 140}},
               {"Trunk", {0, -180}, {140, 320}},
               {"Crown", {0, 150}, {620, 460}},
               {"AppleLeft", {-150, 120}, {90, 90}},
               {"AppleRight", {160, 220}, {90, 90}}}),
      Picture(e, frame, "Santa",
              {{"Coat", {0, -170}, {460, 420}},
               {"Belt", {0, -190}, {470, 70}},
               {"Face", {0, 160}, {220, 220}},
               {"Hat", {0, 330}, {280, 160}},
               {"Boots", {0, -420}, {420, 90}}}),
  };

  // ---- the props ----
  Shelf(e, {{"BucketRed", {0.9f, 0.15f, 0.15f, 1}},
            {"BucketYellow", {1, 0.85f, 0.1f, 1}},
            {"BucketGreen", {0.2f, 0.7f, 0.25f, 1}},
            {"BucketBlue", {0.2f, 0.4f, 0.9f, 1}},
            {"BucketBrown", {0.55f, 0.35f, 0.2f, 1}}});
  GameObject* brush =
      PlaceSprite(e, "Brush", "Level14/Images/brush", {900, 300}, {90, 420}, kPropOrder)
          ->gameObject();
  // A child of the brush, drawn one step above it, so it follows the brush. It is kept as a
  // separate renderer because the brush script takes it as headFilling.
  SpriteRenderer* head = PlaceSprite(e, "BrushHead", "Level14/Images/brush_head", {900, 530},
                                     {110, 110}, kPropOrder + 1, brush);
  brush->AddComponent<Level14Brush>()->headFilling = head;
  GameObject* cookie = e.CreateObject("CookieButton");
  cookie->transform().SetPosition({880, -300});
  AddSkeleton(cookie, "Level14/Animations/cookie_button", "idle", kPropOrder);
  cookie->AddComponent<BoxCollider2D>()->size = {220, 220};
  auto* cookieButton = cookie->AddComponent<Level14CookieButton>();

  GameObject* narrator = AddNarrator(e, s.ui, {-780, 560}, 0.6f, {-1000, 0, 0})->gameObject();

  // ---- arrows and panels ----
  GameObject* managerObject = e.CreateObject("Level14Manager");
  AddArrows(s, managerObject);
  // Set inside the callback through reference captures; the manager's fields are filled from them
  // after AddPanels returns.
  GameObject *panelWithCookie = nullptr, *panelOther = nullptr;
  Text *panelWithCookieText = nullptr, *panelOtherText = nullptr;
  AddPanels(s, "Panel", [&](GameObject* ui) {
    panelWithCookie = ExplanationBoard(e, "PanelWithCookie", ui);
    panelWithCookieText =
        BoardText(e, "PanelWithCookieText", panelWithCookie, {200, 80, 0}, {900, 560});
    GameObject* panelCookie = e.CreateObject("PanelCookie", panelWithCookie);
    // The text above is 560 high around 80 and ends at -200; the cookie, 200 high around -320,
    // begins at -220, which leaves 20 between them.
    panelCookie->transform().SetLocalPosition({200, -320, 0});
    auto* cookieImage = panelCookie->AddComponent<Image>();
    cookieImage->SetSprite("Level14/Images/cookie_done");
    cookieImage->rectTransform()->SetSize({200, 200});
    // The cookie picture lets taps through to what lies behind it.
    cookieImage->raycastTarget = false;
    // The script sits on the panel and is given the cookie, so the cookie can be handled apart
    // from the text.
    panelWithCookie->AddComponent<Level14PanelWithCookie>()->cookie = panelCookie;
    panelOther = ExplanationBoard(e, "PanelOther", ui);
    panelOtherText = BoardText(e, "PanelOtherText", panelOther, {0, 0, 0}, {1100, 600});
  });

  // ---- the manager ----
  auto* m = managerObject->AddComponent<Level14Manager>();
  HandFrameTo(s, *m);
  auto clips = Level14ClipList();
  m->clipList.assign(clips.begin(), clips.end());
  m->ladybird = narrator;
  m->panelWithCookie = panelWithCookie;
  m->panelWithCookieText = panelWithCookieText;
  m->panelOther = panelOther;
  m->panelOtherText = panelOtherText;
  m->frame = frame;
  // Finds the component added above, so this line depends on the brush having been given its
  // script.
  m->brush = brush->GetComponent<Level14Brush>();
  m->cookieButton = cookieButton;
  // Moves the list out; pictures must not be read after this.
  m->objectsForColoring = std::move(pictures);
}

void RegisterLevel14Scene() { SceneRegistry::RegisterScene("Level14", BuildLevel14Scene); }

}  // namespace pb
