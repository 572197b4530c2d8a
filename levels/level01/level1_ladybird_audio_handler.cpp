/*
 * Ties the start and end of a voice line to the narrator's animation, bubble and background loop.
 * Awake turns the scene's list into a lookup by clip, which the start of a line needs to find its
 * subtitle and movement. Start and stop share one loop handle.
 */
#include "levels/level01/level1_ladybird_audio_handler.h"

#include "engine/core/game_object.h"

#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level1LadybirdAudioHandler::Awake() {
  for (const auto& entry : audioAnimationDataList)
    audioAnimationData[entry.clipID] = entry.audioAnimationItem;
}

void Level1LadybirdAudioHandler::StartTalkAnimation(AudioClipID clipID) {
  auto it = audioAnimationData.find(clipID);
  // A clip without an entry changes nothing, not even a loop that is already running.
  if (it == audioAnimationData.end()) return;
  if (auto* narrator = GetComponent<Level3LadybirdScript>())
    narrator->Talk(it->second.moveAround, it->second.textID);
  // The handle holds one loop, so the old one has to stop before its handle is overwritten and
  // lost.
  StopPanelLoop();
  if (AudioManager* audio = AudioManager::Instance())
    _panelLoop =
        audio->PlaySoundEffect(AudioClipID::COMMON_SFX_LADYBIRD_PANEL, kPanelSoundVolume, true);
}

void Level1LadybirdAudioHandler::StopTalkAnimation(AudioClipID) {
  if (auto* bubble = GetComponent<TextBubbleHandler>()) bubble->HideBubble();
  StopPanelLoop();
  if (auto* narrator = GetComponent<Level3LadybirdScript>()) narrator->PlayIdle(false);
}

void Level1LadybirdAudioHandler::StopPanelLoop() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSoundEffect(_panelLoop);
  _panelLoop = {};
}

}  // namespace pb
