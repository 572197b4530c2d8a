#pragma once
#include <memory>

#include "engine/platform/file_reader.h"
#include "engine/platform/headless_services.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/platform/services.h"
#include "engine/ui/text_metrics.h"

namespace pb {

// The current backend's services. A backend fills every member before installing
// the set; game code reaches them through Platform::Get().
class Platform {
 public:
  std::unique_ptr<Screen> screen;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<AppStore> appStore;
  std::unique_ptr<SocialSdk> social;
  std::unique_ptr<FileReader> fileReader;
  std::unique_ptr<Application> application;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<TextMetrics> textMetrics;

  // Once a frame: delivers deferred SDK callbacks and advances file reads.
  void Pump();

  // Recorders, memory preferences and the default content root.
  static std::unique_ptr<Platform> MakeHeadless();

  // Installs a headless set on first use when no backend installed one. Services
  // of a set stay valid until another set replaces it.
  static Platform& Get();
  // Installs `platform` (nullptr clears) and returns the previous set.
  static std::unique_ptr<Platform> Set(std::unique_ptr<Platform> platform);
};

// Installs a fresh headless set for its lifetime and restores the previous one after.
// The accessors look the services up in the current set each time, so they throw
// std::bad_cast rather than dangle if someone swapped a service meanwhile.
class ScopedHeadlessPlatform {
 public:
  ScopedHeadlessPlatform();
  ~ScopedHeadlessPlatform();
  ScopedHeadlessPlatform(const ScopedHeadlessPlatform&) = delete;
  ScopedHeadlessPlatform& operator=(const ScopedHeadlessPlatform&) = delete;

  Platform& platform() { return Platform::Get(); }
  HeadlessScreen& screen();
  RecordingBrowser& browser();
  HeadlessAppStore& appStore();
  HeadlessSocialSdk& social();
  LocalFileReader& fileReader();
  HeadlessApplication& application();
  MemoryPreferences& preferences();

 private:
  std::unique_ptr<Platform> previous_;
};

}  // namespace pb
