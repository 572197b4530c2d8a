/*
 * Runs the scene from three sources of input: taps and lamp drags arrive through the recognizer
 * callbacks, slider moves through the Slider methods, and Update watches the audio source. The
 * story's state lives in _story beside the source's own playing flag, and the difference between
 * the two shows that the recording ran out. Start must have attached the recognizers and made the
 * source before taps mean anything. Help and leaving run as routines that share the touch blocker
 * over the scene.
 */
#include "frontend/audiobook/audiobook_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/scene/persisted_settings.h"
#include "framework/ui/side_images.h"
#include "frontend/audiobook/audiobook_slider.h"
#include "narration/audio/audio_clips_manager.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

using ID = AudioClipID;

constexpr const char* kPlayAnimation = "play";
constexpr const char* kPauseAnimation = "pause";

// One stage of the lamp. The factor multiplies the glow opacity recorded in Start, not the current
// one, so repeated taps do not compound.
struct LightStep {
  float fadeTo;
  float glowFactor;
};
// The light step before a tap -> the room's darkness and the glow after it.
constexpr LightStep kLightSteps[] = {{0.35f, 0.7f}, {0.63f, 0.45f}, {0.85f, 0}, {0, 1}};

// The single-precision constants as decimals.
const Decimal kPi = Decimal::Parse("3.14159274101257");
const Decimal kDegreesPerRadian = Decimal::Parse("57.2957801818848");

// Brings an angle into -180 to 180 by at most one full turn, so 300 becomes -60. That is enough
// for the sum of two angles already in this range, which DragMoved and SwingStep pass in.
Decimal WrapDegrees(Decimal angle) {
  if (angle > Decimal(180)) angle -= Decimal(360);
  if (angle < Decimal(-180)) angle += Decimal(360);
  return angle;
}

}  // namespace

void AudiobookManager::Describe(ClassBuilder<AudiobookManager>& c) {
  c.routine("SceneLogic", &AudiobookManager::SceneLogic)
      .routine("SwitchToHomeScreen", &AudiobookManager::SwitchToHomeScreen)
      .routine("WaitForPanelPress", &AudiobookManager::WaitForPanelPress)
      .method("BookWasPressed", &AudiobookManager::BookWasPressed)
      .method("HomeButtonWasPressed", &AudiobookManager::HomeButtonWasPressed)
      .method("LampWasPressed", &AudiobookManager::LampWasPressed)
      .method("OnLangChange", &AudiobookManager::OnLangChange);
}

// ---------------------------------------------------------------- lifecycle

void AudiobookManager::Awake() {
  GameManager::Awake();
  if (auto* audio = AudioManager::Instance()) audio->LoadClips(clipList, false);
  ForceFade(1);
}

void AudiobookManager::Start() {
  FadeIn(0.75f);
  if (book) _bookPress.Attach(*book, this, kButtonPriority);
  if (homeButton) _homeButtonPress.Attach(*homeButton, this, kButtonPriority);
  if (lampPart1) {
    if (auto* lamp = lampPart1->GetComponent<DragAndPressGestureRecognizer>()) {
      // The lamp's own enabled setting is handed on, so a lamp disabled in the scene data is not
      // switched on here.
      _lampDragAndPress.Attach(*lampPart1, this, kButtonPriority, lamp->touchesEnabled);
    } else {
      Log::Error("[AudiobookManager] the lamp has no drag-and-press recognizer: it does nothing.");
    }
    _lampInitialPos = lampPart1->transform().position();
  }
  if (lampGlow) _initialGlowOpacity = lampGlow->color().a;

  // Attached with touches off; ShowHelp and HomeButtonWasPressed switch it on when the scene has
  // to be covered.
  if (GameObject* dim = dimPanelObject())
    _fadePanelPress.Attach(*dim, this, kBlockerPriority, false);
  if (ladybird) {
    _ladybirdScript = ladybird->GetComponent<Level3LadybirdScript>();
    _ladybirdPress.Attach(*ladybird, this, kNarratorPriority);
  }

  // The story's own source: the sound setting does not reach it.
  auto* source = gameObject()->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetVolume(kStoryVolume);
  source->SetClip(AudioClipsManager::GetAudioClipForID(ID::AUDIOBOOK_STORY));
  _audioSource = source;

  if (sliderScript) sliderScript->audiobookManager = this;
  // The callback captures this object, so the ID is kept for OnDestroy to remove it.
  _langListener =
      PersistedSettings::OnEventUpdateLang.Add(this, [this](int index) { OnLangChange(index); });

  if (background)
    AddSideImages(*background, "Audiobook/Images/background_left",
                  "Audiobook/Images/background_right");

  StartRoutine("SceneLogic");
}

void AudiobookManager::OnDestroy() {
  if (_langListener) PersistedSettings::OnEventUpdateLang.Remove(_langListener);
  _langListener = 0;
  for (PressSubscription* press : {&_bookPress, &_homeButtonPress, &_fadePanelPress})
    press->Unsubscribe();
  // A story left playing must not keep the screen awake for the rest of the app.
  if (_story == Story::Playing) SetNeverSleep(false);
}

void AudiobookManager::Update() {
  AudioSource* source = _audioSource.get();
  if (!source) return;
  // While it plays, the slider follows the source. A source that is silent although _story says
  // Playing has run out, which is why every deliberate pause or stop also has to change _story.
  // The length check avoids a division by zero.
  if (source->isPlaying()) {
    float length = source->clip() ? source->clip()->length() : 0;
    if (sliderScript && length > 0) sliderScript->SetSliderPortionFilled(source->time() / length);
  } else if (_story == Story::Playing) {
    EndStory();  // it ran out by itself
  }
}

// ---------------------------------------------------------------- the story

bool AudiobookManager::isStoryPlaying() const { return _audioSource && _audioSource->isPlaying(); }

// Guards the calls that need a source with a clip, and logs a missing one only once.
bool AudiobookManager::HasStory() {
  if (_audioSource && _audioSource->clip()) return true;
  if (!_loggedNoStory) {
    _loggedNoStory = true;
    Log::Error("[AudiobookManager] no story clip: the book does nothing.");
  }
  return false;
}

void AudiobookManager::SetNeverSleep(bool neverSleep) {
  if (auto& screen = Platform::Get().screen) screen->SetNeverSleep(neverSleep);
}

void AudiobookManager::ShowBook(const char* animation) {
  if (!book) return;
  if (auto* skeleton = book->GetComponent<SkeletonAnimation>())
    if (auto* state = skeleton->state()) state->SetAnimation(0, animation, true);
}

// Needs a source: callers check HasStory first. The book shows the pause animation while the story
// plays and the play animation otherwise.
void AudiobookManager::PlayStory() {
  _audioSource->Play();  // from where it stands
  _story = Story::Playing;
  ShowBook(kPauseAnimation);
  SetNeverSleep(true);
}

void AudiobookManager::PauseStory() {
  _audioSource->Pause();
  _story = Story::Paused;
  ShowBook(kPlayAnimation);
  SetNeverSleep(false);
}

void AudiobookManager::EndStory() {
  if (_audioSource) _audioSource->Stop();
  _story = Story::Stopped;
  // Without this, letting go of the slider would start the ended story again.
  _wasPlaying = false;
  // A handle under the finger stays there until it is let go.
  if (sliderScript && !_sliderHeld) sliderScript->SetSliderPortionFilled(0);
  // Tells SliderMovingEnded to do the slider reset that was put off here.
  _endedWhileHeld = _sliderHeld;
  ShowBook(kPlayAnimation);
  SetNeverSleep(false);
}

void AudiobookManager::BookWasPressed() {
  if (!HasStory()) return;
  if (isStoryPlaying())
    PauseStory();
  else
    PlayStory();
}

// First of the three slider calls. Whether the story was playing has to be read before the pause,
// since SliderMovingEnded resumes on that answer.
void AudiobookManager::SliderMovingStarted() {
  _sliderHeld = true;
  _endedWhileHeld = false;
  _wasPlaying = isStoryPlaying();
  if (_wasPlaying) {
    _audioSource->Pause();
    _story = Story::Paused;  // held: the screen stays awake
  }
}

void AudiobookManager::SliderMoved(float percent) {
  if (!HasStory()) return;
  if (percent >= 1) {
    EndStory();  // the very end ends it, as its own end does
    return;
  }
  // The value is a fraction despite its name: 0.25 of a 600-second recording seeks to 150 seconds.
  _audioSource->SetTime(_audioSource->clip()->length() * percent);
}

void AudiobookManager::SliderMovingEnded() {
  _sliderHeld = false;
  if (_endedWhileHeld && sliderScript) sliderScript->SetSliderPortionFilled(0);
  _endedWhileHeld = false;
  if (!_wasPlaying || !_audioSource) return;
  // Resumes directly rather than through PlayStory, because the pause in SliderMovingStarted
  // changed neither the book's animation nor the screen setting.
  _audioSource->Play();
  _story = Story::Playing;
}

void AudiobookManager::OnLangChange(int) {
  if (!_audioSource) return;
  // Read before Stop, which would make the answer false. A story that was playing starts again
  // from the beginning in the new language.
  bool wasPlaying = isStoryPlaying();
  _audioSource->Stop();
  _story = Story::Stopped;
  _audioSource->SetClip(AudioClipsManager::GetAudioClipForID(ID::AUDIOBOOK_STORY));
  _audioSource->SetTime(0);
  if (sliderScript) sliderScript->SetSliderPortionFilled(0);
  ShowBook(kPlayAnimation);
  if (wasPlaying && HasStory()) {
    PlayStory();
  } else if (wasPlaying) {
    // The story was playing but the new language has no clip, so the screen lock taken by
    // PlayStory must be given up here.
    SetNeverSleep(false);
  }
}

// ---------------------------------------------------------------- taps

void AudiobookManager::PressWasRecognized(PressGestureRecognizer&, GameObject& target) {
  // One handler serves four recognizers, so the target object tells them apart. The narrator
  // answers only when no help is running and the story is silent, so that the spoken help does not
  // talk over it.
  if (&target == dimPanelObject()) {
    _panelWasPressed = true;
  } else if (&target == ladybird.get()) {
    if (!_helpRunning && !isStoryPlaying())
      StartRoutine(ShowHelp(TextID::AUDIOBOOK_LADYBIRD_DIALOG));
  } else if (&target == homeButton.get()) {
    HomeButtonWasPressed();
  } else if (&target == book.get()) {
    BookWasPressed();
  }
}

void AudiobookManager::HomeButtonWasPressed() {
  // A second tap must not start a second scene change. ShowHelp reads the flag too, so that it
  // leaves the blocker on.
  if (_leaving) return;
  _leaving = true;
  _fadePanelPress.SetTouchesEnabled(true);  // swallows every later touch
  StartRoutine("SwitchToHomeScreen");
}

// The level is the number of taps so far, modulo 4. With a recorded glow of 0.62, the first tap
// darkens the room to 0.35 and sets the glow to 0.434; the fourth clears the darkness, restores
// 0.62 and returns the level to 0.
void AudiobookManager::LampWasPressed() {
  const LightStep& step = kLightSteps[_lampFadeLevel];
  FadeTo(step.fadeTo, kLampFadeSeconds);
  if (lampGlow) {
    Color c = lampGlow->color();
    c.a = _initialGlowOpacity * step.glowFactor;
    lampGlow->SetColor(c);
  }
  _lampFadeLevel = (_lampFadeLevel + 1) % 4;
}

// ---------------------------------------------------------------- the swing

void AudiobookManager::TrackingTouchStarted(DragAndPressGestureRecognizer& recognizer,
                                            GameObject&) {
  // The finger's direction as seen from the lamp's position, from which the first DragMoved
  // measures its turn.
  _lampInitialTouchVector = recognizer.touchPointWorldPosition() - _lampInitialPos;
  if (lampPart1) _lampInitialEulerAngles = lampPart1->transform().eulerAngles();
  _lampAccumulatedOutsideAngle = 0;
}

// Keeps the lamp at its limit until the finger has come back as far as it went past. With limits
// -60 and 0, start at -60 and move by -10: the angle stays -60 and -10 is accumulated. A move of
// +4 leaves -6 and the angle still holds. A move of +9 brings the sum to 3, the sign flips, and
// the lamp swings to -60 + 3 = -57 with the accumulation cleared.
AudiobookManager::Swing AudiobookManager::SwingStep(Decimal z0, Decimal delta, Decimal accumulated,
                                                    Decimal minAngle, Decimal maxAngle) {
  Decimal a = WrapDegrees(delta + z0);
  const Decimal acc0 = accumulated;
  // Added only when an overshoot is already pending; a new one is seeded below with this same
  // move, which would otherwise count twice.
  if (!accumulated.IsZero()) accumulated += delta;
  // With a pending overshoot the lamp already rests at its limit, so z0 serves as the limit when
  // the move itself lands inside the range.
  Decimal limit = z0;
  if (a < minAngle || a > maxAngle) {
    limit = a < minAngle ? minAngle : maxAngle;
    if (accumulated.IsZero()) accumulated = delta;
  }
  Decimal angle;
  if (acc0.Sign() * accumulated.Sign() < 0) {  // the finger came back across the limit
    angle = limit + accumulated;
    accumulated = 0;
  } else {
    angle = accumulated.IsZero() ? a : limit;
  }
  // One large move must not leave the limits.
  if (angle < minAngle) angle = minAngle;
  if (angle > maxAngle) angle = maxAngle;
  return {angle, accumulated};
}

// Turns the finger's movement around the lamp into a change of angle since the previous call, lets
// SwingStep limit it, and applies the result to z alone.
void AudiobookManager::DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject&) {
  if (!lampPart1) return;
  const Vector3 v = recognizer.touchPointWorldPosition() - _lampInitialPos;
  const Decimal z0 = WrapDegrees(Decimal::FromDouble(_lampInitialEulerAngles.z));
  Decimal delta = Decimal::FromDouble(std::atan2(double(v.y), double(v.x))) -
                  Decimal::FromDouble(std::atan2(double(_lampInitialTouchVector.y),
                                                 double(_lampInitialTouchVector.x)));
  // Taken before the wrapping below and used only for the log, as is the angle before clamping.
  const Decimal turns = delta / kPi;
  // The angle from atan2 jumps at half a turn. A finger going from 3.1 to -3.1 radians gives -6.2,
  // which becomes a small turn of about 0.083 once a full turn is added.
  if (delta < -kPi) delta += kPi + kPi;
  if (delta > kPi) delta -= kPi + kPi;
  delta = delta * kDegreesPerRadian;
  const Decimal before = WrapDegrees(delta + z0);
  Swing swing = SwingStep(z0, delta, _lampAccumulatedOutsideAngle, _lampMinAngle, _lampMaxAngle);
  _lampAccumulatedOutsideAngle = swing.accumulated;

  Vector3 euler = lampPart1->transform().eulerAngles();
  euler.z = swing.angle.ToFloat();
  lampPart1->transform().SetEulerAngles(euler);
  // Both starting values move on with each call, so the next delta covers only the new movement.
  // Keeping the old vector would apply the same turn again.
  _lampInitialTouchVector = v;
  _lampInitialEulerAngles = lampPart1->transform().eulerAngles();

  Log::Info("angle (radians): PI * " + turns.ToString());
  Log::Info("angle: " + delta.ToString());
  Log::Info("angle pre clamp: " + before.ToString());
  Log::Info("accumulated angle: " + _lampAccumulatedOutsideAngle.ToString());
  Log::Info("angle post clamp: " + swing.angle.ToString());
  Log::Info("euler: " + std::to_string(euler.z));
  Log::Info(std::string(38, '='));
}

void AudiobookManager::DragEnded(DragAndPressGestureRecognizer&, GameObject&) {
  // An overshoot belongs to one drag; left over, it would hold the lamp still at the start of the
  // next.
  _lampAccumulatedOutsideAngle = 0;
}

void AudiobookManager::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  LampWasPressed();
}

// ---------------------------------------------------------------- routines

Routine AudiobookManager::SceneLogic() {
  co_await wait(0.25f);
  StartRoutine(ShowHelp(TextID::AUDIOBOOK_LADYBIRD_DIALOG));
}

// Covers the scene, shows the panel with the narrator on it, waits for a tap and then undoes each
// step. The blocker goes on before the first wait, so the scene is already covered while it dims.
Routine AudiobookManager::ShowHelp(TextID textID) {
  _helpRunning = true;
  _fadePanelPress.SetTouchesEnabled(true);
  _ladybirdPress.SetTouchesEnabled(false);
  DimTo(0.85f, 0.5f);
  // As long as the dimming, so the panel appears on a fully dimmed scene.
  co_await wait(0.5f);

  if (panel) panel->SetActive(true);
  if (panelText) panelText->text = LangManager::GetTextFor(textID);
  Level3LadybirdScript* narrator = _ladybirdScript.get();
  if (narrator) {
    narrator->transform().SetPosition(narrator->panelPosition);
    narrator->ScaleToPanelScale();
    narrator->SetSortingLayerName("OverAll");
    narrator->SetSortingOrder(191);
    narrator->Talk(true, TextID::NONE);
  }
  auto* audio = AudioManager::Instance();
  if (audio) audio->PlaySoundEffect(ID::COMMON_SFX_LADYBIRD_PANEL, kLineVolume, true);
  if (textID == TextID::AUDIOBOOK_LADYBIRD_DIALOG && audio) {
    const AudioClipID lines[] = {ID::AUDIOBOOK_DIALOG_LADYBIRD_DIM_LIGHT,
                                 ID::AUDIOBOOK_DIALOG_LADYBIRD_PLAY_STORY};
    // One pause for the gap between the two lines.
    const float pauses[] = {0.3f};
    audio->PlayDialog(lines, pauses, kLineVolume, nullptr, narrator, AudioDialogPriority::High,
                      false);
  }

  co_await WaitForPanelPress();

  StopFireworks();
  // Looked up again, as is the narrator below, because the wait for a tap has no time limit and
  // the earlier pointers may no longer be valid.
  if ((audio = AudioManager::Instance())) {
    audio->StopSoundEffect(ID::COMMON_SFX_LADYBIRD_PANEL);
    audio->StopCurrentDialog();
  }
  if ((narrator = _ladybirdScript.get())) {
    narrator->transform().SetPosition(narrator->originalPosition);
    narrator->ScaleToOriginalScale();
    narrator->SetOriginalSorting();
    narrator->PlayIdle(false);
  }
  DimTo(0, 0.35f);
  if (panel) panel->SetActive(false);
  // Lets the dimming clear before the scene takes touches again.
  co_await wait(0.35f);

  _ladybirdPress.SetTouchesEnabled(true);
  // After the home button the blocker keeps swallowing touches.
  if (!_leaving) _fadePanelPress.SetTouchesEnabled(false);
  _helpRunning = false;
}

Routine AudiobookManager::WaitForPanelPress() {
  // Cleared on entry, so a tap on the blocker while the scene was still dimming does not close the
  // panel at once. The flag is then polled about 30 times a second.
  _panelWasPressed = false;
  while (!_panelWasPressed) co_await wait(1.0f / 30.0f);
  co_await nextFrame();
}

Routine AudiobookManager::SwitchToHomeScreen() {
  if (_story == Story::Playing) SetNeverSleep(false);
  co_await FadeToWhiteAndLoad("Home");
}

}  // namespace pb
