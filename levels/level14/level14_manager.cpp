/*
 * Runs a colouring level of three pictures. The Game routine polls a flag that the cookie button
 * sets, and each press moves _currentPhase on, which selects both the next picture and its panel.
 * Bucket and part taps bypass that loop: they change the selected colour and paint with it at
 * once. After the third picture Game shows a last panel and hands over to GoToLevel15, which the
 * next arrow also names.
 */
#include "levels/level14/level14_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/scene/panel_event.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level14/level14_brush.h"
#include "levels/level14/level14_colored_object_part.h"
#include "levels/level14/level14_colour_bucket.h"
#include "levels/level14/level14_cookie_button.h"
#include "levels/level14/level14_panel_with_cookie.h"
#include "narration/audio/audio_manager.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

constexpr float kSfxVolume = 0.5f;
constexpr float kComingSoonDim = 0.85f;
constexpr float kDimInSeconds = 0.5f;
constexpr float kComingSoonCloseSeconds = 0.35f;
constexpr int kSideFrameOrder = 50;
// Half the width of a 21:9 screen 1536 units high is 1792; less the 1024 of half the picture, that
// leaves a strip 768 wide.
constexpr Vector2 kSideFrameSize{1536.f * 21 / 9 / 2 - 1024, 1536};

void PlaySfx(AudioClipID clip) {
  if (auto* audio = AudioManager::Instance()) audio->PlaySoundEffect(clip, kSfxVolume, false);
}

// The first clip of a cookie panel; every one then goes on with the same
// instruction.
std::vector<AudioClipID> CookiePanelClips(TextID textID) {
  switch (textID) {
    case T::LEVEL14_LADYBIRD_INTRO:
      return {A::LEVEL14_DIALOG_LADYBIRD_INTRO_1, A::LEVEL14_DIALOG_LADYBIRD_INTRO_2};
    case T::LEVEL14_LADYBIRD_STOLEN_COLORS_1:
      return {A::LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_1, A::LEVEL14_DIALOG_LADYBIRD_INTRO_2};
    case T::LEVEL14_LADYBIRD_STOLEN_COLORS_2:
      return {A::LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_2, A::LEVEL14_DIALOG_LADYBIRD_INTRO_2};
    default:
      // An unlisted text gets an empty clip list, so its panel comes without speech.
      return {};
  }
}

// Pictures 2 and 3 alternate between the two stolen-colours panels.
TextID StolenColoursPanel(int phase) {
  // Relies on the two text IDs being neighbours: phase 1 gives the ID after STOLEN_COLORS_1, phase
  // 2 gives STOLEN_COLORS_1 itself.
  return TextID(int(T::LEVEL14_LADYBIRD_STOLEN_COLORS_1) + (phase & 1));
}

}  // namespace

void Level14Manager::Describe(ClassBuilder<Level14Manager>& c) {
  // Routines are also started by name, so these strings must match those in StartRoutine,
  // StopRoutine, firstRoutine and the arrow methods.
  c.routine("Game", &Level14Manager::Game)
      .routine("GoToLevel13", &Level14Manager::GoToLevel13)
      .routine("GoToLevel15", &Level14Manager::GoToLevel15)
      .routine("ShowHelp", &Level14Manager::ShowHelp)
      .routine("ShowHelpWithCookie", &Level14Manager::ShowHelpWithCookie)
      .routine("ShowHelpWithComingSoon", &Level14Manager::ShowHelpWithComingSoon);
}

Level14Manager::Level14Manager() {
  firstRoutine = "Game";
  gameLogicRoutines = {"Game"};
}

// ------------------------------------------------------------------- start

void Level14Manager::OnSceneStart() {
  if (cookieButton) cookieButton->eventsDelegate = this;
  // Found before the pictures are hidden: a picture hidden in the scene data
  // would keep parts that tell no one.
  for (auto* bucket : engine().FindObjectsOfType<Level14ColourBucket>())
    bucket->eventsDelegate = this;
  for (auto* part : engine().FindObjectsOfType<Level14ColoredObjectPart>())
    part->eventsDelegate = this;
  ShowPicture(0);
  AddSideFrames();
}

void Level14Manager::ShowPicture(int index) {
  // Hiding all of them first keeps at most one picture visible; an index out of range leaves none.
  for (auto& picture : objectsForColoring)
    if (picture) picture->SetActive(false);
  if (index >= 0 && index < int(objectsForColoring.size()) && objectsForColoring[index])
    objectsForColoring[index]->SetActive(true);
}

void Level14Manager::AddSideFrames() {
  Camera* camera = Camera::main(engine());
  if (!camera || camera->aspect() <= kWideAspect || !frame) return;
  GameObject* parent = frame->transform().parent() ? frame->transform().parent()->gameObject()
                                                   : nullptr;
  // Each hangs from the frame's top corner outwards, as wide as a 21:9
  // screen's strip beside the 4:3 picture.
  struct Side {
    const char* name;
    const char* sprite;
    Vector3 at;
    Vector2 pivot;
  };
  // The pivots make the strips grow outwards: the left one covers x from -1792 to -1024, the right
  // one 1024 to 1792, both from y 768 down to -768.
  const Side sides[] = {
      {"frame_left", "Level14/Images/frame_android_left", {-1024, 768, 0}, {1, 1}},
      {"frame_right", "Level14/Images/frame_android_right", {1024, 768, 0}, {0, 1}}};
  for (const Side& side : sides) {
    GameObject* o = engine().CreateObject(side.name, parent);
    o->transform().SetLocalPosition(side.at);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetSprite(side.sprite);
    sprite->size = kSideFrameSize;
    sprite->pivot = side.pivot;
    sprite->sortingOrder = kSideFrameOrder;
  }
}

// -------------------------------------------------------------------- game

Routine Level14Manager::Game() {
  _currentPhase = 0;
  if (ladybird) ladybird->SetActive(true);
  co_await wait(1);
  // Set before the panel opens; until then LadybirdWasPressed ignores taps, so she can't open the
  // intro early.
  _hasGameShownFirstPanel = true;
  co_await ShowHelpWithCookie(T::LEVEL14_LADYBIRD_INTRO);
  // Drops a cookie press made during the intro, which would otherwise count as finishing picture
  // 0.
  _wasCookiePressed = false;
  for (;;) {
    if (_currentPhase > 2) {
      co_await ShowHelp(T::LEVEL14_LADYBIRD_CONTINUE);
      // Started on its own and not awaited, because GoToLevel15 stops Game.
      StartRoutine("GoToLevel15");
      co_return;
    }
    if (_wasCookiePressed) {
      PlaySfx(A::LEVEL14_SFX_DONE);
      _wasCookiePressed = false;
      ++_currentPhase;
      // The third press raises the phase to 3, where no picture is left; the check at the top of
      // the loop then ends the game.
      if (_currentPhase <= 2) {
        // Not awaited, so that the picture can be switched while the panel is still up.
        StartRoutine(ShowHelpWithCookie(StolenColoursPanel(_currentPhase)));
        // The next picture comes while the panel dims the screen.
        co_await wait(kPictureSwitchSeconds);
        ShowPicture(_currentPhase);
      }
    }
    co_await wait(kPollSeconds);
  }
}

// ------------------------------------------------------------------ panels

PanelDescription Level14Manager::CookiePanel(TextID textID) {
  // Both callbacks capture this ref by value, so they stay valid after the function returns, and
  // they test it again when they run.
  Ref<Level14PanelWithCookie> cookie =
      panelWithCookie ? panelWithCookie->GetComponent<Level14PanelWithCookie>() : nullptr;
  return {.panel = panelWithCookie,
          .text = panelWithCookieText,
          .textID = textID,
          .clips = CookiePanelClips(textID),
          .onShown = [cookie] { if (cookie) cookie->StartAnimating(); },
          .beforeHidden = [cookie] { if (cookie) cookie->StopAnimating(); }};
}

Routine Level14Manager::ShowHelpWithCookie(TextID textID) {
  co_await ShowPanel(CookiePanel(textID));
}

Routine Level14Manager::ShowHelp(TextID textID) {
  const bool last = textID == T::LEVEL14_LADYBIRD_CONTINUE;
  // The last panel stays up because the game moves straight on to leaving the level; other texts
  // close as usual.
  PanelDescription d{.textID = textID,
                     .closing = last ? PanelClosing::StaysUp : PanelClosing::Close};
  if (last) d.clips = {A::LEVEL14_DIALOG_LADYBIRD_CONTINUE};
  co_await ShowPanel(std::move(d));
}

Routine Level14Manager::ShowHelpWithComingSoon() {
  // The tap that ends the wait below comes through the fade panel, while the ladybird is muted so
  // she can't open a help panel on top.
  _fadePanelPress.SetTouchesEnabled(true);
  _ladybirdPress.SetTouchesEnabled(false);
  if (navigationHandler) {
    navigationHandler->areArrowsActive = false;
    navigationHandler->DismissDialog();
  }
  DimTo(kComingSoonDim, kDimInSeconds);
  co_await wait(kDimInSeconds);
  if (panelOtherText) panelOtherText->text = LangManager::GetTextFor(T::COMMON_PART_3_COMING_SOON);
  if (panelOther) {
    panelOther->SetActive(true);
    TellPanelShown(*panelOther, ToString(T::COMMON_PART_3_COMING_SOON));
  }
  // Nothing after this hides the panel or lifts the dim, so the caller is expected to leave the
  // scene.
  co_await WaitForPanelPress();
  StopFireworks();
  co_await wait(kComingSoonCloseSeconds);
}

void Level14Manager::LadybirdWasPressed() {
  if (!_hasGameShownFirstPanel) return;
  // Repeats the panel that belongs to the current picture, so the cases must follow the odd and
  // even rule of StolenColoursPanel. Phase 3 lasts from the final cookie press onwards and counts
  // as odd.
  switch (_currentPhase) {
    case 0:
      StartRoutine(ShowHelpWithCookie(T::LEVEL14_LADYBIRD_INTRO));
      break;
    case 1:
    case 3:
      StartRoutine(ShowHelpWithCookie(T::LEVEL14_LADYBIRD_STOLEN_COLORS_2));
      break;
    case 2:
      StartRoutine(ShowHelpWithCookie(T::LEVEL14_LADYBIRD_STOLEN_COLORS_1));
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------- props

void Level14Manager::Level14ColourBucketWasChosen(Level14ColourBucket& sender) {
  PlaySfx(A::LEVEL14_SFX_DIP_BRUSH);
  // Kept apart from the brush, so painting works even when the brush or its head is missing.
  _selectedColor = sender.color;
  if (brush && brush->headFilling) brush->headFilling->SetColor(_selectedColor);
}

void Level14Manager::Level14ColoredObjectPartWasPressed(Level14ColoredObjectPart& sender) {
  PlaySfx(A::LEVEL14_SFX_PAINT);
  if (sender.spriteRenderer) sender.spriteRenderer->SetColor(_selectedColor);
}

void Level14Manager::Level14CookieButtonWasPressed(Level14CookieButton&) {
  // Only raises a flag; Game acts on it at its next poll, so several quick taps between two polls
  // count as one.
  _wasCookiePressed = true;
}

// ------------------------------------------------------------------- exits

std::string Level14Manager::NextArrowRoutine() const {
  Log::Info("Go to next level.");
  // Only names the routine to run, so the string must be one registered in Describe.
  return "GoToLevel15";
}

std::string Level14Manager::PrevArrowRoutine() const {
  Log::Info("Go to prev level.");
  return "GoToLevel13";
}

Routine Level14Manager::GoToLevel13() { return Leave(SceneExit::ToScene("Level13")); }

Routine Level14Manager::GoToLevel15() {
  // Despite the routine's name the destination is the Credits scene.
  const SceneExit credits = SceneExit::ToScene("Credits");
  // Checked before the panel: a coming-soon panel that leads nowhere would
  // leave the child under the dim with the arrows off.
  if (!credits.CanLoad()) {
    Log::Error("[LeaveFor] " + credits.WhyNot() + "; staying in this scene.");
    co_return;
  }
  // The game would open its next panel over the coming-soon one.
  StopRoutine("Game");
  // Marked before the wait, so the level already counts as leaving while the coming-soon panel is
  // up.
  _isTransitioning = true;
  if (navigationHandler) navigationHandler->areArrowsActive = false;
  co_await ShowHelpWithComingSoon();
  LeaveFor(credits);
}

}  // namespace pb
