#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/tintable.h"
#include "framework/scene/level_id.h"

namespace pb {

class GameObject;
class PressGestureRecognizer;

// Base of every scene manager: the white fade panel, the black dim panel,
// fireworks, the game-end sound and leaving the scene for a level.
//
// Fades are value tweens on the manager's own object named "FadeOut",
// "FadeIn" or "FadeTo" that call "FadeUpdate" by name; the dim is one named
// "DimTo" that calls "DimUpdate". A new fade does not stop a running one
// (call StopFade first for a clean fade); a new dim does.
class GameManager : public Component {
  PB_COMPONENT(GameManager, Component)
 public:
  GameManager() = default;
  GameManager(const GameManager&) = default;

  static void Describe(ClassBuilder<GameManager>& c);

  // The common game-end sound.
  static constexpr int kGameEndClipID = 2;
  // Leaving: fade to white, sounds and music out, then the load.
  static constexpr float kLeaveSeconds = 1.2f;

  // Full-screen panel above the scene, drawn white with this alpha.
  Ref<Tintable> fadePanel;
  float fadePanelOpacity = 0;
  // Full-screen panel used for dimming, drawn black; may be absent.
  Ref<Tintable> dimPanel;
  // Copied for each firework; activated once placed. A registered template
  // path is used when no object is given.
  Ref<GameObject> fireworksTemplate;
  std::string fireworksTemplatePath;

  float dimPanelOpacity() const { return _dimPanelOpacity; }
  // The objects carrying the panels (for blockers put on them), or null.
  GameObject* fadePanelObject() const;
  GameObject* dimPanelObject() const;

  void FadeOut(float amount, float time);
  void FadeTo(float amount, float time);
  void FadeIn(float time);
  void FadeUpdate(float newValue);
  void ForceFade(float value);
  void StopFade();

  void DimTo(float amount, float time);
  void DimUpdate(float newValue);
  void ForceDim(float value);

  // Five fireworks, one a second, at random places within 400 units of the
  // origin; stopping ends further launches only.
  void StartFireworks();
  void StopFireworks();

  void PlayGameEndSFX(float volume);

  // Fades to white, blocks touches with the fade panel's press recognizer,
  // fades sounds and music out and loads the level after 1.2 s. A level that
  // cannot be loaded is logged and nothing happens.
  void LoadAnotherLevel(LevelID levelID);

  // Fades to white over 1 s, holds the white and loads `sceneName` a frame
  // later (the front-end scenes' way home).
  Routine FadeToWhiteAndLoad(std::string sceneName);

 protected:
  // Reads fadePanelOpacity from the panel. Subclasses with a creation step
  // of their own replace this one.
  void Awake() override;

 private:
  Routine FireworksCoroutine();
  Routine GoToLevel(LevelID levelID);
  void StartFade(const char* tweenName, float amount, float time);
  void LaunchFirework();
  // Logs the first time only: missing scene data is reported once.
  bool HasFadePanel();

  float _dimPanelOpacity = 0;
  bool _loggedNoFadePanel = false;
  bool _loggedNoFireworks = false;
};

}  // namespace pb
