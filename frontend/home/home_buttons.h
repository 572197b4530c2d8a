#pragma once
#include <array>

#include "framework/scene/class_event.h"
#include "frontend/home/home_button.h"

namespace pb {

// The six buttons of the menu.

// Scene "Level1"; its guard stops only its own second load.
class HomeButtonPlay : public HomeButton {
  PB_COMPONENT(HomeButtonPlay, HomeButton)
 public:
  HomeButtonPlay();
  HomeButtonPlay(const HomeButtonPlay&) = default;
  static void Describe(ClassBuilder<HomeButtonPlay>& c);

  bool loading() const { return _loadingFirstLevel; }

 protected:
  void Pressed() override;

 private:
  Routine LoadStoreScene();
  bool _loadingFirstLevel = false;
};

class HomeButtonAudiobook : public HomeButton {
  PB_COMPONENT(HomeButtonAudiobook, HomeButton)
 public:
  HomeButtonAudiobook();
  HomeButtonAudiobook(const HomeButtonAudiobook&) = default;
  static void Describe(ClassBuilder<HomeButtonAudiobook>& c);

 protected:
  void Pressed() override;

 private:
  Routine LoadAudiobook();
  bool _loadingAudiobook = false;
};

class HomeButtonInfo : public HomeButton {
  PB_COMPONENT(HomeButtonInfo, HomeButton)
 public:
  HomeButtonInfo();
  HomeButtonInfo(const HomeButtonInfo&) = default;
  static void Describe(ClassBuilder<HomeButtonInfo>& c);

 protected:
  void Pressed() override;

 private:
  Routine LoadCredits();
  bool _loadingCredits = false;
};

// The flag: it shows the language a tap switches to.
class HomeButtonLang : public HomeButton {
  PB_COMPONENT(HomeButtonLang, HomeButton)
 public:
  HomeButtonLang();
  HomeButtonLang(const HomeButtonLang&);
  static void Describe(ClassBuilder<HomeButtonLang>& c);

  static constexpr std::array<const char*, 2> _spriteNames = {"Home/Images/home_flag_bg",
                                                               "Home/Images/home_flag_en"};

  void OnUpdateLang(int index);

 protected:
  void Start() override;
  void OnDestroy() override;
  void Pressed() override;

 private:
  ClassEvent<int>::ListenerId _langListener = 0;
};

// Ends the application; the menu keeps it hidden.
class HomeButtonExit : public HomeButton {
  PB_COMPONENT(HomeButtonExit, HomeButton)
 public:
  HomeButtonExit();
  HomeButtonExit(const HomeButtonExit&) = default;

 protected:
  void Pressed() override;
};

// Only animates: the link behind the gate is the click path's.
class HomeButtonWhatElse : public HomeButton {
  PB_COMPONENT(HomeButtonWhatElse, HomeButton)
 public:
  HomeButtonWhatElse();
  HomeButtonWhatElse(const HomeButtonWhatElse&) = default;
};

}  // namespace pb
