// The explanation panels, the narrator's replay tap, the wobbles and the hint
// arrows of Lubka's room.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/scene/camera_manager.h"
#include "framework/scene/panel_event.h"
#include "framework/ui/hinting_arrow.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level02/level2_manager.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr const char* kWobbleTweenName = "WobbleItem";

// Does nothing when the scene has no such text assigned.
void SetText(const Ref<Text>& text, TextID id) {
  if (text) text->text = LangManager::GetTextFor(id);
}

}  // namespace

void Level2Manager::ShowHelp1() { StartRoutine(ShowHelp1IE(false)); }
void Level2Manager::ShowHelp2() { StartRoutine(ShowHelp2IE(false)); }

// Empty after the well-done panel has opened, so a replay request is then ignored.
void Level2Manager::ShowHelp() {
  if (helpAction) helpAction();
}

Routine Level2Manager::ShowHelp1IE(bool fireworks) {
  co_await ShowPanel(Panel::FindWand, fireworks);
}
Routine Level2Manager::ShowHelp2IE(bool fireworks) {
  co_await ShowPanel(Panel::TidyRoom, fireworks);
}
Routine Level2Manager::ShowHelp3IE(bool fireworks) {
  co_await ShowPanel(Panel::WellDone, fireworks);
}

// Runs one panel from opening to dismissal: it sets the replay action, moves touches from the
// narrator to the fade panel, shows the board, suspends until the press and then undoes the
// set-up. The well-done panel returns before most of the undoing.
Routine Level2Manager::ShowPanel(Panel panel, bool fireworks) {
  // ---- opening
  switch (panel) {
    case Panel::FindWand:
      helpAction = [this] { ShowHelp1(); };
      break;
    case Panel::TidyRoom:
      // Closing this panel raises updateIdle again.
      updateIdle = false;
      timeIdle = 0;
      helpAction = [this] { ShowHelp2(); };
      break;
    case Panel::WellDone:
      helpAction = nullptr;
      updateIdle = false;
      timeIdle = 0;
      break;
  }
  // With the narrator's taps off, a replay cannot start a second panel on top of this one.
  _fadePanelPress.SetTouchesEnabled(true);
  _ladybirdPress.SetTouchesEnabled(false);
  if (navigationHandler) {
    navigationHandler->areArrowsActive = false;
    // A navigation dialog that is already open must not stay up together with the panel.
    navigationHandler->DismissDialog();
  }
  auto* audio = AudioManager::Instance();
  if (panel == Panel::WellDone && audio)
    audio->PlaySoundEffect(ID::COMMON_SFX_GAME_END, 0.5f, false);
  DimTo(0.85f, panel == Panel::FindWand ? 0.5f : 1.f);
  co_await wait(0.5f);

  // ---- showing
  if (panel == Panel::FindWand) {
    if (auto* cm = CameraManager::Instance()) cm->OffsetX(-5000);
  }
  // Fetched again because a pointer taken before a suspension need not be valid after it.
  audio = AudioManager::Instance();
  if (audio) audio->PlaySoundEffect(ID::COMMON_SFX_LADYBIRD_PANEL, 0.5f, true);
  // Lifts the narrator to the panel's place, size and sorting layer; the closing steps undo all
  // three.
  if (Level3LadybirdScript* narrator = _ladybirdScript.get()) {
    narrator->SetSortingLayerName("OverAll");
    narrator->SetSortingOrder(151);
    narrator->transform().SetLocalPosition(narrator->panelPosition);
    float s = narrator->panelScale;
    narrator->transform().SetLocalScale({s, s, s});
  }
  if (panel == Panel::FindWand) {
    NarratorSays(
        {.clips = {ID::LEVEL2_DIALOG_LADYBIRD_FIND_WAND_1, ID::LEVEL2_DIALOG_LADYBIRD_FIND_WAND_2},
         .pausesAfterClips = {0.3f},
         .interruptCurrent = true});
  } else {
    NarratorSays({.clips = {panel == Panel::TidyRoom ? ID::LEVEL2_DIALOG_LADYBIRD_TIDY_ROOM
                                                     : ID::LEVEL2_DIALOG_LADYBIRD_CONGRATZ},
                  .interruptCurrent = true});
  }
  if (panel == Panel::FindWand) {
    // The texts are set before the board is activated, so it does not appear with old wording.
    SetText(textTabloMagic1, TextID::LEVEL2_SCREEN_1_UP);
    SetText(textTabloMagic2, TextID::LEVEL2_SCREEN_1_DOWN);
    if (tabloMagic) tabloMagic->SetActive(true);
    if (GameObject* wand = panelMagicWand.get()) {
      // Read before the tween starts, since stopping a ping-pong tween can leave the wand at a
      // size between its two ends.
      _panelMagicWandScale = wand->transform().localScale();
      tween::scaleBy(wand, {1.15f, 1.15f, 1.15f})
          .time(0.4f)
          .ease(Ease::Linear)
          .loop(LoopType::PingPong)
          .includeChildren(true)
          .start();
    }
  } else {
    SetText(textTabloNormal,
            panel == Panel::TidyRoom ? TextID::LEVEL2_SCREEN_2 : TextID::LEVEL2_SCREEN_3);
    if (tabloNormal) tabloNormal->SetActive(true);
  }
  if (fireworks) StartFireworks();
  // Board and text stay in locals across the wait, so the shown and hidden reports name the same
  // pair. For the magic board only the upper text is reported.
  const Ref<GameObject> board = panel == Panel::FindWand ? tabloMagic : tabloNormal;
  const std::string_view boardText = ToString(panel == Panel::FindWand ? TextID::LEVEL2_SCREEN_1_UP
                                              : panel == Panel::TidyRoom ? TextID::LEVEL2_SCREEN_2
                                                                         : TextID::LEVEL2_SCREEN_3);
  if (board) TellPanelShown(*board, boardText);

  co_await WaitForPanelPress();

  // ---- closing
  _fadePanelPress.SetTouchesEnabled(false);
  StopFireworks();
  if (auto* a = AudioManager::Instance()) {
    a->StopSoundEffect(ID::COMMON_SFX_LADYBIRD_PANEL);
    // The press may come in the middle of a sentence, so the speech ends with the panel.
    a->StopCurrentDialog();
  }
  // The dimming, board and narrator stay as they are, and the narrator's taps and the arrows
  // remain off.
  if (panel == Panel::WellDone) co_return;

  if (Level3LadybirdScript* narrator = _ladybirdScript.get()) {
    narrator->transform().SetLocalPosition(narrator->originalLocalPosition);
    narrator->ScaleToOriginalScale();
  }
  DimTo(0, 0.5f);
  if (panel == Panel::FindWand) {
    if (GameObject* wand = panelMagicWand.get()) {
      // Stopped first, because a running tween would overwrite the restored scale.
      tween::Stop(wand);
      wand->transform().SetLocalScale(_panelMagicWandScale);
    }
    if (tabloMagic) tabloMagic->SetActive(false);
  } else {
    if (tabloNormal) tabloNormal->SetActive(false);
    // Only the tidy-room panel gets here; the well-done panel has already returned.
    updateIdle = true;
  }
  if (board) TellPanelHidden(*board, boardText);
  if (Level3LadybirdScript* narrator = _ladybirdScript.get()) narrator->SetOriginalSorting();
  // Taps and arrows come back last, once the board is hidden and the narrator is back in place.
  _ladybirdPress.SetTouchesEnabled(true);
  if (navigationHandler) navigationHandler->areArrowsActive = true;
}

// ------------------------------------------------------------------ wobble

void Level2Manager::WobbleItem(DraggableItem& item) {
  GameObject* object = item.gameObject();
  // The item should be at rest when this is called: the scale read here is the one it returns to
  // after the wobble.
  Vector3 scale = object->transform().localScale();
  tween::scaleBy(object, {1.1f, 1.1f, 1.1f})
      .name(kWobbleTweenName)
      .time(0.4f)
      .ease(Ease::Linear)
      .loop(LoopType::PingPong)
      .includeChildren(true)
      .start();
  StartRoutine(StopWobbleAfter(Ref<DraggableItem>(&item), scale));
}

Routine Level2Manager::StopWobbleAfter(Ref<DraggableItem> item, Vector3 scale) {
  co_await wait(3);
  // An item that was destroyed or locked during the wait is left alone.
  if (!item || item->IsLocked()) co_return;
  GameObject* object = item->gameObject();
  // Stopping by name spares other tweens on the same object, such as a movement.
  tween::StopByName(object, kWobbleTweenName);
  // The wobble usually stops partway: at 0.4 seconds a swing, seven swings take 2.8 seconds and
  // the eighth is about half done at 3. This short tween brings the item back to its saved scale,
  // under the same name so that it can be stopped the same way.
  tween::scaleTo(object, scale)
      .name(kWobbleTweenName)
      .time(0.2f)
      .delay(0.001f)
      .ease(Ease::Linear)
      .includeChildren(true)
      .start();
}

void Level2Manager::WobbleItems() {
  for (const auto& item : items)
    if (item && !item->IsLocked() && item->gameObject()->activeInHierarchy()) WobbleItem(*item);
}

// -------------------------------------------------------------- hint arrow

Routine Level2Manager::ShowDraggableItemHintingArrow() {
  // Cleared first so that the random index cannot land on an empty reference.
  std::erase_if(_unlockedItems, [](const Ref<DraggableItem>& item) { return !item; });
  if (_unlockedItems.empty()) co_return;
  // The indexing relies on the upper bound being exclusive: three items give 0, 1 or 2.
  int index = Random::Range(0, static_cast<int>(_unlockedItems.size()));
  // Held as a Ref because the item may disappear during the wait below. An item without an arrow
  // ends the hint here.
  Ref<HintingArrow> arrow = _unlockedItems[index]->gameObject()->GetComponent<HintingArrow>();
  if (!arrow) co_return;
  arrow->Show();

  Camera* camera = nullptr;
  if (auto* cm = CameraManager::Instance()) camera = cm->camera();
  // The main camera stands in when the camera manager is absent or has no camera.
  if (!camera) camera = Camera::main();
  if (camera) {
    // In camera space x is 0 at the middle of the view and the edges lie at plus and minus half,
    // wherever the camera stands.
    Matrix4 toCamera = camera->worldToCameraMatrix();
    Vector3 a = toCamera.MultiplyPoint(arrow->startPos());
    Vector3 b = toCamera.MultiplyPoint(arrow->endPos());
    float half = camera->halfWidth();
    // Keeps a margin of 100 units. With a half width of 500, a point at 450 counts as near the
    // edge and one at 380 does not.
    auto nearEdge = [half](float x) { return x - 100 < -half || x + 100 > half; };
    // The test uses camera space but the target is a world position, halfway between the arrow's
    // ends: 800 and 1200 give 1000.
    if (nearEdge(a.x) || nearEdge(b.x))
      TweenCameraToX((arrow->startPos().x + arrow->endPos().x) / 2, 1.5f);
  }
  // Includes any camera move, so after a pan of 1.5 seconds the arrow stays for about 3 more.
  co_await wait(4.5f);
  if (arrow) arrow->Hide();
}

}  // namespace pb
