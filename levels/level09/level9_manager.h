/*
 * Declares the manager of the broom level: the scene objects it drives, the clip tables for its
 * rounds and the flags through which taps reach its coroutine. The two press callbacks set a flag
 * and return; GamePhase1 clears both flags as a round begins and stops waiting when either is set.
 * The arrow overrides return names of routines that Describe registers.
 */
#pragma once
#include <array>

#include "engine/core/ref.h"
#include "levels/common/story_level_manager.h"
#include "levels/level09/level9_interfaces.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class GameObject;
class Level9Broom;
class Level9Dadizi;
class Level9Magic;
class ParticleSystem;

// The enchanted broom: three taps on Dadizi or her broom, each an
// enchantment with a line, a stream of stars and a new broom part; then the
// fireworks and the congratulation panel lead on.
class Level9Manager : public StoryLevelManager,
                      public ILevel9DadiziSubscriber,
                      public Level9BroomSubscriber {
  PB_COMPONENT(Level9Manager, StoryLevelManager)
 public:
  // Also the row count of _dadiziLines: raising it without adding rows would give the extra rounds
  // value-initialised clip ids.
  static constexpr int kNumberOfEnchantments = 3;
  static constexpr float kHintIdleSeconds = 6;
  // The flags are looked at 15 times a second, so a tap is noticed after roughly 0.07 s at most.
  static constexpr float kPollSeconds = 1.0f / 15.0f;
  static constexpr float kVolume = 0.5f;

  static void Describe(ClassBuilder<Level9Manager>& c);

  Level9Manager();

  // ---- Scene data ----
  Ref<GameObject> dadizi;
  Ref<ParticleSystem> dadiziVisualCue;
  Ref<GameObject> broom;
  Ref<ParticleSystem> broomVisualCue;
  Ref<ParticleSystem> broomFireworks;
  Ref<Level9Magic> _magicScript;

  // ---- State ----
  static constexpr std::array<std::array<AudioClipID, 2>, kNumberOfEnchantments> _dadiziLines{{
      {AudioClipID::LEVEL9_DIALOG_DADIZI_LINE_1, AudioClipID::LEVEL9_DIALOG_DADIZI_LINE_2},
      {AudioClipID::LEVEL9_DIALOG_DADIZI_LINE_3, AudioClipID::LEVEL9_DIALOG_DADIZI_LINE_4},
      {AudioClipID::LEVEL9_DIALOG_DADIZI_LINE_5, AudioClipID::LEVEL9_DIALOG_DADIZI_LINE_6},
  }};
  static constexpr std::array<AudioClipID, 2> _magicClipIDs{AudioClipID::LEVEL9_SFX_MAGIC_1,
                                                            AudioClipID::LEVEL9_SFX_MAGIC_2};
  // Grows by one per enchantment; just its remainder by 2 matters.
  int _magicClipIDsCounter = 0;
  bool _wasDadiziPressed = false;
  bool _wasBroomPressed = false;
  bool _wasLadybirdPressed = false;
  // The moment idling began, not the time elapsed; the elapsed time is Now() minus this.
  double _playerIdleTimer = 0;
  // Runs from 0 to 2 during the rounds and stands at 3 after the loop, when it is no longer a
  // valid row of _dadiziLines.
  int _enchantment = 0;

  void Level9DadiziWasPressed() override { _wasDadiziPressed = true; }
  void Level9BroomWasPressed() override { _wasBroomPressed = true; }

  Routine GamePhase1();
  Routine GoToLevel8();
  Routine GoToLevel10();

  Level9Dadizi* dadiziScript() const { return _dadiziScript.get(); }
  Level9Broom* broomScript() const { return _broomScript.get(); }

 protected:
  void OnSceneStart() override;
  // A narrator tap does nothing in this level.
  void LadybirdWasPressed() override { _wasLadybirdPressed = true; }
  std::string NextArrowRoutine() const override { return "GoToLevel10"; }
  std::string PrevArrowRoutine() const override { return "GoToLevel8"; }

 private:
  Routine Enchant(int enchantment, AudioClipID line);
  void GiveHint();
  double Now() const;

  // Both are looked up in OnSceneStart and are null before it.
  Ref<Level9Dadizi> _dadiziScript;
  Ref<Level9Broom> _broomScript;
};

}  // namespace pb
