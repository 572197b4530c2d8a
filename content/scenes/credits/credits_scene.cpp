/*
 * Builds the credits screen: a garden with link buttons, a narrator, a bird and a window in which
 * the names scroll. World sprites and their colliders are made first, then the pieces on the
 * canvas, and the manager last, because it is handed pointers to the earlier objects. The website
 * button, the bird and the wall of text carry their own behaviour and are not passed to the
 * manager, while the other buttons are plain sprites with colliders whose objects it receives.
 */
#include "content/scenes/credits/credits_scene.h"

#include "content/data/credits_tables.h"
#include "content/data/scene_clip_lists.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/touch_dispatcher.h"
#include "frontend/credits/credits_bird.h"
#include "frontend/credits/credits_button_website.h"
#include "frontend/credits/credits_manager.h"
#include "frontend/credits/credits_wall_of_text.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"

namespace pb {
namespace {

// Gives the button a collider of the same 170 by 170 as its picture but no behaviour, so the
// caller has to attach a component or hand the object to the manager.
GameObject* SceneButton(Engine& e, const char* name, const char* sprite, Vector2 at) {
  GameObject* o = PlaceSprite(e, name, sprite, at, {170, 170}, 30)->gameObject();
  o->AddComponent<BoxCollider2D>()->size = {170, 170};
  return o;
}

}  // namespace

void BuildCreditsScene(Engine& e) {
  // ---- services ----
  e.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
  e.CreateObject("AudioManager")->AddComponent<AudioManager>();
  GameObject* camera = AddMainCamera(e, {0.1f, 0.12f, 0.3f});
  GameObject* ui = CameraCanvas(e, camera, 190);

  // ---- the night garden ----
  GameObject* room = e.CreateObject("Garden");
  GameObject* background =
      PlaceSprite(e, "background", "Credits/Images/background", {0, 0}, {2048, 1536}, -10, room)
          ->gameObject();

  // ---- the buttons: home top left, the links along the bottom ----
  GameObject* home = SceneButton(e, "HomeButton", "Credits/Images/home_button", {-880, 640});
  GameObject* rate = SceneButton(e, "RateButton", "Credits/Images/button_rate", {-640, -640});
  GameObject* moreApps =
      SceneButton(e, "MoreAppsButton", "Credits/Images/button_more_apps", {-400, -640});
  GameObject* social =
      SceneButton(e, "SocialPageButton", "Credits/Images/button_social", {-160, -640});
  GameObject* twitter =
      SceneButton(e, "TwitterButton", "Credits/Images/button_twitter", {80, -640});
  // The returned object is not kept, since CreditsButtonWebsite sits on the button itself and the
  // manager has no field set for it.
  SceneButton(e, "WebsiteButton", "Credits/Images/button_website", {320, -640})
      ->AddComponent<CreditsButtonWebsite>();

  // ---- the narrator and the bird ----
  Level3LadybirdScript* narrator = AddNarrator(e, ui, {-700, 250}, 0.6f, {-600, 0, 0});
  // Has to agree with the 0.6 passed to AddNarrator just above.
  narrator->originalScale = 0.6f;
  GameObject* bird = e.CreateObject("Bird");
  bird->transform().SetPosition({-380, -260});
  AddSkeleton(bird, "Credits/Animations/bird", "idle", 35);
  bird->AddComponent<BoxCollider2D>()->size = {220, 180};
  bird->AddComponent<CreditsBird>();

  // ---- the credits: a column scrolling inside its window ----
  GameObject* window = e.CreateObject("CreditsWindow", ui);
  window->transform().SetLocalPosition({480, 60, 0});
  window->AddComponent<RectTransform>()->SetSize({760, 1080});
  // The collider has the window's own size, so the area that can be touched matches the area in
  // which the column is visible.
  window->AddComponent<BoxCollider2D>()->size = {760, 1080};
  // The mask belongs on the window and not on the holder: the window stays still and clips, while
  // the holder inside it moves.
  window->AddComponent<RectMask>();
  GameObject* holderObject = e.CreateObject("CreditsHolder", window);
  auto* holder = holderObject->AddComponent<RectTransform>();
  // Both anchors are the same point, the middle of the window's top edge, so the column is
  // measured from the top and keeps its own size instead of stretching with the window.
  holder->SetAnchors({0.5f, 1}, {0.5f, 1});
  holder->SetSize({760, 100});
  auto* wall = window->AddComponent<CreditsWallOfText>();
  wall->textHolder = holder;
  // Begin and end come from two separate calls, so CreditsEn and CreditsBg must return a view of
  // the same storage each time. Building a fresh array per call would make the pair invalid.
  wall->credits_en.assign(credits::CreditsEn().begin(), credits::CreditsEn().end());
  wall->credits_bg.assign(credits::CreditsBg().begin(), credits::CreditsBg().end());

  // ---- the fade panel over everything; its collider swallows touches when leaving ----
  Image* fade = FullScreenPanel(e, "FadePanel", ui, PanelCollider::FullScreen);

  auto* m = e.CreateObject("CreditsManager")->AddComponent<CreditsManager>();
  m->fadePanel = fade;
  m->homeButton = home;
  m->rateButton = rate;
  m->moreAppsButton = moreApps;
  m->socialPageButton = social;
  m->twitterButton = twitter;
  m->ladybird = narrator->gameObject();
  m->background = background;
  auto clips = CreditsClipList();
  // Copies the ids, so the manager owns its list.
  m->clipList.assign(clips.begin(), clips.end());
}

void RegisterCreditsScene() { SceneRegistry::RegisterScene("Credits", BuildCreditsScene); }

}  // namespace pb
