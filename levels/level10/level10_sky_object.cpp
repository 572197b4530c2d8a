/*
 * Turns taps on a sky object into questions to its manager, and carries special actions between
 * the manager and the press handler. A tap locks the object, stops its cue, plays its own reaction
 * and then asks the delegate, which unlocks it when the verdict or action is over. The handler's
 * report of an end travels back to that delegate the same way.
 */
#include "levels/level10/level10_sky_object.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "levels/common/screen_stretch.h"
#include "levels/common/visual_cue.h"
#include "levels/level10/level10_press_handlers.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level10SkyObject::Describe(ClassBuilder<Level10SkyObject>& c) {
  c.routine("UpdateStartPosition", &Level10SkyObject::UpdateStartPosition);
}

void Level10SkyObject::Awake() {
  _sa = GetComponent<SkeletonAnimation>();
  _pressGR.Attach(*gameObject(), this, kTouchPriority);
  StartRoutine("UpdateStartPosition");
}

void Level10SkyObject::Start() {
  // Set here: the scene gives the handler after the object is made.
  if (pressHandler) pressHandler->eventsDelegate = this;
  PlayVisualCue(visualCue.get());
}

Routine Level10SkyObject::UpdateStartPosition() {
  // The position is mapped from the screen's width, so it must wait until that is known.
  co_await ScreenWidthKnown();
  transform().SetPosition(ScreenStretch::Current().OnScreen(transform().position()));
}

void Level10SkyObject::OnPress() {
  if (_isLocked) return;
  _isLocked = true;
  StopVisualCue();
  PlayPressed();
  // With no delegate nobody would ever unlock the object, so it frees itself.
  if (auto* d = eventsDelegate.get())
    d->Level10SkyObjectWasPressed(*this);
  else
    _isLocked = false;
}

void Level10SkyObject::PlayPressed() {
  if (pressHandler) return;
  // The sounds cycle, 0, 1, 2, 0 for three of them; an empty list would mean a modulo by zero.
  if (!sfxClipIDs.empty()) {
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(sfxClipIDs[size_t(_sfxCounter) % sfxClipIDs.size()], kTapSoundVolume,
                             false);
    ++_sfxCounter;
  }
  PlaySequence(_sa.get(), {"pressed", "idle"}, true);
}

bool Level10SkyObject::PlaySpecialActivityAfterFoundLens() {
  if (!pressHandler) return false;
  pressHandler->HandlePress();
  return true;
}

void Level10SkyObject::StopSpecialActivity() {
  if (pressHandler) pressHandler->StopActivity();
}

void Level10SkyObject::StopVisualCue() { pb::StopVisualCue(visualCue.get()); }

void Level10SkyObject::Level10SkyObjectPressHandlerSpecialActionEnded(Level10SkyObjectPressHandler&) {
  if (auto* d = eventsDelegate.get()) d->Level10SkyObjectSpecialActionEnded(*this);
}

}  // namespace pb
