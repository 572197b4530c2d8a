/*
 * Runs the scene as four phase routines, each of the first three starting the next. A phase
 * records itself as current, waits on flags set by the touch and drag handlers, and then plays the
 * next lines and movements. The arrows can cut in through the transition routines, which stop
 * running phases and put the actors into the state the target phase expects. Handlers, routines
 * and arrows share the flags, the current phase and the actor references, so a change to one of
 * them has to be followed through all three.
 */
#pragma once
// Files of the scene manager: level6_manager.h/.cpp (set-up, presses, the
// arrows, panels and exits), level6_manager_phases.cpp (the four phases and
// the jumps between them), level6_manager_actors.cpp (the sign, the head,
// the letters and the bag).
#include <string>

#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/common/story_level_manager.h"
#include "levels/level06/level6_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_callback_target.h"

namespace pb {

class FaderScript;
class Level6Bag;
class Level6China;
class Level6Dadizi;
class Level6DadiziHead;
class Level6EnvelopeDadizi;
class Level6EnvelopeOctopus;
class Level6EnvelopeRandom;
class Level6Mailman;
class Level6Mover;
class Level6Ufo;
class Level6Worm;
class ParticleSystem;

// Set as each phase routine begins, so during a jump it still names the phase being left. The
// arrows and the narrator's tap choose by it.
enum class Level6Phase { Phase1 = 0, Phase2 = 1, Phase3 = 2, Phase4 = 3 };

// Scene "Level6": a sign stops Dadizi, the mailman brings her letter on the
// cosmic highway, the child drags it into the witch's bag and clears the road.
class Level6Manager : public StoryLevelManager,
                      public Singleton<Level6Manager>,
                      public ILevel6DadiziSubscriber,
                      public ILevel6WormSubscriber,
                      public ILevel6MailmanSubscriber,
                      public ILevel6EnvelopeDadiziSubscriber,
                      public IAudioCallbackTarget {
  PB_COMPONENT(Level6Manager, StoryLevelManager)
 public:
  static void Describe(ClassBuilder<Level6Manager>& c);
  static constexpr int kSignTouchPriority = 60;
  static constexpr int kHeadTouchPriority = 100;

  Level6Manager();
  Level6Manager(const Level6Manager&) = default;

  // ---- Scene data ----
  Ref<GameObject> panelWithBag;
  Ref<Text> panelWithBagText;
  // Dadizi, the worm and the sign are destroyed and their references cleared once phase 1 is over,
  // so later code must check them for null.
  Ref<GameObject> dadizi;
  Ref<GameObject> worm;
  Ref<GameObject> sign;
  Ref<ParticleSystem> signVisualCue;
  // Switched on by GamePhase2, and also by TransitionToPhase3, since that jump may come before
  // phase 2 has run.
  Ref<GameObject> phase2Holder;
  Ref<GameObject> dadiziHead;
  Ref<GameObject> mailman;
  Ref<GameObject> ufo;
  Ref<GameObject> china;
  Ref<GameObject> envelopeDadizi;
  Ref<GameObject> envelopeRandom;
  Ref<GameObject> envelopeOctopus;
  Ref<GameObject> bag;

  // ---- State (read by the tests) ----
  Level6Phase currentPhase() const { return _currentPhase; }
  bool isEnvelopeDadiziInBag() const { return _isEnvelopeDadiziInBag; }
  int dadiziHeadActionCounter() const { return _dadiziHeadActionCounter; }
  Vector3 signTargetPosition() const { return _signTargetPosition; }

  // ---- Reports ----
  void Level6DadiziWasPressed(GameObject& dadizi) override;
  void Level6WormWasPressed(GameObject& worm) override;
  void Level6MailmanWasPressed() override;
  void Level6EnvelopeDadiziDraggingDidStart(GameObject& envelope) override;
  void Level6EnvelopeDadiziDraggingDidFinish(GameObject& envelope) override;
  // Nothing in the manager waits for the letter's return to its bone; only the start and the end
  // of a drag matter here.
  void Level6EnvelopeDadiziDidMoveToTargetBone(GameObject&) override {}
  void AudioPlaybackDidFinish(AudioClipID clipID) override;
  void DadiziHeadWasPressed();

  // ---- Step routines (by name) ----
  Routine GamePhase1();
  Routine GamePhase2();
  Routine GamePhase3();
  Routine GamePhase4();
  Routine TransitionToPhase3();
  Routine TransitionToPhase4();
  Routine GoToLevel5();
  Routine GoToLevel6();
  Routine GoToLevel7();
  Routine WaitForSignPress();
  Routine WaitForInputFromDadiziHead();
  Routine WaitForInputFromMailman();
  Routine WaitForMailmanToFinishTalking();
  Routine WaitForEnvelopeDadiziToGoInBag();
  Routine ShowEnvelopes();
  Routine PutEnvelopeDadiziInBag();
  Routine HideAndShowDadiziHead();
  // Started as routine objects.
  Routine ShowHelp(TextID textID);
  Routine ShowHelpWithBag(TextID textID);
  Routine MoveLadybirdToOriginalPositionAfterSeconds(float seconds);

  // ---- The sign ----
  float ShowSign();
  // Speeds are in position units per second: distance divided by speed gives the time.
  void MoveSignAway(float speed);
  void MoveFullDadiziAway(float speed);

 protected:
  void OnSceneStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LadybirdWasPressed() override;
  void OtherPressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  std::string NextArrowRoutine() const override;
  std::string PrevArrowRoutine() const override;

 private:
  static PanelDescription PanelFor(TextID textID);
  PanelDescription BagPanelFor(TextID textID) const;
  // Clears the flag, looks every 1/30 s, ends one frame after it is set.
  Routine WaitForFlag(bool* flag);
  void PrepareNavigationForPhase();
  void DestroyPhase1Actors();
  void ShowNarrator(float opacity);
  bool AllTrafficGone() const;
  void PlayLine(AudioClipID clip, AudioDialogPriority priority, IAudioAnimationTarget* speaker);

  // Actors, found when the scene starts.
  Ref<Level6Dadizi> _dadiziScript;
  // These references can be null when the scene lacks the actor, so check before calling through
  // them.
  Ref<Level6Worm> _wormScript;
  Ref<Level6DadiziHead> _dadiziHeadScript;
  Ref<Level6Mailman> _mailmanScript;
  Ref<Level6Ufo> _ufoScript;
  Ref<Level6China> _chinaScript;
  Ref<Level6EnvelopeDadizi> _envelopeDadiziScript;
  Ref<Level6EnvelopeRandom> _envelopeRandomScript;
  Ref<Level6EnvelopeOctopus> _envelopeOctopusScript;
  Ref<Level6Bag> _bagScript;
  Ref<FaderScript> _ladybirdFader;
  // Attached when the scene starts; its touches are switched off while the head comes in during
  // phase 2.
  PressSubscription _dadiziHeadPress;
  // Attached when the sign has arrived and dropped at its first press.
  PressSubscription _signPress;

  Vector3 _ladybirdOriginalPosition;
  // Dadizi, the worm and the sign leave to these places. The values are the unstretched ones;
  // OnSceneStart replaces them with ones fitted to the current screen. The sign's target position
  // is used as it stands.
  Vector3 _dadiziOutOfScreenPosition{-1630, -160, 0};
  Vector3 _wormOffscreenPosition{-1300, -800, 0};
  Vector3 _signTargetPosition{382, 221, 0};
  Vector3 _signOutOfScreenPosition{-1390, -480, 0};

  Level6Phase _currentPhase = Level6Phase::Phase1;
  // Dadizi's and the worm's flags are never lowered, so each of the two speaks once. The sign,
  // head and mailman flags are cleared at the start of each wait.
  bool _wasDadiziPressed = false;
  bool _wasWormPressed = false;
  bool _wasSignPressed = false;
  bool _wasDadiziHeadPressed = false;
  bool _wasMailmanPressed = false;
  // Raised by the callback given to SwallowIntoBag or by the jump to phase 4; lowered by the jump
  // to phase 3 and when phase 3 begins its wait.
  bool _isEnvelopeDadiziInBag = false;
  // Counts the taps the head has answered, starting again from 0 in GamePhase2; taps while it is
  // busy are left out. Whether the count is odd or even helps choose the answer.
  int _dadiziHeadActionCounter = 0;
};

}  // namespace pb
