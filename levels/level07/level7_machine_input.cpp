/*
 * Checks one typed word of the machine against the word of the current language and shows the
 * result in its field. Start connects the field, then the language update fills _word, which the
 * check relies on. A finished edit goes through TextInputFinished, which locks, reddens or clears
 * the field and then reports to the delegate. The lock flag decides whether later edits count.
 */
#include "levels/level07/level7_machine_input.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/scene/settings_store.h"
#include "levels/level07/level7_input_field.h"
#include "levels/level07/level7_word.h"

namespace pb {

void Level7MachineInput::Describe(ClassBuilder<Level7MachineInput>& c) {
  c.routine("ClearInputFieldOfWrongWordAfterDelay",
            &Level7MachineInput::ClearInputFieldOfWrongWordAfterDelay);
}

void Level7MachineInput::Start() {
  Level7InputField* field = inputField.get();
  if (!field) {
    Log::Error("[Level7MachineInput] \"" + gameObject()->name + "\" has no input field.");
    return;
  }
  field->eventsDelegate = this;
  field->shouldHideMobileInput = true;
  field->onEndEdit.push_back([this](const std::string& text) { TextInputFinished(text); });
  LangChanger::Start();  // applies the current language: the word and its limit
  // Locking comes after the language has been applied, because it shows _word.
  if (isCorrectWordAlwaysLockedIn) Lock();
}

void Level7MachineInput::OnUpdateLang(int index) {
  const auto word = Level7WordText(correctWord, SettingsStore::LangCodeOf(index));
  _word = word.value_or("");
  Level7InputField* field = inputField.get();
  if (!field) return;
  if (!word) {
    if (!_toldMissingWord)
      Log::Error("[Level7MachineInput] \"" + gameObject()->name + "\": word " +
                 std::string(ToString(correctWord)) + " has no text in \"" +
                 std::string(SettingsStore::LangCodeOf(index)) + "\"; shown locked.");
    _toldMissingWord = true;
    Lock();
    return;
  }
  field->SetCharacterLimit(Level7WordLimit(_word));
  // A locked word is shown again in the new language. An open one is judged against the new word
  // when its edit ends.
  if (_isCorrectWordLocked) ShowLocked();
}

void Level7MachineInput::ResetToHiddenWord() {
  if (Level7InputField* field = inputField.get()) field->gameObject()->SetActive(false);
}

void Level7MachineInput::ResetToEmptyWord() {
  Level7InputField* field = inputField.get();
  if (!field) return;
  field->gameObject()->SetActive(true);
  // These words are only made visible again and are not reopened.
  if (isCorrectWordAlwaysLockedIn || _word.empty()) return;
  // A pending clear would wipe what the child types next.
  StopRoutine("ClearInputFieldOfWrongWordAfterDelay");
  _isCorrectWordLocked = false;
  field->interactable = true;
  Clear();
}

void Level7MachineInput::Level7InputFieldWasSelected() {
  if (auto* d = eventsDelegate.get()) d->Level7MachineInputFieldStartedEditing(*this);
}

void Level7MachineInput::TextInputFinished(const std::string& text) {
  Level7InputField* field = inputField.get();
  if (!field || _isCorrectWordLocked) return;
  switch (CheckLevel7Word(text, _word)) {
    case Level7WordVerdict::Correct:
      // Locks before reporting, because the manager then asks whether all words are locked and
      // this one must count.
      Lock();
      if (auto* d = eventsDelegate.get()) d->Level7MachineInputCorrectWordWasTyped(*this);
      break;
    case Level7WordVerdict::Wrong:
      if (Text* shown = field->textComponent.get()) shown->SetColor(kLevel7WrongWordColor);
      // Restarting the delay gives a second wrong word its full time in red.
      StopRoutine("ClearInputFieldOfWrongWordAfterDelay");
      StartRoutine("ClearInputFieldOfWrongWordAfterDelay");
      if (auto* d = eventsDelegate.get()) d->Level7MachineInputWrongWordWasTyped(*this);
      break;
    case Level7WordVerdict::Blank:
      Clear();
      break;
  }
  // Sent after a blank edit too, so the manager lowers the word holder again.
  if (auto* d = eventsDelegate.get()) d->Level7MachineInputFieldEndedEditing(*this);
}

Routine Level7MachineInput::ClearInputFieldOfWrongWordAfterDelay() {
  co_await wait(kLevel7WrongWordSeconds);
  Clear();
  co_await nextFrame();
}

void Level7MachineInput::Lock() {
  StopRoutine("ClearInputFieldOfWrongWordAfterDelay");
  // Set before the field is deactivated: that ends the edit, and TextInputFinished must then
  // return early and not judge the word twice.
  _isCorrectWordLocked = true;
  if (Level7InputField* field = inputField.get()) {
    if (field->isFocused()) field->DeactivateInputField();
    field->interactable = false;
  }
  ShowLocked();
}

void Level7MachineInput::ShowLocked() {
  Level7InputField* field = inputField.get();
  if (!field) return;
  ShowLevel7Word(*field, _word, kLevel7LockedWordColor);
}

void Level7MachineInput::Clear() {
  Level7InputField* field = inputField.get();
  if (!field) return;
  ShowLevel7Word(*field, "", kLevel7OpenWordColor);
}

}  // namespace pb
