/*
 * Gives the sprite for a language index to the renderer or UI image on the same object. Both
 * classes take the same path and differ only in the component they set. An index without an entry
 * leaves the shown sprite as it was.
 */
#include "narration/text/sprite_lang_changers.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "narration/text/lang_changer_support.h"
#include "narration/text/lang_manager.h"

namespace pb {

// One unset slot per language, so two here.
SpriteLangChanger::SpriteLangChanger() : data(LangManager::langList().size()) {}

void SpriteLangChanger::OnUpdateLang(int index) {
  const auto* sprite = LangEntry(data, index, "SpriteLangChanger on '" + name() + "'");
  if (!sprite) return;
  if (SpriteRenderer* r = GetComponent<SpriteRenderer>())
    r->SetSprite(*sprite);
  else
    Log::Error("SpriteLangChanger on '" + name() + "' has no sprite renderer.");
}

ImageLangChanger::ImageLangChanger() : data(LangManager::langList().size()) {}

void ImageLangChanger::OnUpdateLang(int index) {
  const auto* sprite = LangEntry(data, index, "ImageLangChanger on '" + name() + "'");
  if (!sprite) return;
  if (Image* image = GetComponent<Image>())
    image->SetSprite(*sprite);
  else
    Log::Error("ImageLangChanger on '" + name() + "' has no image.");
}

}  // namespace pb
