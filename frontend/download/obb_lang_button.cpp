/*
 * Sets the flag's corner position once at start, before LangChanger's own start runs. A press only
 * asks SettingsManager to toggle the language; the picture is changed separately, in OnUpdateLang.
 */
#include "frontend/download/obb_lang_button.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/scene/settings_manager.h"

namespace pb {

void OBBLangButton::Describe(ClassBuilder<OBBLangButton>& c) {
  c.method("OnPress", &OBBLangButton::OnPress).method("OnUpdateLang", &OBBLangButton::OnUpdateLang);
}

void OBBLangButton::Start() {
  auto* rect = GetComponent<RectTransform>();
  if (Camera* camera = Camera::main(engine()); camera && rect) {
    // With a half height of 960, an aspect of 0.5 and a 100 wide button, the inset is 90 and the
    // centre lands at (390, 870).
    const float halfHeight = camera->orthographicSize;
    const float inset = rect->width() / 2 + kCornerMargin;
    transform().SetPosition({camera->aspect() * halfHeight - inset, halfHeight - inset, 0});
  }
  LangChanger::Start();
}

void OBBLangButton::OnPress() {
  SettingsManager* settings = SettingsManager::Instance();
  if (!settings) {
    Log::Error("[OBBLangButton] no settings manager: the language stays.");
    return;
  }
  // Index 0 goes to 1; whatever else is current goes to 0.
  settings->ToggleLanguage(settings->LangIdx() == 0 ? 1 : 0);
}

void OBBLangButton::OnUpdateLang(int index) {
  if (index < 0 || index >= int(_spriteNames.size())) return;
  if (auto* image = GetComponent<Image>()) image->SetSprite(_spriteNames[size_t(index)]);
}

}  // namespace pb
