#include "engine/platform/headless_services.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace pb {

void HeadlessScreen::ApplyNeverSleep(bool neverSleep) {
  neverSleepCalls.push_back(neverSleep);
  neverSleep_ = neverSleep;
}

std::string HeadlessAppStore::ExpansionFolder() const { return android ? folder : std::string(); }

std::string HeadlessAppStore::ExpansionFilePath(bool main, int versionCode) const {
  if (!android || folder.empty()) return {};
  return (std::filesystem::path(folder) / ExpansionFileName(main, versionCode, packageName))
      .string();
}

bool HeadlessAppStore::CompleteFetch(int versionCode, std::string_view contents) {
  const std::string path = ExpansionFilePath(true, versionCode);
  if (path.empty()) {
    Log::Error("HeadlessAppStore: CompleteFetch needs android and a folder");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  if (!out) {
    Log::Error("HeadlessAppStore: cannot write " + path);
    return false;
  }
  return true;
}

void HeadlessSocialSdk::Init(std::function<void()> onInitComplete) {
  ++initCalls;
  initRequested_ = true;
  if (onInitComplete) pending_.push_back(std::move(onInitComplete));
}

void HeadlessSocialSdk::ActivateApp() {
  ++activateCalls;
  if (!initialized_) Log::Warning("SocialSdk: ActivateApp before Init completed");
}

void HeadlessSocialSdk::Pump() {
  if (!initRequested_ || holdInit) return;
  initialized_ = true;
  initRequested_ = false;
  // Moved out first: a callback may call Init again, which queues for the next Pump.
  auto callbacks = std::exchange(pending_, {});
  for (auto& callback : callbacks) {
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Error(std::string("SocialSdk: init callback threw: ") + e.what());
    } catch (...) {
      Log::Error("SocialSdk: init callback threw");
    }
  }
}

}  // namespace pb
