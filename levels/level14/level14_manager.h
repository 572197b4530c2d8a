#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/story_level_manager.h"
#include "levels/level14/level14_interfaces.h"
#include "narration/audio/audio_callback_target.h"
#include "narration/text/text_id.h"

namespace pb {

class Level14Brush;
class Level14CookieButton;
class Text;

enum class Level14Phase { Phase1 = 0, Phase2, Phase3, Phase4, Phase5 };

// The colouring pictures: the child paints three pictures, presses "DONE"
// after each, and the story ends with a coming-soon panel and the credits.
class Level14Manager : public StoryLevelManager,
                       public IAudioCallbackTarget,
                       public Level14ColourBucketSubscriber,
                       public Level14ColoredObjectPartSubscriber,
                       public Level14CookieButtonSubscriber {
  PB_COMPONENT(Level14Manager, StoryLevelManager)
 public:
  static constexpr float kWideAspect = 1.3333334f;
  static constexpr float kPollSeconds = 1.0f / 30.0f;
  static constexpr float kPictureSwitchSeconds = 0.5f;

  static void Describe(ClassBuilder<Level14Manager>& c);

  Level14Manager();

  // ---- Scene data ----
  Ref<GameObject> panelWithCookie;
  Ref<Text> panelWithCookieText;
  Ref<GameObject> panelOther;
  Ref<Text> panelOtherText;
  Ref<GameObject> frame;
  Ref<Level14Brush> brush;
  Ref<Level14CookieButton> cookieButton;
  std::vector<Ref<GameObject>> objectsForColoring;

  // ---- State ----
  int _currentPhase = 0;
  Color _selectedColor = Color::white();
  bool _wasCookiePressed = false;
  // The narrator's taps wait for the game's own first panel: a panel opened
  // before it would be closed under it.
  bool _hasGameShownFirstPanel = false;

  void Level14ColourBucketWasChosen(Level14ColourBucket& sender) override;
  void Level14ColoredObjectPartWasPressed(Level14ColoredObjectPart& sender) override;
  void Level14CookieButtonWasPressed(Level14CookieButton& sender) override;
  void AudioPlaybackDidFinish(AudioClipID) override {}

  Routine Game();
  Routine GoToLevel13();
  Routine GoToLevel15();
  Routine ShowHelp(TextID textID);
  Routine ShowHelpWithCookie(TextID textID);
  Routine ShowHelpWithComingSoon();

 protected:
  void OnSceneStart() override;
  void LadybirdWasPressed() override;
  std::string NextArrowRoutine() const override;
  std::string PrevArrowRoutine() const override;

 private:
  PanelDescription CookiePanel(TextID textID);
  void ShowPicture(int index);
  void AddSideFrames();
};

}  // namespace pb
