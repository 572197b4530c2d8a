/*
 * Runs the missing-word half of a picture: it fills the sentence, field and hint for the current
 * language, judges what is typed and reports the outcome to eventsDelegate. Init must come before
 * typing counts, since it opens the field and hooks its end-edit event; language changes before it
 * are ignored. From then on _word holds the answer, while _isCorrectWordLocked and
 * _isWrongWordBeingHighlighted tell whether the field is solved or showing a red mistake. A
 * mistake is wiped by Clear, called from a named delayed routine or as soon as the field regains
 * focus.
 */
#include "levels/level07/level7_target.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scene/settings_store.h"
#include "levels/level07/level7_input_field.h"
#include "levels/level07/level7_word.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

constexpr const char* kClearRoutine = "ClearInputFieldOfWrongWordAfterDelay";

void PlaceAt(Component* widget, Vector2 offset) {
  if (!widget) return;
  if (auto* rect = widget->gameObject()->GetComponent<RectTransform>())
    rect->SetAnchoredPosition(offset);
}

}  // namespace

// The hint tween and the spring-back settings find their callbacks by these strings, so a renamed
// method needs its string kept or changed in both places.
void Level7Target::Describe(ClassBuilder<Level7Target>& c) {
  c.routine(kClearRoutine, &Level7Target::ClearInputFieldOfWrongWordAfterDelay)
      .method("HintColorChanged", &Level7Target::HintColorChanged)
      .method("MovedToInitialPosition", &Level7Target::MovedToInitialPosition)
      .routine("UpdateStartPosition", &Level7Target::UpdateStartPosition);
}

void Level7Target::Awake() {
  for (const OffsetForLang& entry : inputFieldOffsetForLangList)
    _inputFieldOffsetForLang[entry.lang] = entry.offset;  // a later entry wins
  // Must be read before AwakePicture starts the routine that moves the picture: Start measures the
  // bubble's offset from this unmoved position.
  _positionBeforeCameraAdjustment = gameObject()->transform().position();
  AwakePicture();
}

void Level7Target::Start() {
  StartLoopingSound();
  if (Level7InputField* field = inputField.get()) field->eventsDelegate = this;
  if (GameObject* b = bubble.get())
    _offsetToBubble = b->transform().position() - _positionBeforeCameraAdjustment;
  LangChanger::Start();
}

// Needs the scene data and the offset map from Awake. A second call would add another end-edit
// callback, and one entry would then be judged twice.
void Level7Target::Init() {
  _isInitialized = true;
  const int index = SceneLangIdx();
  ShowWordForLanguage(index);
  if (Level7InputField* field = inputField.get()) {
    field->shouldHideMobileInput = true;
    // An empty _word means there is nothing to type, so the field is locked just like one that is
    // solved from the start.
    if (isCorrectWordAlwaysLockedIn || _word.empty()) {
      Lock();
    } else {
      field->interactable = true;
      field->onEndEdit.push_back([this](const std::string& text) { TextInputFinished(text); });
    }
  }
  if (Text* hint = hintField.get()) {
    Color c = kHintColor;
    c.a = 0;
    hint->SetColor(c);
  }
  TakeBubbleRecognizer();
}

void Level7Target::OnUpdateLang(int index) {
  if (_isInitialized) ShowWordForLanguage(index);
}

// Also runs on a language change in mid-game: a locked field is rewritten with the new language's
// word, and a missing word locks an open field. The error is logged once per target, not once per
// switch.
void Level7Target::ShowWordForLanguage(int index) {
  const std::string lang(SettingsStore::LangCodeOf(index));
  if (Text* sentence = textField.get(); sentence && LangManager::HasTextFor(targetText))
    sentence->text = LangManager::GetTextFor(targetText, lang);
  const auto word = Level7WordText(correctWord, lang);
  _word = word.value_or("");
  if (!word && !_toldMissingWord) {
    _toldMissingWord = true;
    Log::Error("[Level7Target] \"" + gameObject()->name + "\": word " +
               std::string(ToString(correctWord)) + " has no text in \"" + lang +
               "\"; shown locked.");
  }
  PlaceFieldsFor(lang);
  if (Text* hint = hintField.get()) hint->text = _word;
  Level7InputField* field = inputField.get();
  if (!field) return;
  if (!word && !_isCorrectWordLocked) {
    Lock();
    return;
  }
  field->SetCharacterLimit(Level7WordLimit(_word));
  if (_isCorrectWordLocked) ShowLevel7Word(*field, _word, kLevel7LockedWordColor);
}

void Level7Target::PlaceFieldsFor(const std::string& lang) {
  auto at = _inputFieldOffsetForLang.find(lang);
  if (at == _inputFieldOffsetForLang.end()) {
    if (!_toldMissingOffset)
      Log::Error("[Level7Target] \"" + gameObject()->name + "\" has no field offset for \"" +
                 lang + "\"; the field stays where it is.");
    _toldMissingOffset = true;
    return;
  }
  // Field and hint get the same offset so that the faint word lies exactly where the typed one
  // appears.
  PlaceAt(inputField.get(), at->second);
  PlaceAt(hintField.get(), at->second);
}

void Level7Target::ShowBubble() {
  if (GameObject* b = bubble.get()) b->SetActive(true);
}

void Level7Target::HideBubble() {
  if (GameObject* b = bubble.get()) b->SetActive(false);
}

// Moves the home along with the picture; otherwise the next drag would start from the old place
// and spring back to it. The bubble keeps the gap measured in Start.
void Level7Target::SetPosition(Vector3 position) {
  gameObject()->transform().SetPosition(position);
  _initialPosition = position;
  _dragBack.SetHome(position);
  if (GameObject* b = bubble.get()) b->transform().SetPosition(position + _offsetToBubble);
}

void Level7Target::ResetToEmptyWord() {
  if (isCorrectWordAlwaysLockedIn || _word.empty()) return;
  // A pending delayed clear would otherwise fire later and wipe what the player has typed since.
  StopRoutine(kClearRoutine);
  _isCorrectWordLocked = false;
  if (Level7InputField* field = inputField.get()) field->interactable = true;
  Clear();
  StopHint();
}

// Shows the word as solved without telling eventsDelegate, unlike a correct entry.
void Level7Target::ResetToTypedWord() {
  if (isCorrectWordAlwaysLockedIn || _word.empty()) return;
  Lock();
  StopHint();
}

void Level7Target::ShowHint(float duration) {
  Text* hint = hintField.get();
  if (!hint) return;
  tween::valueTo(hint->gameObject(), 0.0f, 1.0f)
      .time(duration)
      .ease(Ease::Linear)
      .onUpdate(gameObject(), "HintColorChanged")
      .start();
}

void Level7Target::HintColorChanged(float value) {
  if (Text* hint = hintField.get()) {
    Color c = kHintColor;
    // The tween's 0 to 1 is a share of the hint's own faint alpha: at 0.5 the alpha is 0.3 * 0.5 =
    // 0.15.
    c.a = kHintColor.a * value;
    hint->SetColor(c);
  }
}

void Level7Target::StopHint() {
  Text* hint = hintField.get();
  if (!hint) return;
  // The tween stops first, or its next update would bring the hint back.
  tween::Stop(hint->gameObject());
  HintColorChanged(0);
}

void Level7Target::Level7InputFieldWasSelected() {
  if (auto* d = eventsDelegate.get()) d->Level7TargetInputFieldStartedEditing(*this);
}

// For the word "cat", " Cat " locks the field, "ca" turns red and spaces alone just clear it. The
// verdict's own event goes out first and the ended-editing event last, also for a blank entry.
void Level7Target::TextInputFinished(const std::string& text) {
  Level7InputField* field = inputField.get();
  if (!field || _isCorrectWordLocked) return;
  switch (CheckLevel7Word(text, _word)) {
    case Level7WordVerdict::Correct:
      Lock();
      if (auto* d = eventsDelegate.get()) d->Level7TargetCorrectWordWasTyped(*this);
      break;
    case Level7WordVerdict::Wrong:
      _isWrongWordBeingHighlighted = true;
      if (Text* shown = field->textComponent.get()) shown->SetColor(kLevel7WrongWordColor);
      // Restarting the routine gives a second mistake its full delay instead of what was left of
      // the first.
      StopRoutine(kClearRoutine);
      StartRoutine(kClearRoutine);
      if (auto* d = eventsDelegate.get()) d->Level7TargetWrongWordWasTyped(*this);
      break;
    case Level7WordVerdict::Blank:
      Clear();
      break;
  }
  if (auto* d = eventsDelegate.get()) d->Level7TargetInputFieldEndedEditing(*this);
}

void Level7Target::Update() {
  UpdateBusy();
  // Back in the field while the wrong word is red: it goes at once.
  Level7InputField* field = inputField.get();
  if (_isWrongWordBeingHighlighted && field && field->isFocused()) {
    StopRoutine(kClearRoutine);
    Clear();
  }
}

Routine Level7Target::ClearInputFieldOfWrongWordAfterDelay() {
  co_await wait(kLevel7WrongWordSeconds);
  Clear();
  co_await nextFrame();
}

void Level7Target::Lock() {
  // Without this, a clear still pending from an earlier mistake would erase the locked word.
  StopRoutine(kClearRoutine);
  _isWrongWordBeingHighlighted = false;
  // Set before the field is deactivated, so that an end-edit raised by the deactivation is turned
  // away by TextInputFinished.
  _isCorrectWordLocked = true;
  if (Level7InputField* field = inputField.get()) {
    if (field->isFocused()) field->DeactivateInputField();
    field->interactable = false;
    ShowLevel7Word(*field, _word, kLevel7LockedWordColor);
  }
}

// Restores the open colour as well as emptying the text, or the next entry would start out red.
// The lock is left as it is.
void Level7Target::Clear() {
  _isWrongWordBeingHighlighted = false;
  if (Level7InputField* field = inputField.get()) ShowLevel7Word(*field, "", kLevel7OpenWordColor);
}

}  // namespace pb
