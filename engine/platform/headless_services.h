#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/services.h"

namespace pb {

// Stand-ins for the headless backend. They record every call in public fields
// so tests and the scenario runner can inspect them.

class HeadlessScreen : public Screen {
 public:
  int widthPixels = 2048;
  int heightPixels = 1536;
  std::vector<bool> neverSleepCalls;

  int width() const override { return widthPixels; }
  int height() const override { return heightPixels; }
  bool neverSleep() const override { return neverSleep_; }

 protected:
  void ApplyNeverSleep(bool neverSleep) override;

 private:
  bool neverSleep_ = false;
};

class RecordingBrowser : public Browser {
 public:
  std::vector<std::string> opened;

 protected:
  void Open(const std::string& url) override { opened.push_back(url); }
};

// What a stand-in store finds on a device at start.
enum class ExpansionSetup {
  Present,     // Android, the main file already there
  Absent,      // Android, the main file arrives a little after a fetch starts
  NoStorage,   // Android without external storage
  NotAndroid,  // no expansion files at all
};

// "present", "absent", "no-storage", "not-android".
std::optional<ExpansionSetup> ParseExpansionSetup(std::string_view name);

class HeadlessAppStore : public AppStore {
 public:
  bool android = false;
  // Where the expansion files live; answers are empty while not android.
  std::string folder;
  std::string packageName = "org.example.picturebook";
  int fetchStarts = 0;
  // When not negative, a started fetch ends by itself after this many Pumps,
  // writing fetchBytes of placeholder as the main file of fetchVersionCode.
  int fetchPumps = -1;
  std::size_t fetchBytes = 0;
  int fetchVersionCode = 0;

  bool IsAndroid() const override { return android; }
  std::string ExpansionFolder() const override;
  std::string ExpansionFilePath(bool main, int versionCode) const override;
  void StartFetch() override;
  void Pump() override;

  // Plays the end of a fetch: writes the main expansion file for versionCode,
  // creating its folder. False (and logged) when there is nowhere to write it.
  bool CompleteFetch(int versionCode, std::string_view contents = {});

  // Sets the store up as `setup` says, its files under `where`; a present
  // main file is a small placeholder. False (and logged) when it cannot be written.
  bool SetUp(ExpansionSetup setup, const std::filesystem::path& where, int versionCode);

 private:
  // Where the file would be, present or not.
  std::string FilePathIn(bool main, int versionCode) const;

  int pumpsUntilFetched_ = -1;
};

// Init completes on the next Pump, like an SDK that answers asynchronously.
class HeadlessSocialSdk : public SocialSdk {
 public:
  int initCalls = 0;
  int activateCalls = 0;
  // Keeps Init pending forever, as with no network.
  bool holdInit = false;

  void Init(std::function<void()> onInitComplete) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  void Pump() override;

 private:
  bool initialized_ = false;
  std::vector<std::function<void()>> pending_;
  bool initRequested_ = false;
};

class HeadlessApplication : public Application {
 public:
  int quitRequests = 0;
  void Quit() override { ++quitRequests; }
};

}  // namespace pb
