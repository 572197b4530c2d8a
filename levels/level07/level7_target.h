#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/level07/level7_interfaces.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/lang_changer_support.h"
#include "narration/text/text_id.h"

namespace pb {

class GameObject;
class Level7InputField;
class Text;

// Where a picture's word field sits in its bubble for one language: the gap
// stands elsewhere in each language's sentence.
struct OffsetForLang {
  std::string lang;
  Vector2 offset;
};

// A picture with its word bubble: the sentence, the field for the missing
// word and a faint hint under it.
class Level7Target : public LangChanger, public ILevel7InputFieldSubscriber {
  PB_COMPONENT(Level7Target, LangChanger)
 public:
  static constexpr Color kHintColor{0.1f, 0.45f, 0.1f, 0.3f};

  static void Describe(ClassBuilder<Level7Target>& c);

  // ---- Scene data ----
  Ref<ILevel7TargetSubscriber> eventsDelegate;
  Vector3 startPosition;
  Vector3 positionWithBubble;
  Ref<GameObject> bubble;
  TextID targetText = TextID::NONE;
  TextID correctWord = TextID::NONE;
  Ref<Text> textField;
  Ref<Level7InputField> inputField;
  Ref<Text> hintField;
  std::vector<OffsetForLang> inputFieldOffsetForLangList;
  AudioClipID pressedDialogID = AudioClipID::NONE;
  AudioClipID correctAnswerDialogID = AudioClipID::NONE;
  TextID pressedTextID = TextID::NONE;
  TextID correctAnswerTextID = TextID::NONE;
  AudioClipID loopingSFX = AudioClipID::NONE;
  float sfxIdleVolume = 0.05f;
  bool isCorrectWordAlwaysLockedIn = false;

  bool isCorrectWordLockedIn() const { return _isCorrectWordLocked; }
  bool isWrongWordBeingHighlighted() const { return _isWrongWordBeingHighlighted; }

  // ---- Called by the manager ----
  void Init();
  void ShowBubble();
  void HideBubble();
  void SetPosition(Vector3 position);
  void ResetToEmptyWord();
  void ResetToTypedWord();
  void ShowHint(float duration);

  // ---- Reached by name ----
  void HintColorChanged(float value);
  Routine ClearInputFieldOfWrongWordAfterDelay();

  void TextInputFinished(const std::string& text);
  void Level7InputFieldWasSelected() override;
  void OnUpdateLang(int index) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Lock();
  void Clear();
  void StopHint();
  void PlaceFieldsFor(const std::string& lang);
  void ShowWordForLanguage(int index);

  std::map<std::string, Vector2> _inputFieldOffsetForLang;
  Vector3 _offsetToBubble;
  Vector3 _positionBeforeCameraAdjustment;
  bool _isInitialized = false;
  bool _isCorrectWordLocked = false;
  bool _isWrongWordBeingHighlighted = false;
  // The word in the language shown; empty when the table lacks it.
  std::string _word;
  bool _toldMissingWord = false;
  bool _toldMissingOffset = false;
};

}  // namespace pb
