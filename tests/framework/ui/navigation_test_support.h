#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/image.h"
#include "framework/scene/scene_audio.h"
#include "framework/ui/inter_activities_navigation_handler.h"

namespace pb::test {

// Records the audio the scene layer asks for, voice lines included.
class NavigationAudio : public Component, public ISceneAudio {
  PB_COMPONENT(NavigationAudio, Component)
 public:
  std::vector<std::string> calls;

  void PlaySoundEffect(int clipID, float volume, bool loop) override {
    calls.push_back("sfx " + std::to_string(clipID) + " " + std::to_string(volume) +
                    (loop ? " loop" : ""));
  }
  void StopSoundEffect(int clipID) override {
    calls.push_back("sfx stop " + std::to_string(clipID));
  }
  // This and the music stop leave no trace in calls, so tests cannot tell whether they happened.
  void FadeAllSoundEffectsOut() override {}
  void StopBackgroundMusic(float) override {}
  bool PlayDialogLine(int clipID, float volume, int priority, bool interrupt) override {
    calls.push_back("line " + std::to_string(clipID) + " " + std::to_string(volume) + " p" +
                    std::to_string(priority) + (interrupt ? " interrupt" : ""));
    return true;
  }
  void StopDialogLine(int clipID) override {
    calls.push_back("line stop " + std::to_string(clipID));
  }
  void RunAudio(const std::string& name, float delay, bool) override {
    calls.push_back("run " + name + " " + std::to_string(delay));
  }

 protected:
  // The registration hands out a plain this pointer, so it has to be withdrawn when the component
  // is destroyed.
  void Awake() override { SceneAudio::Register(this); }
  void OnDestroy() override { SceneAudio::Unregister(this); }
};

// The level manager's side of the arrows.
class ArrowsLogic : public Component {
  PB_COMPONENT(ArrowsLogic, Component)
 public:
  static void Describe(ClassBuilder<ArrowsLogic>& c) {
    // These names must equal the function names the rig sets on the handler.
    c.method("NextLevelButtonWasTapped", &ArrowsLogic::Next)
        .method("PrevLevelButtonWasTapped", &ArrowsLogic::Prev);
  }
  std::vector<std::string> calls;
  void Next() { calls.push_back("next"); }
  void Prev() { calls.push_back("prev"); }
};

// Arrows, glow, a full-screen dim panel with its collider and the dialog,
// wired to a handler the way level scene data does. Call inside a build
// scope so the handler wakes with its fields set.
struct NavigationRig {
  // Plain pointers into the engine's scene. The rig owns none of them, so they must not be used
  // once the engine or the objects are gone.
  InterActivitiesNavigationHandler* handler = nullptr;
  ArrowsLogic* logic = nullptr;
  GameObject* nextArrow = nullptr;
  GameObject* prevArrow = nullptr;
  GameObject* glow = nullptr;
  Image* dimPanel = nullptr;
  GameObject* dialog = nullptr;
  Image* dialogText = nullptr;

  explicit NavigationRig(Engine& e) {
    logic = e.CreateObject("LevelManager")->AddComponent<ArrowsLogic>();
    auto* canvas = e.CreateObject("Canvas");
    nextArrow = e.CreateObject("NextArrow", canvas);
    nextArrow->AddComponent<Image>();
    prevArrow = e.CreateObject("PrevArrow", canvas);
    prevArrow->AddComponent<Image>();
    glow = e.CreateObject("NextArrowGlow", canvas);
    glow->AddComponent<Image>();
    glow->SetActive(false);
    auto* dim = e.CreateObject("DimPanel", canvas);
    dimPanel = dim->AddComponent<Image>();
    // The collider gives the panel an area for touches, which its image alone does not.
    dim->AddComponent<BoxCollider2D>()->size = {4096, 1536};
    dialog = e.CreateObject("Dialog", canvas);
    dialogText = e.CreateObject("Text", dialog)->AddComponent<Image>();

    handler = e.CreateObject("Navigation")->AddComponent<InterActivitiesNavigationHandler>();
    handler->nextArrow = nextArrow;
    handler->prevArrow = prevArrow;
    handler->nextArrowGlow = glow;
    // The handler is given the object and not the component, and looks the method up there by
    // name.
    handler->arrowsLogicHandler = logic->gameObject();
    handler->nextArrowTappedFunctionName = "NextLevelButtonWasTapped";
    handler->prevArrowTappedFunctionName = "PrevLevelButtonWasTapped";
    handler->dimPanel = dimPanel;
    handler->dialogHolder = dialog;
    handler->dialogTextImage = dialogText;
  }
};

}  // namespace pb::test
