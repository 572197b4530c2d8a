// The frame every story scene is built in.
#include "content/scenes/scene_parts.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/dragdrop/drag_manager.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/settings_manager.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/story_level_manager.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

constexpr float kMusicVolume = 0.4f;

// The glow picture of an arrow, behind it.
GameObject* ArrowGlow(Engine& e, const std::string& name, GameObject* parent, Vector3 at) {
  GameObject* glow = e.CreateObject(name, parent);
  glow->transform().SetLocalPosition(at);
  auto* image = glow->AddComponent<Image>();
  image->SetSprite("Common/Images/arrow_next_level_glow");
  image->rectTransform()->SetSize({240, 240});
  // The glow reaches 30 past the 180-wide arrow on each side, so it must not take presses there.
  image->raycastTarget = false;
  return glow;
}

GameObject* Arrow(StoryScene& s, const char* name, const char* sprite, Vector3 at,
                  const char* method, GameObject** glow) {
  // Made before the button at the same place, so it lies behind it. When the scene asks for no
  // glows, `glow` is left alone and the field in StoryScene stays null.
  if (s.setup.arrowGlows) *glow = ArrowGlow(s.e, std::string(name) + "Glow", s.ui, at);
  return UIButton(s.e, name, s.ui, sprite, at.xy(), {180, 180}, s.navigation->gameObject(), method)
      ->gameObject();
}

GameObject* Fireworks(Engine& e) {
  // One burst of sparks; the manager places and activates each copy.
  GameObject* fireworks = e.CreateObject("Firework");
  auto* sparks = fireworks->AddComponent<ParticleSystem>();
  // A rate of 150 over 0.4 gives about 60 sparks; the last ones live 1.2 longer, so a burst is
  // over after about 1.6.
  sparks->duration = 0.4f;
  sparks->loop = false;
  sparks->emissionRate = 150;
  sparks->startLifetime = 1.2f;
  sparks->startSpeed = 380;
  sparks->startSize = 14;
  sparks->startColor = {1, 0.8f, 0.3f, 1};
  sparks->renderer()->sortingLayerName = "OverAll";
  // Below the 200 that BeginStoryScene gives the canvas on this same layer, so the sparks are
  // drawn under the UI.
  sparks->renderer()->sortingOrder = 160;
  fireworks->SetActive(false);
  return fireworks;
}

// The settings panel's backdrop has a manager of its own for its fades.
void SettingsBackdrop(Engine& e, GameObject* ui) {
  GameObject* backdrop = e.CreateObject(SettingsManager::kBackdropManagerName);
  backdrop->AddComponent<GameManager>()->fadePanel = FullScreenPanel(e, "SettingsFadePanel", ui);
}

}  // namespace

// Fills in only the camera, its manager, the canvas and, if asked for, the drag manager. The
// arrows, navigation and panels in the result stay null until AddArrows and AddPanels are called
// on it.
StoryScene BeginStoryScene(Engine& e, const StorySceneSetup& setup) {
  StoryScene s{e, setup};
  e.CreateObject("TouchDispatcher")->AddComponent<TouchDispatcher>();
  e.CreateObject("SettingsManager")->AddComponent<SettingsManager>();
  GameObject* audio = e.CreateObject("AudioManager");
  AudioSource* music = nullptr;
  if (setup.music) {
    music = audio->AddComponent<AudioSource>();
    music->SetClip(AudioClip::Load(setup.music));
    music->SetLoop(true);
    music->SetVolume(kMusicVolume);
    music->SetPlayOnAwake(false);
  }
  // Still null when the setup names no music; the audio object then has no source of its own from
  // here.
  audio->AddComponent<AudioManager>()->backgroundMusic = music;
  s.camera = AddMainCamera(e, setup.background, setup.widestView);
  // Replaces the (0, 0, -10) that AddMainCamera has just set.
  s.camera->transform().SetPosition(setup.cameraAt);
  s.cameraManager = s.camera->GetComponent<CameraManager>();
  s.cameraManager->minX = setup.minX;
  s.cameraManager->maxX = setup.maxX;
  if (setup.dragManager) s.dragManager = e.CreateObject("DragManager")->AddComponent<DragManager>();

  s.ui = CameraCanvas(e, s.camera, 200);
  return s;
}

// A tap travels from the arrow to the navigation handler, and from there by method name to
// `manager`, which must answer to both names set below. Only the object is stored, so its manager
// component may be added after this call.
void AddArrows(StoryScene& s, GameObject* manager) {
  // Has to come before the arrows, because Arrow aims each button at the object of s.navigation.
  s.navigation =
      s.e.CreateObject("NavigationHandler")->AddComponent<InterActivitiesNavigationHandler>();
  s.nextArrow = Arrow(s, "NextArrow", "Common/Images/arrow_next_level", {880, -640, 0},
                      "NextArrowWasTapped", &s.nextArrowGlow);
  s.prevArrow = Arrow(s, "PrevArrow", "Common/Images/arrow_prev_level", {-880, -640, 0},
                      "PrevArrowWasTapped", &s.prevArrowGlow);
  s.navigation->nextArrow = s.nextArrow;
  s.navigation->prevArrow = s.prevArrow;
  // The handler's own glow behind the next arrow, hidden until GlowNextArrow
  // pulses it; a level that glows the arrows itself keeps its own pair.
  GameObject* glow = ArrowGlow(s.e, "NextArrowGlow", s.nextArrow, {0, 0, 0});
  // With arrowGlows set, the canvas holds another object of this name, so tell the two apart by
  // pointer: this one is the handler's, the other is in s.nextArrowGlow.
  glow->SetActive(false);
  s.navigation->nextArrowGlow = glow;
  s.navigation->arrowsLogicHandler = manager;
  s.navigation->nextArrowTappedFunctionName = "NextLevelButtonWasTapped";
  s.navigation->prevArrowTappedFunctionName = "PrevLevelButtonWasTapped";
  AddNavigationQuestion(s.e, s.navigation, s.ui);
}

void AddPanels(StoryScene& s, const char* panelName,
               const std::function<void(GameObject* ui)>& boards) {
  Engine& e = s.e;
  // Panels stack in the order they are made: the dim panel under the boards, the fade panel over
  // them.
  s.dimPanel = FullScreenPanel(e, "DimPanel", s.ui);
  if (panelName) {
    s.panel = ExplanationBoard(e, panelName, s.ui);
    // Set 200 right of the centre, the text spans -250 to 650 on a board reaching from -750 to
    // 750, which leaves the left third free.
    s.panelText =
        BoardText(e, (std::string(panelName) + "Text").c_str(), s.panel, {200, 0, 0}, {900, 700});
  }
  if (boards) boards(s.ui);
  // Its press ends a panel: a tap anywhere counts.
  s.fadePanel = FullScreenPanel(e, "FadePanel", s.ui, PanelCollider::FullScreen);
  s.fireworks = Fireworks(e);
  SettingsBackdrop(e, s.ui);
}

// Copies pointers as they are now, so call it after AddPanels; before that they are still null.
void HandFrameTo(const StoryScene& s, GameManager& manager) {
  manager.fadePanel = s.fadePanel;
  manager.dimPanel = s.dimPanel;
  manager.fireworksTemplate = s.fireworks;
}

void HandFrameTo(const StoryScene& s, StoryLevelManager& manager) {
  // The cast selects the GameManager overload; without it this function would call itself without
  // end.
  HandFrameTo(s, static_cast<GameManager&>(manager));
  // Both are null when AddPanels was given no panel name.
  manager.panel = s.panel;
  manager.panelText = s.panelText;
  // Set by AddArrows, which therefore also has to run first.
  manager.navigationHandler = s.navigation;
}

}  // namespace pb
