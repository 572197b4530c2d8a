#pragma once
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "narration/text/lang_changer_support.h"

namespace pb {

// Swaps the sprite of the sprite renderer on its object with the language.
class SpriteLangChanger : public LangChanger {
  PB_COMPONENT(SpriteLangChanger, Component)
 public:
  SpriteLangChanger();

  // One sprite per language index.
  std::vector<std::shared_ptr<const Sprite>> data;

  void OnUpdateLang(int index) override;
};

// Swaps the sprite of the UI image on its object with the language.
class ImageLangChanger : public LangChanger {
  PB_COMPONENT(ImageLangChanger, Component)
 public:
  ImageLangChanger();

  std::vector<std::shared_ptr<const Sprite>> data;

  void OnUpdateLang(int index) override;
};

}  // namespace pb
