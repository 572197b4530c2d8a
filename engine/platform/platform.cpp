/*
 * Owns the one current set of services and hands it out, making a headless set when none is
 * installed at the time of asking. Set swaps ownership, so whoever calls it decides how long the
 * former set lives; the scoped helper uses this to keep the previous set and put it back. Pump
 * passes the frame tick to the services with deferred work.
 */
#include "engine/platform/platform.h"

#include <utility>

#include "engine/core/log.h"

namespace pb {
namespace {

// A function-local static is built on the first call, so the order in which other files' statics
// start does not matter.
std::unique_ptr<Platform>& Current() {
  static std::unique_ptr<Platform> current;
  return current;
}

}  // namespace

void Platform::Pump() {
  // The checks let a set with some services left empty be pumped.
  if (appStore) appStore->Pump();
  if (social) social->Pump();
  if (fileReader) fileReader->Pump();
}

std::unique_ptr<Platform> Platform::MakeHeadless() {
  auto platform = std::make_unique<Platform>();
  platform->screen = std::make_unique<HeadlessScreen>();
  platform->browser = std::make_unique<RecordingBrowser>();
  platform->appStore = std::make_unique<HeadlessAppStore>();
  platform->social = std::make_unique<HeadlessSocialSdk>();
  platform->fileReader = std::make_unique<LocalFileReader>();
  platform->application = std::make_unique<HeadlessApplication>();
  platform->preferences = std::make_unique<MemoryPreferences>();
  platform->resources = std::make_unique<Resources>(DefaultContentRoot());
  platform->textMetrics = std::make_unique<FixedTextMetrics>();
  return platform;
}

Platform& Platform::Get() {
  auto& current = Current();
  if (!current) {
    Log::Info("Platform: no backend installed, using the headless services");
    current = MakeHeadless();
  }
  return *current;
}

// A caller that ignores the result destroys the former set at once, along with every reference
// taken from it.
std::unique_ptr<Platform> Platform::Set(std::unique_ptr<Platform> platform) {
  return std::exchange(Current(), std::move(platform));
}

ScopedHeadlessPlatform::ScopedHeadlessPlatform()
    : previous_(Platform::Set(Platform::MakeHeadless())) {}

// The headless set comes back from Set as an unused result and is destroyed here. If previous_ is
// null, the next Get makes a new headless set.
ScopedHeadlessPlatform::~ScopedHeadlessPlatform() { Platform::Set(std::move(previous_)); }

HeadlessScreen& ScopedHeadlessPlatform::screen() {
  return dynamic_cast<HeadlessScreen&>(*platform().screen);
}
RecordingBrowser& ScopedHeadlessPlatform::browser() {
  return dynamic_cast<RecordingBrowser&>(*platform().browser);
}
HeadlessAppStore& ScopedHeadlessPlatform::appStore() {
  return dynamic_cast<HeadlessAppStore&>(*platform().appStore);
}
HeadlessSocialSdk& ScopedHeadlessPlatform::social() {
  return dynamic_cast<HeadlessSocialSdk&>(*platform().social);
}
LocalFileReader& ScopedHeadlessPlatform::fileReader() {
  return dynamic_cast<LocalFileReader&>(*platform().fileReader);
}
HeadlessApplication& ScopedHeadlessPlatform::application() {
  return dynamic_cast<HeadlessApplication&>(*platform().application);
}
MemoryPreferences& ScopedHeadlessPlatform::preferences() {
  return dynamic_cast<MemoryPreferences&>(*platform().preferences);
}

}  // namespace pb
