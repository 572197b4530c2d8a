/*
 * Plays the platform services without a device: calls are counted or recorded, and work that would
 * end asynchronously ends inside a later Pump. The store counts Pumps down after StartFetch, then
 * writes a real file through CompleteFetch, which SetUp also uses for a file that is there from
 * the start. The social SDK queues its init callbacks and runs them from Pump.
 */
#include "engine/platform/headless_services.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/log.h"

namespace pb {

void HeadlessScreen::ApplyNeverSleep(bool neverSleep) {
  neverSleepCalls.push_back(neverSleep);
  neverSleep_ = neverSleep;
}

namespace {

// A fetch the runner can watch: a few megabytes, a couple of seconds after it starts.
constexpr int kAbsentFetchPumps = 120;
constexpr std::size_t kAbsentFetchBytes = std::size_t{4} << 20;
constexpr std::string_view kPlaceholderContents = "placeholder expansion file\n";

}  // namespace

std::optional<ExpansionSetup> ParseExpansionSetup(std::string_view name) {
  if (name == "present") return ExpansionSetup::Present;
  if (name == "absent") return ExpansionSetup::Absent;
  if (name == "no-storage") return ExpansionSetup::NoStorage;
  if (name == "not-android") return ExpansionSetup::NotAndroid;
  return std::nullopt;
}

std::string HeadlessAppStore::ExpansionFolder() const { return android ? folder : std::string(); }

std::string HeadlessAppStore::FilePathIn(bool main, int versionCode) const {
  if (!android || folder.empty()) return {};
  return (std::filesystem::path(folder) / ExpansionFileName(main, versionCode, packageName))
      .string();
}

// The error_code overload turns a failed lookup into the same empty answer as a missing file, with
// no exception.
std::string HeadlessAppStore::ExpansionFilePath(bool main, int versionCode) const {
  std::string path = FilePathIn(main, versionCode);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return {};
  return path;
}

void HeadlessAppStore::StartFetch() {
  ++fetchStarts;
  // A second fetch does not restart one under way.
  if (fetchPumps >= 0 && pumpsUntilFetched_ < 0) pumpsUntilFetched_ = fetchPumps;
}

void HeadlessAppStore::Pump() {
  if (pumpsUntilFetched_ < 0) return;
  // Compares before it decrements: with fetchPumps at 2, three Pumps see 2, 1 and 0, and the third
  // writes the file. That last decrement leaves -1, which is idle again.
  if (pumpsUntilFetched_-- > 0) return;
  CompleteFetch(fetchVersionCode, std::string(fetchBytes, '\0'));
}

bool HeadlessAppStore::CompleteFetch(int versionCode, std::string_view contents) {
  const std::string path = FilePathIn(true, versionCode);
  if (path.empty()) {
    Log::Error("HeadlessAppStore: CompleteFetch needs android and a folder");
    return false;
  }
  std::error_code ec;
  // The result is not checked here, because a folder that could not be made shows up as a failed
  // open below.
  std::filesystem::create_directories(folder, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  // Closed before the test, so that an error in flushing the last buffered bytes counts as a
  // failed write too.
  out.close();
  if (!out) {
    Log::Error("HeadlessAppStore: cannot write " + path);
    return false;
  }
  return true;
}

bool HeadlessAppStore::SetUp(ExpansionSetup setup, const std::filesystem::path& where,
                             int versionCode) {
  // android and folder come first: FilePathIn, and through it CompleteFetch, build their path from
  // them.
  android = setup != ExpansionSetup::NotAndroid;
  folder = setup == ExpansionSetup::NoStorage || !android ? std::string() : where.string();
  fetchVersionCode = versionCode;
  fetchPumps = kAbsentFetchPumps;
  fetchBytes = kAbsentFetchBytes;
  // Drops a countdown left from an earlier setup.
  pumpsUntilFetched_ = -1;
  if (folder.empty()) return true;
  std::error_code ec;
  // A file left by an earlier run would make Absent look like Present.
  std::filesystem::remove(FilePathIn(true, versionCode), ec);
  if (setup != ExpansionSetup::Present) return true;
  return CompleteFetch(versionCode, kPlaceholderContents);
}

void HeadlessSocialSdk::Init(std::function<void()> onInitComplete) {
  ++initCalls;
  initRequested_ = true;
  // An empty callback is not queued, but the init still completes.
  if (onInitComplete) pending_.push_back(std::move(onInitComplete));
}

void HeadlessSocialSdk::ActivateApp() {
  ++activateCalls;
  if (!initialized_) Log::Warning("SocialSdk: ActivateApp before Init completed");
}

void HeadlessSocialSdk::Pump() {
  // While held, the request and its callbacks stay queued, so clearing holdInit lets the next Pump
  // finish them.
  if (!initRequested_ || holdInit) return;
  // Both flags change before the callbacks run: a callback sees IsInitialized as true, and the
  // request of a nested Init is not wiped out.
  initialized_ = true;
  initRequested_ = false;
  // Moved out first: a callback may call Init again, which queues for the next Pump.
  auto callbacks = std::exchange(pending_, {});
  for (auto& callback : callbacks) Guarded("a SocialSdk init callback", callback);
}

}  // namespace pb
