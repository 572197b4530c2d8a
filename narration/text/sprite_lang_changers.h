#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "framework/scene/class_event.h"

namespace pb {

// Swaps the sprite of the sprite renderer on its object with the language.
class SpriteLangChanger : public Component {
  PB_COMPONENT(SpriteLangChanger, Component)
 public:
  SpriteLangChanger();
  SpriteLangChanger(const SpriteLangChanger&) = default;

  // One sprite per language index.
  std::vector<std::shared_ptr<const Sprite>> data;

  void OnUpdateLang(int index);

 protected:
  // Subscribes (for as long as it lives, active or not) and applies the current language.
  void Start() override;
  void OnDestroy() override;

 private:
  ClassEvent<int>::ListenerId langListener_ = 0;
};

// Swaps the sprite of the UI image on its object with the language.
class ImageLangChanger : public Component {
  PB_COMPONENT(ImageLangChanger, Component)
 public:
  ImageLangChanger();
  ImageLangChanger(const ImageLangChanger&) = default;

  std::vector<std::shared_ptr<const Sprite>> data;

  void OnUpdateLang(int index);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ClassEvent<int>::ListenerId langListener_ = 0;
};

}  // namespace pb
