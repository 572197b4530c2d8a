#include "levels/level12/level12_dadizi.h"

#include "engine/tween/tween.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using A = AudioClipID;

bool IsDadiziLine(AudioClipID clip) {
  return clip == A::LEVEL12_DIALOG_DADIZI_1 || clip == A::LEVEL12_DIALOG_DADIZI_2 ||
         clip == A::LEVEL12_DIALOG_DADIZI_3;
}

}  // namespace

// Caught on her way home, she stays where the finger took her.
void Level12Dadizi::OnTouchTaken() { tween::Stop(gameObject()); }

void Level12Dadizi::OnPress() {
  if (eventsDelegate && !isBusy()) eventsDelegate->Level12DadiziWasPressed();
}

void Level12Dadizi::OnSwipe() {
  if (eventsDelegate) eventsDelegate->Level12DadiziWasSwiped();
}

void Level12Dadizi::PlayPressed() {
  if (auto* audio = AudioManager::Instance()) {
    audio->StopSoundEffect(A::LEVEL12_SFX_BOWL_THROW);
    audio->PlaySoundEffect(A::LEVEL12_SFX_BOWL_THROW, 0.5f, false);
  }
  PlayThenIdle("pressed");
}

void Level12Dadizi::PlaySwiped() { PlayThenIdle("swiped"); }

void Level12Dadizi::StartTalkAnimation(AudioClipID clipID) {
  if (!IsDadiziLine(clipID)) return;
  // Her clips and her subtitles bear the same numbers.
  BeginLine(TextID(int(clipID)));
  PlayPressed();
}

void Level12Dadizi::StopTalkAnimation(AudioClipID clipID) {
  if (IsDadiziLine(clipID)) EndLine();
}

}  // namespace pb
