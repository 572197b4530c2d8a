/*
 * Turns the start and end of an audio clip into a subtitle bubble and a method call on the clip's
 * target. Awake copies the scene list into a map keyed by clip; later changes to the list have no
 * effect. Until it has run, neither talk method finds an item.
 */
#include "narration/text/simple_audio_animation_callback.h"

#include <exception>

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

void CallOnTarget(const Ref<GameObject>& target, const std::string& method) {
  if (target && !method.empty())
    target->SendMessage(method, {}, SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void SimpleAudioAnimationCallback::Awake() {
  for (const auto& entry : audioAnimationDataList)
    _audioAnimationData[entry.clipID] = entry.audioAnimationItem;
}

const SimpleAudioAnimationItem* SimpleAudioAnimationCallback::Find(AudioClipID clipID) const {
  auto it = _audioAnimationData.find(clipID);
  return it == _audioAnimationData.end() ? nullptr : &it->second;
}

void SimpleAudioAnimationCallback::StartTalkAnimation(AudioClipID clipID) {
  const SimpleAudioAnimationItem* item = Find(clipID);
  if (!item) return;
  if (item->textID != TextID::NONE) {
    if (auto* bubble = GetComponent<TextBubbleHandler>()) {
      // Marks the line as showing first, so SetText can hide the holder again when the text is
      // empty.
      bubble->ShowBubble();
      // A text the table lacks must not cost the actor its talk animation.
      Guarded(*this, "SetText", [&] { bubble->SetText(item->textID); });
    } else {
      Log::Error("SimpleAudioAnimationCallback on \"" + name() +
                 "\" has no TextBubbleHandler: the subtitle is not shown.");
    }
  }
  CallOnTarget(item->target, item->animationStartFunctionName);
}

void SimpleAudioAnimationCallback::StopTalkAnimation(AudioClipID clipID) {
  // Hidden before the lookup, so even a clip without an item closes the bubble.
  if (auto* bubble = GetComponent<TextBubbleHandler>()) bubble->HideBubble();
  if (const SimpleAudioAnimationItem* item = Find(clipID))
    CallOnTarget(item->target, item->animationEndFunctionName);
}

}  // namespace pb
