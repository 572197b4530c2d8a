#pragma once
// The stone battle: stones and household items fly over the square, every
// tapped stone is a point for Dadizi and every tapped item a point for the
// stones, the two scores always adding up to 30. The crowd, Dadizi and the
// bird comment on the hits; at 30 for Dadizi the narrator's last panel leads
// on to the fireworks.
#include <array>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/story_level_manager.h"
#include "levels/level11/level11_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/text/text_id.h"

namespace pb {

class GameObject;
class Level11Bird;
class Level11Dadizi;
class Level11ScorePanel;
class Level11Stones;
class TextBubbleHandler;

class Level11Manager : public StoryLevelManager,
                       public ILevel11StonesSubscriber,
                       public ILevel11DadiziSubscriber,
                       public IAudioAnimationTarget {
  PB_COMPONENT(Level11Manager, StoryLevelManager)
 public:
  static constexpr int kMaxScore = 30;
  static constexpr int kSuspenseScore = 20;
  static constexpr int kScaredLinesAbove = 15;
  static constexpr float kLineVolume = 0.5f;
  static constexpr float kDadiziLineChance = 0.1f;
  static constexpr float kEndPollSeconds = 0.2f;
  static constexpr float kBackgroundVolume = 0.03f;
  static constexpr std::array<Vector3, 3> kCrowdTextBubblePositions{
      Vector3{479, 426, 0}, Vector3{-48, 524, 0}, Vector3{550, -214, 0}};

  static void Describe(ClassBuilder<Level11Manager>& c);
  Level11Manager();

  // ---- Scene data ----
  Ref<GameObject> dadizi;
  Ref<GameObject> stonesHolder;
  Ref<GameObject> bird;
  Ref<Level11ScorePanel> scorePanelScript;
  Ref<TextBubbleHandler> crowdTextBubbleHandler;

  // ---- State ----
  int _dadiziScore = 0;
  int _stonesScore = kMaxScore;
  int _dadiziDialogCounter = 0;
  int _stonesDialogCounter = 0;
  int _birdDialogCounter = 0;
  int _currentCrowdTextBubblePositionIndex = 0;
  bool _isPlayingExplosionsSuspenceSfx = false;

  Routine GamePhase1();
  Routine ShowHelp(TextID textID);
  Routine GoToLevel10();
  Routine GoToLevel12();
  void UpdateScorePanel();
  void PlayDadiziLine();
  void NextLevelButtonWasTapped() override;
  void PrevLevelButtonWasTapped() override;

  void Level11StonesStoneWasPressed(Level11Stone& stone) override;
  void Level11StonesItemWasPressed(Level11Item& item) override;
  void Level11DadiziWasPressed(Level11Dadizi& sender) override;
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  Level11Stones* stones() const { return _stones.get(); }
  Level11Dadizi* dadiziScript() const { return _dadiziScript.get(); }

 protected:
  void OnSceneStart() override;
  void OnDestroy() override;
  void LadybirdWasPressed() override { StartRoutine(ShowHelp(TextID::LEVEL11_LADYBIRD_INTRO)); }
  std::string NextArrowRoutine() const override { return "GoToLevel12"; }
  std::string PrevArrowRoutine() const override { return "GoToLevel10"; }

 private:
  void AfterHit(GameObject& target, int dadiziStep);
  void PlayCrowdLine();

  Ref<Level11Dadizi> _dadiziScript;
  Ref<Level11Stones> _stones;
  Ref<Level11Bird> _birdScript;
};

}  // namespace pb
