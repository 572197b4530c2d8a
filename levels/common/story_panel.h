#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

class GameObject;
class Text;

// What one explanation panel shows and how it closes; StoryLevelManager's
// ShowPanel plays it. Every ShowHelp… of a level is one of these:
//
//   co_await ShowPanel({.textID = TextID::LEVEL7_SCREEN_1,
//                       .clips = {AudioClipID::LEVEL7_DIALOG_LADYBIRD_INTRO}});
//   co_await ShowPanel({.panel = panelWithBag, .text = panelWithBagText,
//                       .textID = TextID::LEVEL7_SCREEN_BAG, .closing = PanelClosing::Bag});
enum class PanelClosing {
  // Closes after the tap: the narrator goes home, the dim clears, the
  // narrator's press and the arrows come back, then the blocker goes off.
  Close,
  // As Close, but the blocker goes off first (the bag panels).
  Bag,
  // The level's last panel: only the blocker goes off; the panel, the dim,
  // the narrator on the panel and the inactive arrows stay for the exit.
  StaysUp,
};

struct PanelDescription {
  // Empty: the manager's `panel` and `panelText`.
  Ref<GameObject> panel{};
  Ref<Text> text{};
  TextID textID = TextID::NONE;
  // Shown in place of textID's text when not empty (texts built from parts).
  std::string composedText{};
  // The narrator's lines, with `pauseAfterClip` after each but the last.
  std::vector<AudioClipID> clips{};
  float pauseAfterClip = 0.3f;
  bool interruptCurrentLine = false;
  bool fireworks = false;
  PanelClosing closing = PanelClosing::Close;
  // Off where stopping the line already returns the narrator to idle.
  bool narratorIdlesOnClosing = true;
  // Run when the panel has come up, and just before a closing panel is
  // hidden (what a panel animates while it is up).
  std::function<void()> onShown{};
  std::function<void()> beforeHidden{};
};

}  // namespace pb
