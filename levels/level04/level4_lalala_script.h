#pragma once
#include "engine/core/ref.h"
#include "framework/scene/abstract_fader.h"
#include "framework/scene/class_event.h"

namespace pb {

class TextMesh;

// The la-la-la text that floats away from Dadizi: its opacity is the text's
// alpha, and it follows the language while it lives.
class Level4LalalaScript : public AbstractFader {
  PB_COMPONENT(Level4LalalaScript, AbstractFader)
 public:
  static void Describe(ClassBuilder<Level4LalalaScript>& c);

  float GetOpacity() override;
  void SetOpacity(float value) override;
  void OnUpdateLang(int index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<TextMesh> _textMesh;
  ClassEvent<int>::ListenerId _langListener = 0;
};

}  // namespace pb
