// The sign, Dadizi's head, the letters and the bag of the highway scene.
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_bag_swallow.h"
#include "levels/level06/level6_dadizi_head.h"
#include "levels/level06/level6_envelope_dadizi.h"
#include "levels/level06/level6_envelope_offset.h"
#include "levels/level06/level6_envelope_octopus.h"
#include "levels/level06/level6_mailman.h"
#include "levels/level06/level6_manager.h"
#include "levels/level06/level6_ufo.h"
#include "narration/audio/audio_manager.h"

namespace pb {

namespace {
constexpr float kSignVolume = 0.3f;
constexpr float kHeadDuckHeight = 800;
constexpr float kEnvelopesAppearSeconds = 0.85f;
}  // namespace

// -------------------------------------------------------------------- sign

float Level6Manager::ShowSign() {
  auto* audio = AudioManager::Instance();
  // The sound sets the pace: the sign grows and slides for as long as the clip lasts, and
  // GamePhase1 times its waits by the returned value. Without an audio manager the value is 0.
  const float seconds = audio ? audio->GetDurationForClipID(AudioClipID::LEVEL6_SFX_SIGN) : 0;
  if (audio) audio->PlaySoundEffect(AudioClipID::LEVEL6_SFX_SIGN, kSignVolume, false);
  if (sign) {
    tween::scaleTo(sign.get(), {1, 1, 1}).time(seconds).ease(Ease::Linear).start();
    tween::moveTo(sign.get(), _signTargetPosition).time(seconds).ease(Ease::Linear).start();
  }
  return seconds;
}

void Level6Manager::MoveSignAway(float speed) {
  if (!sign) return;
  // The scaling takes a time and the move takes a speed, so the time is worked out to make both
  // end together. From (382, 221) to (-1390, -480), before any screen stretch, is about 1906
  // units, or about 2.4 s at speed 800.
  const float t = Vector3::Distance(sign->transform().position(), _signOutOfScreenPosition) / speed;
  tween::scaleTo(sign.get(), {1.2f, 1.2f, 1.2f}).time(t).ease(Ease::Linear).start();
  tween::moveTo(sign.get(), _signOutOfScreenPosition).speed(speed).ease(Ease::Linear).start();
}

void Level6Manager::MoveFullDadiziAway(float speed) {
  if (dadizi)
    tween::moveTo(dadizi.get(), _dadiziOutOfScreenPosition).speed(speed).ease(Ease::Linear).start();
}

// ------------------------------------------------------------- the head

void Level6Manager::DadiziHeadWasPressed() {
  // A tap while the head is ducking is dropped whole: it is not counted and does not end the wait
  // in GamePhase2.
  if (!_dadiziHeadScript || _dadiziHeadScript->isBusy) return;
  _wasDadiziHeadPressed = true;
  const int c = _dadiziHeadActionCounter;
  // While neither the mailman nor the UFO has moved away, the answers alternate: c = 0 speaks the
  // first line, 1 ducks, 2 speaks the second line, 3 ducks again.
  if (c == 0) {
    PlayLine(AudioClipID::LEVEL6_DIALOG_DADIZI_HEAD_1, AudioDialogPriority::Low,
             _dadiziHeadScript.get());
    _dadiziHeadActionCounter = 1;
    return;
  }
  _dadiziHeadActionCounter = c + 1;
  // True once the mailman or the UFO has moved away; from then on even counts duck too, except the
  // very first tap. The china is not asked.
  const bool trafficLeft = (_mailmanScript && _mailmanScript->movedAway()) ||
                           (_ufoScript && _ufoScript->movedAway());
  if (c % 2 == 1 || trafficLeft)
    StartRoutine("HideAndShowDadiziHead");
  else
    PlayLine(AudioClipID::LEVEL6_DIALOG_DADIZI_HEAD_2, AudioDialogPriority::Low,
             _dadiziHeadScript.get());
}

Routine Level6Manager::HideAndShowDadiziHead() {
  if (!_dadiziHeadScript) co_return;
  // Held in a local and tested again after the waits, as the head may be gone by then.
  Ref<Level6DadiziHead> head = _dadiziHeadScript;
  head->isBusy = true;
  // Its place, not where it is: a tap while it still slides back would
  // otherwise move its place up each time, until it stays out of view.
  const Vector3 p0 = head->onScreenPosition();
  // An earlier slide may still be running and would pull against the new one.
  tween::Stop(head->gameObject());
  tween::moveTo(head->gameObject(), p0 + Vector3{0, kHeadDuckHeight, 0})
      .time(0.7f).ease(Ease::InQuad).start();
  // The 0.7 s climb comes first, then 1.5 s out of view. The head starts down 2.2 s after the tap,
  // answers again at 3.2 s and is in place at 5.2 s.
  co_await wait(0.7f);
  co_await wait(1.5f);
  if (!head) co_return;
  tween::moveTo(head->gameObject(), p0).time(3).start();
  co_await wait(1);
  // It answers again while it still slides down.
  if (head) head->isBusy = false;
  co_await nextFrame();
}

// ------------------------------------------------------------ the letters

Routine Level6Manager::ShowEnvelopes() {
  Log::Info("showing envelopes");
  // Read as the letters appear, so they start from where he is now; without a mailman they are
  // placed around the origin.
  const Vector3 basket = mailman ? mailman->transform().position() : Vector3{};
  for (const Ref<GameObject>* o : {&envelopeDadizi, &envelopeRandom, &envelopeOctopus}) {
    GameObject* letter = o->get();
    if (!letter) continue;
    // Scaled to nothing before being switched on, so that no letter flashes up at full size ahead
    // of AppearOnScreen.
    letter->transform().SetLocalScale({0, 0, 0});
    letter->SetActive(true);
    auto* offset = letter->GetComponent<Level6EnvelopeOffset>();
    letter->transform().SetPosition(basket + (offset ? offset->offsetFromMailman : Vector3{}));
  }
  // The letters have only just been switched on; two frames pass before their scripts are called.
  co_await nextFrame();
  co_await nextFrame();
  if (_envelopeDadiziScript) {
    // Only Dadizi's letter is given the basket bone, and before it starts to appear; the other two
    // appear where they were placed.
    if (_mailmanScript) _envelopeDadiziScript->MoveWithBone(_mailmanScript->basketBone());
    _envelopeDadiziScript->AppearOnScreen(kEnvelopesAppearSeconds);
  }
  if (_envelopeRandomScript) _envelopeRandomScript->AppearOnScreen(kEnvelopesAppearSeconds);
  if (_envelopeOctopusScript) _envelopeOctopusScript->AppearOnScreen(kEnvelopesAppearSeconds);
}

void Level6Manager::Level6EnvelopeDadiziDraggingDidStart(GameObject&) {
  // Undone by the Shrink after a missed drop, or by GamePhase3 once the letter is in the bag.
  if (_bagScript) _bagScript->Enlarge(0.2f);
}

void Level6Manager::Level6EnvelopeDadiziDraggingDidFinish(GameObject& envelope) {
  if (_bagScript && IsDroppedOnBag(*_bagScript, envelope)) {
    StartRoutine("PutEnvelopeDadiziInBag");
    return;
  }
  if (_bagScript) _bagScript->Shrink(0.3f);
  if (_envelopeDadiziScript && _mailmanScript)
    _envelopeDadiziScript->MoveToBone(_mailmanScript->basketBone());
}

Routine Level6Manager::PutEnvelopeDadiziInBag() {
  if (_envelopeDadiziScript) {
    // The letter is on its way into the bag and must not be picked up again.
    _envelopeDadiziScript->DisableTouches();
    _envelopeDadiziScript->StopVisualCue();
  }
  // The flag goes up through the callback, and that ends the wait in GamePhase3.
  // TransitionToPhase4 may stop this routine by name, and then sets the flag itself.
  co_await SwallowIntoBag(envelopeDadizi, _bagScript, {},
                          [this] { _isEnvelopeDadiziInBag = true; });
}

}  // namespace pb
