/*
 * Declares the state and the steps of the lens search. Reports from sky objects, bag objects,
 * audio and lens flights come in through the callbacks, while the two phase routines wait on the
 * counter and the flags kept here. _currentPhase decides what a narrator tap and the arrows do.
 * The script references and object lists are filled in OnSceneStart from what the scene supplies,
 * so they can be null or empty.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/story_level_manager.h"
#include "levels/level10/level10_interfaces.h"
#include "narration/audio/audio_callback_target.h"

namespace pb {

class GameObject;
class Level10Bag;
class Level10BagObject;
class Level10Butterfly;
class Level10Glasses;
class Level10SkyObject;
class ParticleSystem;
class Text;

// Set as the first step of each phase routine; the tap and arrow handlers treat whatever is not
// Phase1 as phase 2.
enum class Level10Phase { Phase1 = 0, Phase2 = 1 };

// The search for the lenses of Dadizi's glasses: five in the night sky,
// then the sixth in her bag.
class Level10Manager : public StoryLevelManager,
                       public IAudioCallbackTarget,
                       public Level10SkyObjectSubscriber,
                       public Level10BagObjectSubscriber {
  PB_COMPONENT(Level10Manager, StoryLevelManager)
 public:
  // Both the goal GamePhase1 polls for and the count GamePhase2 sets, so an early skip ends at the
  // same number.
  static constexpr int kLensesToBeFoundInPhase1 = 5;
  static constexpr float kVerdictVolume = 0.5f;
  static constexpr float kLensSfxVolume = 0.4f;
  static constexpr float kLensFlightSeconds = 1.001f;
  // Used for the press flags of phase 2; GamePhase1 checks its lens count every 0.1 s instead.
  static constexpr float kPollSeconds = 1.0f / 15.0f;
  static constexpr int kBagPressPriority = 50;
  inline static const Vector3 kMicroscopeLensPosition{569.5f, 122.2f, 0};
  inline static const Vector3 kMicroscopeLensAngles{0, 0, 32};
  inline static const Vector3 kMicroscopeLensScale{1.32f, 1.4f, 1};

  static void Describe(ClassBuilder<Level10Manager>& c);

  Level10Manager();

  // ---- Scene data ----
  Ref<GameObject> panelWithGlasses;
  Ref<Text> panelWithGlassesText;
  Ref<GameObject> panelWithBag;
  Ref<Text> panelWithBagText;
  Ref<GameObject> skyObjectsHolder;
  Ref<GameObject> butterfly;
  Ref<GameObject> glasses;
  Ref<GameObject> lensesHolder;
  Ref<GameObject> bag;
  Ref<ParticleSystem> bagVisualCue;
  Ref<GameObject> bagObjectsHolder;
  Ref<GameObject> dimmer;

  // ---- State ----
  Level10Phase _currentPhase = Level10Phase::Phase1;
  // Holds the objects that were active at scene start; one switched on later is not in the list
  // and gets no delegate from it.
  std::vector<Ref<Level10SkyObject>> _skyObjects;
  std::vector<Ref<GameObject>> _lenses;
  int _numberOfLensesFoundInPhase1 = 0;
  int _lensSfxCounter = 0;
  Ref<Level10SkyObject> _currentlyActiveObject;
  AudioClipID _currentlyActiveObjectClipID = AudioClipID::NONE;
  // Every found lens object whose special action runs.
  std::vector<Ref<Level10SkyObject>> _runningActions;
  // At least one of these needs hasLens set, or GamePhase2 sends the last lens off without a tap.
  std::vector<Ref<Level10BagObject>> _bagObjects;
  // This flag and the next are raised by presses and cleared by GamePhase2 right before it waits
  // on them.
  bool _wasBagPressed = false;
  bool _wasMicroscopePressed = false;
  bool _lensCountSetByPhase2 = false;
  std::vector<Ref<GameObject>> _phase1LensesInFlight;

  // ---- Reports ----
  void Level10SkyObjectWasPressed(Level10SkyObject& sender) override;
  void Level10SkyObjectSpecialActionEnded(Level10SkyObject& sender) override;
  void Level10BagObjectWasPressed(Level10BagObject& sender) override;
  void AudioPlaybackDidFinish(AudioClipID clipID) override;

  // ---- Steps ----
  Routine GamePhase1();
  Routine GamePhase2();
  Routine TransitionToPhase2();
  Routine ShowHelpWithGlasses(TextID textID);
  Routine ShowHelp(TextID textID);
  Routine ShowHelpWithBag(TextID textID);
  // middlePosition is a world position here: GamePhase2 converts the object's bag-local value
  // before the call.
  Routine TakeObjectOutOfBag(GameObject* o, Vector3 middlePosition);
  Routine PutObjectInBag(Level10BagObject* bo);
  Routine GoToLevel9();
  Routine GoToLevel10();
  Routine GoToLevel11();

  void MakeLensFlyFromSkyObjectToGlasses(Level10SkyObject& so);
  void MakeLensFlyToGlasses(Vector3 pos, Vector3 eulerAngles, Vector3 scale);
  void LensFinishedMovingToGlasses(GameObject* lens);
  // Sets the opacity at once; a gradual change needs a tween after it, as GamePhase2 does for the
  // dimmer.
  void FadeTo(GameObject* obj, float alpha);

  Level10Bag* bagScript() const { return _bagScript.get(); }
  Level10Glasses* glassesScript() const { return _glassesScript.get(); }
  bool IsActionRunning(const Level10SkyObject& o) const;

 protected:
  void OnSceneStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void LadybirdWasPressed() override;
  void OtherPressWasRecognized(PressGestureRecognizer&, GameObject& target) override;
  std::string NextArrowRoutine() const override;
  std::string PrevArrowRoutine() const override;

 private:
  // Just builds the description; the caller shows it with ShowPanel.
  PanelDescription Panel(TextID textID, bool withGlasses) const;
  void EndRunningActions();
  void StartAction(Level10SkyObject& o);
  void PlayVerdict(Level10SkyObject& sender, AudioClipID line);

  Ref<Level10Butterfly> _butterflyScript;
  Ref<Level10Glasses> _glassesScript;
  Ref<Level10Bag> _bagScript;
  PressSubscription _bagPressGR;
  // True while GamePhase2 waits for the bag's tap, which tells OnEnable whether to subscribe
  // again.
  bool _bagFound = false;
};

}  // namespace pb
