/*
 * Turns the taps and drags found by the shared touch base into typed reports to each object's
 * delegate. Items report every tap and then play a sound. Rocks and stones hold tap reports back
 * while _isBusyTalking is set, which the talk callbacks switch on and off; their drag reports go
 * out regardless.
 */
#include "levels/level08/level8_flying_actors.h"

#include "narration/audio/audio_manager.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

// An empty delegate drops the report, so an object works without a receiver.
template <class Delegate, class Call>
void Tell(const Ref<Delegate>& delegate, Call call) {
  if (Delegate* d = delegate.get()) call(*d);
}

}  // namespace

void Level8Item::OnPress() {
  PlayPressed();
  // The report goes out before clipIDWhenPressed is read, so a clip the receiver sets during the
  // call is heard on this same tap.
  Tell(eventsDelegate, [this](ILevel8ItemSubscriber& d) { d.Level8ItemWasPressed(*this); });
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(clipIDWhenPressed, 0.5f, false);
}

void Level8Item::ReportDragStarted() {
  Tell(eventsDelegate, [this](ILevel8ItemSubscriber& d) { d.Level8ItemDragStarted(*this); });
}

void Level8Item::ReportDragEnded() {
  Tell(eventsDelegate, [this](ILevel8ItemSubscriber& d) { d.Level8ItemDragEnded(*this); });
}

void Level8TalkingFlyingTouch::Awake() {
  // The base call fetches the skeleton that PlayPressed needs.
  Level8FlyingTouch::Awake();
  _textBubble = GetComponent<TextBubbleHandler>();
}

void Level8TalkingFlyingTouch::OnDestroy() {
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

void Level8TalkingFlyingTouch::OnPress() {
  PlayPressed();
  if (!_isBusyTalking) ReportPress();
}

void Level8TalkingFlyingTouch::StartTalkAnimation(AudioClipID clipID) {
  TextID text = TextID::NONE;
  if (clipID == AudioClipID::LEVEL8_DIALOG_STONE_1) text = TextID::LEVEL8_STONE_1;
  if (clipID == AudioClipID::LEVEL8_DIALOG_STONE_2) text = TextID::LEVEL8_STONE_2;
  // Other clips leave before the busy flag is set, so they do not block taps. A known line sets it
  // even when there is no bubble.
  if (text == TextID::NONE) return;
  if (_textBubble) {
    _textBubble->SetText(text);
    _textBubble->ShowBubble();
  }
  _isBusyTalking = true;
}

void Level8TalkingFlyingTouch::StopTalkAnimation(AudioClipID) {
  if (_textBubble) _textBubble->HideBubble();
  _isBusyTalking = false;
}

void Level8Rock::ReportPress() {
  Tell(eventsDelegate, [this](ILevel8RockSubscriber& d) { d.Level8RockWasPressed(*this); });
}

void Level8Rock::ReportDragStarted() {
  Tell(eventsDelegate, [this](ILevel8RockSubscriber& d) { d.Level8RockDragStarted(*this); });
}

void Level8Rock::ReportDragEnded() {
  Tell(eventsDelegate, [this](ILevel8RockSubscriber& d) { d.Level8RockDragEnded(*this); });
}

void Level8Stone::ReportPress() {
  Tell(eventsDelegate, [this](ILevel8StoneSubscriber& d) { d.Level8StoneWasPressed(*this); });
}

void Level8Stone::ReportDragStarted() {
  Tell(eventsDelegate, [this](ILevel8StoneSubscriber& d) { d.Level8StoneDragStarted(*this); });
}

void Level8Stone::ReportDragEnded() {
  Tell(eventsDelegate, [this](ILevel8StoneSubscriber& d) { d.Level8StoneDragEnded(*this); });
}

}  // namespace pb
