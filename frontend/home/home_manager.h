#pragma once
#include <array>

#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/scene/class_event.h"
#include "framework/scene/game_manager.h"

namespace pb {

class GameObject;

// Scene "Home": the menu. It clears the white screen, places the title and
// the moon for the language and hides the exit button; its buttons leave
// through its fade.
class HomeManager : public GameManager, public Singleton<HomeManager> {
  PB_COMPONENT(HomeManager, GameManager)
 public:
  HomeManager() = default;
  HomeManager(const HomeManager&) = default;

  static void Describe(ClassBuilder<HomeManager>& c);

  static constexpr float kFadeInSeconds = 0.7f;
  static constexpr std::array<Vector3, 2> _titlePositionForLang = {
      Vector3{-124, 561, 0}, Vector3{100, 510, 0}};
  static constexpr std::array<Vector3, 2> _moonPositionForLang = {
      Vector3{128, 16, 0}, Vector3{-280, 35, 0}};

  // Scene data.
  Ref<GameObject> exitButton;
  Ref<GameObject> title;
  Ref<GameObject> moon;

  void OnLangChange(int index);

 protected:
  // Publishes itself and shows the fade panel fully white.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  ClassEvent<int>::ListenerId _langListener = 0;
};

}  // namespace pb
