/*
 * Keeps a field's text in step with the engine's text entry while the field has the focus.
 * Activating copies the text into the entry, Update brings edits back through Apply, which cleans
 * and cuts them, and Release closes the entry. The focus is held in both focused_ and a shared
 * reference, which activating sets and Release clears together.
 */
#include "engine/ui/input_field.h"

#include "engine/core/engine.h"
#include "engine/core/utf8.h"

namespace pb {
namespace {

bool IsControlOrLineBreak(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string InputField::Sanitized(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  utf8::CodePointIterator it(text);
  for (char32_t c; it.Next(c);)
    if (!IsControlOrLineBreak(c)) utf8::Append(out, c);
  return out;
}

Ref<InputField>& InputField::focusedField() {
  static Ref<InputField> field;
  return field;
}

InputField::~InputField() {
  if (focusedField().get() == this) focusedField().Reset();
}

void InputField::SetText(std::string text) { Apply(std::move(text), false); }

void InputField::Apply(std::string text, bool fromKeyboard) {
  text = Sanitized(text);
  // Cut after the cleaning, so dropped characters don't use up the limit: with a limit of 3, a,
  // line break, b, c, d keeps "abc".
  if (characterLimit_ > 0) text = utf8::TruncateToUtf16(text, size_t(characterLimit_));
  bool changed = text != text_;
  text_ = std::move(text);
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (focused_ && engine().input().textEntry().text != text_)
    engine().input().textEntry().text = text_;  // the keyboard shows what the field keeps
  // SetText passes false, so changes made by code are not reported.
  if (changed && fromKeyboard) {
    auto listeners = onValueChanged;
    for (auto& l : listeners) l(text_);
  }
}

void InputField::OnPointerDown(const PointerEvent&) {
  if (!interactable || !isActiveAndEnabled()) return;
  OnSelect();
  ActivateInputField();
}

void InputField::ActivateInputField() {
  if (!interactable || !isActiveAndEnabled()) return;
  InputField* other = focused();
  // The old field must end first, since its Release closes the same entry that is opened below.
  if (other && other != this) other->DeactivateInputField();
  focused_ = true;
  focusedField() = this;
  TextEntry& entry = engine().input().textEntry();
  entry.active = true;
  entry.done = false;
  entry.text = text_;
}

void InputField::Release() {
  focused_ = false;
  if (focusedField().get() == this) focusedField().Reset();
  TextEntry& entry = engine().input().textEntry();
  entry.active = false;
  entry.done = false;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  Release();
  auto listeners = onEndEdit;  // a listener may change them or disable the field
  std::string text = text_;
  for (auto& l : listeners) l(text);
}

void InputField::Update() {
  if (!focused_) return;
  TextEntry& entry = engine().input().textEntry();
  if (entry.text != text_) Apply(entry.text, true);
  // Comes after the last edit is applied, so the end-of-edit listeners get the final text.
  if (entry.done || !entry.active || !interactable) DeactivateInputField();
}

void InputField::OnDisable() {
  // Switched off by code: the editing stops without an end-of-edit report.
  if (focused_) Release();
}

}  // namespace pb
