#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace pb {

// A one-line text field edited through the on-screen keyboard (the engine's
// text entry). A touch on it focuses it; while focused it mirrors what the
// keyboard holds, cut to the character limit, and the keyboard's done, a
// touch elsewhere or DeactivateInputField ends the editing, which tells the
// end-of-edit listeners the text. One field has the focus at a time.
class InputField : public Component, public PointerHandler {
  PB_COMPONENT(InputField, Component)
 public:
  InputField() = default;
  InputField(const InputField&) = default;
  ~InputField() override;

  // Where the text is shown; its colour is the field's text colour.
  Ref<Text> textComponent;
  bool interactable = true;
  bool shouldHideMobileInput = false;

  const std::string& text() const { return text_; }
  // What a field keeps of any text: malformed bytes become U+FFFD, control
  // characters and line breaks go, so typed and pasted text alike stay
  // valid one-line UTF-8.
  static std::string Sanitized(std::string_view text);
  // Sanitized and cut to the character limit, like typed text.
  void SetText(std::string text);
  // In UTF-16 code units, the way the keyboard counts; 0 means no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

  bool isFocused() const { return focused_; }
  static InputField* focused() { return focusedField().get(); }

  // Takes the focus and opens the keyboard with the field's text.
  virtual void ActivateInputField();
  // Gives up the focus, closes the keyboard and tells the listeners.
  void DeactivateInputField();
  // A touch selected the field; ActivateInputField follows.
  virtual void OnSelect() {}

  std::vector<std::function<void(const std::string&)>> onEndEdit;
  std::vector<std::function<void(const std::string&)>> onValueChanged;

  void OnPointerDown(const PointerEvent&) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  static Ref<InputField>& focusedField();
  void Apply(std::string text, bool fromKeyboard);
  void Release();

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace pb
