// The explanation panel of the story levels.
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/scene/panel_event.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/story_level_manager.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

constexpr float kPanelDim = 0.85f;
constexpr float kDimInSeconds = 0.5f;
constexpr float kDimOutSeconds = 0.35f;
constexpr int kNarratorPanelSortingOrder = 191;
constexpr float kPanelSoundVolume = 0.5f;
constexpr float kPanelLineVolume = 0.5f;

}  // namespace

// The description is moved into the routine's by-value parameter, so the texts, clips and
// callbacks stay alive across the waits after this call has returned.
void StoryLevelManager::StartPanel(PanelDescription description) {
  StartRoutine(ShowPanel(std::move(description)));
}

Routine StoryLevelManager::ShowPanel(PanelDescription d) {
  // Tickets let a newer panel take over from a running one. If the first call holds 1 and a second
  // raises the counter to 2, the first finds itself superseded at its next check and leaves the
  // closing to the second.
  const int ticket = ++_panelTicket;
  auto superseded = [this, ticket] { return ticket != _panelTicket; };

  // ---- the screen dims; only the panel's tap counts now
  _fadePanelPress.SetTouchesEnabled(true);
  _ladybirdPress.SetTouchesEnabled(false);
  SetArrowsActive(false);
  if (navigationHandler) navigationHandler->DismissDialog();
  DimTo(kPanelDim, kDimInSeconds);
  co_await wait(kDimInSeconds);
  // Nothing has been shown yet, so leaving here needs no undoing: the newer call sets the same
  // touches, arrows and dim.
  if (superseded()) co_return;

  // ---- the panel and the narrator on it
  Ref<GameObject> shown = d.panel ? d.panel : panel;
  // A description with its own panel but no text leaves this empty, so the shared panelText is not
  // written for a panel it does not belong to.
  Ref<Text> text = d.text ? d.text : (d.panel ? Ref<Text>() : panelText);
  // Hides a panel left up by a superseded or StaysUp call. This must come before _shownPanelTextID
  // is overwritten, because the hidden report needs the old panel's ID. When the same object is
  // shown again it stays active and no hidden report goes out.
  if (_shownPanel && _shownPanel != shown) {
    _shownPanel->SetActive(false);
    TellPanelHidden(*_shownPanel, ToString(_shownPanelTextID));
  }
  _shownPanel = shown;
  _shownPanelTextID = d.textID;
  if (shown) shown->SetActive(true);
  if (text)
    text->text = d.composedText.empty() ? LangManager::GetTextFor(d.textID) : d.composedText;
  if (Level3LadybirdScript* n = _ladybirdScript.get()) {
    n->transform().SetPosition(n->panelPosition);
    n->ScaleToPanelScale();
    n->SetSortingLayerName("OverAll");
    n->SetSortingOrder(kNarratorPanelSortingOrder);
  }
  auto* audio = AudioManager::Instance();
  if (audio)
    audio->PlaySoundEffect(AudioClipID::COMMON_SFX_LADYBIRD_PANEL, kPanelSoundVolume, true);
  if (!d.clips.empty()) {
    NarratorSays({.clips = d.clips,
                  .pausesAfterClips = std::vector<float>(d.clips.size(), d.pauseAfterClip),
                  .priority = AudioDialogPriority::High,
                  .interruptCurrent = d.interruptCurrentLine,
                  .volume = kPanelLineVolume});
  }
  if (d.fireworks) StartFireworks();
  if (d.onShown) d.onShown();
  if (shown) TellPanelShown(*shown, ToString(d.textID));

  // ---- the tap, or a newer panel
  _panelWasPressed = false;
  // The flag was cleared just above, so a tap made during the dim or before the panel came up does
  // not close it.
  co_await pollUntil([this, superseded] { return _panelWasPressed || superseded(); },
                     kPanelPollSeconds);
  if (superseded()) co_return;

  StopFireworks();
  // Fetched again, because the manager found before the wait may be gone by the time the tap
  // comes.
  if ((audio = AudioManager::Instance())) {
    audio->StopSoundEffect(AudioClipID::COMMON_SFX_LADYBIRD_PANEL);
    audio->StopCurrentDialog();
  }
  // _shownPanel stays set on this path, which lets a later call with a different panel hide this
  // one.
  if (d.closing == PanelClosing::StaysUp) {
    _fadePanelPress.SetTouchesEnabled(false);
    co_return;
  }

  // ---- closing
  if (d.closing == PanelClosing::Bag) _fadePanelPress.SetTouchesEnabled(false);
  if (Level3LadybirdScript* n = _ladybirdScript.get()) {
    n->transform().SetPosition(n->originalPosition);
    n->ScaleToOriginalScale();
    n->SetOriginalSorting();
    if (d.narratorIdlesOnClosing) n->PlayIdle(false);
  }
  DimTo(0, kDimOutSeconds);
  // Runs while the panel is still active, so the callback can still work on what the panel shows.
  if (d.beforeHidden) d.beforeHidden();
  if (shown) {
    shown->SetActive(false);
    TellPanelHidden(*shown, ToString(d.textID));
  }
  if (_shownPanel == shown) _shownPanel = nullptr;
  // With Close the fade panel keeps taking the taps through these 0.35 seconds; with Bag it gave
  // them up before the fade.
  co_await wait(kDimOutSeconds);
  // A panel started meanwhile, or an exit, owns the presses and arrows now.
  if (superseded() || isExiting()) co_return;
  _ladybirdPress.SetTouchesEnabled(true);
  SetArrowsActive(true);
  _fadePanelPress.SetTouchesEnabled(false);
}

}  // namespace pb
