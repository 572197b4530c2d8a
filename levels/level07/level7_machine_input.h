#pragma once
#include <string>

#include "engine/core/ref.h"
#include "levels/level07/level7_interfaces.h"
#include "narration/text/lang_changer_support.h"
#include "narration/text/text_id.h"

namespace pb {

class Level7InputField;

// One word of the translation machine: typed right it locks in green, typed
// wrong it stays red for the full delay and then clears, blank it clears.
class Level7MachineInput : public LangChanger, public ILevel7InputFieldSubscriber {
  PB_COMPONENT(Level7MachineInput, LangChanger)
 public:
  static void Describe(ClassBuilder<Level7MachineInput>& c);

  // ---- Scene data ----
  Ref<ILevel7MachineInputSubscriber> eventsDelegate;
  TextID correctWord = TextID::NONE;
  Ref<Level7InputField> inputField;
  bool isCorrectWordAlwaysLockedIn = false;

  bool isCorrectWordLockedIn() const { return _isCorrectWordLocked; }

  // Hidden until phase 4; then open (or filled when always locked).
  void ResetToHiddenWord();
  void ResetToEmptyWord();

  void TextInputFinished(const std::string& text);
  void Level7InputFieldWasSelected() override;
  void OnUpdateLang(int index) override;

  Routine ClearInputFieldOfWrongWordAfterDelay();

 protected:
  void Start() override;

 private:
  void Lock();
  void Clear();
  void ShowLocked();

  bool _isCorrectWordLocked = false;
  // The word in the language shown; empty when the table lacks it.
  std::string _word;
  bool _toldMissingWord = false;
};

}  // namespace pb
