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

constexpr float kFullScreenCollider = 10000;
constexpr float kMusicVolume = 0.4f;

GameObject* Arrow(StoryScene& s, const char* name, const char* sprite, Vector3 at,
                  const char* method, GameObject** glow) {
  Engine& e = s.e;
  if (s.setup.arrowGlows) {
    *glow = e.CreateObject(std::string(name) + "Glow", s.ui);
    (*glow)->transform().SetLocalPosition(at);
    auto* glowImage = (*glow)->AddComponent<Image>();
    glowImage->SetSprite("Common/Images/arrow_next_level_glow");
    glowImage->rectTransform()->SetSize({240, 240});
    glowImage->raycastTarget = false;
  }
  GameObject* o = e.CreateObject(name, s.ui);
  o->transform().SetLocalPosition(at);
  auto* image = o->AddComponent<Image>();
  image->SetSprite(sprite);
  image->rectTransform()->SetSize({180, 180});
  o->AddComponent<Button>()->onClick.push_back({s.navigation->gameObject(), method, {}});
  return o;
}

GameObject* Fireworks(Engine& e) {
  // One burst of sparks; the manager places and activates each copy.
  GameObject* fireworks = e.CreateObject("Firework");
  auto* sparks = fireworks->AddComponent<ParticleSystem>();
  sparks->duration = 0.4f;
  sparks->loop = false;
  sparks->emissionRate = 150;
  sparks->startLifetime = 1.2f;
  sparks->startSpeed = 380;
  sparks->startSize = 14;
  sparks->startColor = {1, 0.8f, 0.3f, 1};
  sparks->renderer()->sortingLayerName = "OverAll";
  sparks->renderer()->sortingOrder = 160;
  fireworks->SetActive(false);
  return fireworks;
}

// The settings panel's backdrop has a manager of its own for its fades.
void SettingsBackdrop(Engine& e, GameObject* ui) {
  GameObject* backdrop = e.CreateObject(SettingsManager::kBackdropManagerName);
  GameObject* backdropPanel = e.CreateObject("SettingsFadePanel", ui);
  auto* backdropImage = backdropPanel->AddComponent<Image>();
  backdropImage->rectTransform()->SetSize({2048, 1536});
  backdropImage->SetColor({0, 0, 0, 1});
  backdropImage->SetOpacity(0);
  backdropImage->raycastTarget = false;
  backdrop->AddComponent<GameManager>()->fadePanel = backdropImage;
}

}  // namespace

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
  audio->AddComponent<AudioManager>()->backgroundMusic = music;
  s.camera = e.CreateObject("Main Camera");
  s.camera->tag = "MainCamera";
  s.camera->transform().SetPosition(setup.cameraAt);
  s.camera->AddComponent<Camera>()->backgroundColor = setup.background;
  s.cameraManager = s.camera->AddComponent<CameraManager>();
  s.cameraManager->minX = setup.minX;
  s.cameraManager->maxX = setup.maxX;
  if (setup.dragManager) s.dragManager = e.CreateObject("DragManager")->AddComponent<DragManager>();

  s.ui = e.CreateObject("UI", s.camera);
  s.ui->transform().SetLocalPosition({0, 0, 10});
  auto* canvas = s.ui->AddComponent<Canvas>();
  canvas->sortingLayerName = "OverAll";
  canvas->sortingOrder = 200;
  s.ui->AddComponent<RectTransform>()->SetSize({2048, 1536});
  return s;
}

void AddArrows(StoryScene& s, GameObject* manager) {
  s.navigation =
      s.e.CreateObject("NavigationHandler")->AddComponent<InterActivitiesNavigationHandler>();
  s.nextArrow = Arrow(s, "NextArrow", "Common/Images/arrow_next_level", {880, -640, 0},
                      "NextArrowWasTapped", &s.nextArrowGlow);
  s.prevArrow = Arrow(s, "PrevArrow", "Common/Images/arrow_prev_level", {-880, -640, 0},
                      "PrevArrowWasTapped", &s.prevArrowGlow);
  s.navigation->nextArrow = s.nextArrow;
  s.navigation->prevArrow = s.prevArrow;
  // A level that leaves the glow to the handler gets one behind the next
  // arrow, hidden until GlowNextArrow pulses it.
  if (!s.setup.arrowGlows) {
    GameObject* glow = s.e.CreateObject("NextArrowGlow", s.nextArrow);
    auto* glowImage = glow->AddComponent<Image>();
    glowImage->SetSprite("Common/Images/arrow_next_level_glow");
    glowImage->rectTransform()->SetSize({240, 240});
    glowImage->raycastTarget = false;
    glow->SetActive(false);
    s.navigation->nextArrowGlow = glow;
  }
  s.navigation->arrowsLogicHandler = manager;
  s.navigation->nextArrowTappedFunctionName = "NextLevelButtonWasTapped";
  s.navigation->prevArrowTappedFunctionName = "PrevLevelButtonWasTapped";
  AddNavigationQuestion(s.e, s.navigation, s.ui);
}

void AddPanels(StoryScene& s, const char* panelName,
               const std::function<void(GameObject* ui)>& boards) {
  Engine& e = s.e;
  s.dimPanel = FullScreenPanel(e, "DimPanel", s.ui);
  if (panelName) {
    s.panel = ExplanationBoard(e, panelName, s.ui);
    s.panelText =
        BoardText(e, (std::string(panelName) + "Text").c_str(), s.panel, {200, 0, 0}, {900, 700});
  }
  if (boards) boards(s.ui);
  GameObject* fade = e.CreateObject("FadePanel", s.ui);
  s.fadePanel = fade->AddComponent<Image>();
  s.fadePanel->rectTransform()->SetSize({2048, 1536});
  s.fadePanel->raycastTarget = false;
  fade->AddComponent<BoxCollider2D>()->size = {kFullScreenCollider, kFullScreenCollider};
  s.fireworks = Fireworks(e);
  SettingsBackdrop(e, s.ui);
}

void HandFrameTo(const StoryScene& s, GameManager& manager) {
  manager.fadePanel = s.fadePanel;
  manager.dimPanel = s.dimPanel;
  manager.fireworksTemplate = s.fireworks;
}

void HandFrameTo(const StoryScene& s, StoryLevelManager& manager) {
  HandFrameTo(s, static_cast<GameManager&>(manager));
  manager.panel = s.panel;
  manager.panelText = s.panelText;
  manager.navigationHandler = s.navigation;
}

}  // namespace pb
