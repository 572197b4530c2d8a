#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pb {

class Screen {
 public:
  virtual ~Screen() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Stops the display from dimming and locking while nobody touches it
  // (false: back to the system's sleep timeout). Tells onNeverSleep first.
  void SetNeverSleep(bool neverSleep);
  virtual bool neverSleep() const = 0;

  // Lets the scenario runner report the switch whatever the backend.
  std::function<void(bool)> onNeverSleep;

 protected:
  virtual void ApplyNeverSleep(bool neverSleep) = 0;
};

// The device browser.
class Browser {
 public:
  virtual ~Browser() = default;

  // Tells onOpen, then hands the link to the backend. An empty URL is logged and dropped.
  void OpenURL(std::string_view url);

  // Lets the scenario runner report opened links whatever the backend.
  std::function<void(const std::string&)> onOpen;

 protected:
  virtual void Open(const std::string& url) = 0;
};

// The store's expansion-file service (large content fetched after install).
class AppStore {
 public:
  virtual ~AppStore() = default;
  virtual bool IsAndroid() const = 0;
  // Empty where the platform has no expansion files.
  virtual std::string ExpansionFolder() const = 0;
  // Empty while that file is not (yet) in the folder.
  virtual std::string ExpansionFilePath(bool main, int versionCode) const = 0;
  virtual void StartFetch() = 0;
  // Called once a frame; lets a stand-in's fetch end by itself.
  virtual void Pump() {}
};

// "main.<version>.<package>.obb" or "patch.<version>.<package>.obb".
std::string ExpansionFileName(bool main, int versionCode, std::string_view packageName);

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  // onInitComplete runs later from Pump, never inside Init.
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  // Called once a frame; delivers the SDK's callbacks on the game thread.
  virtual void Pump() {}
};

class Application {
 public:
  virtual ~Application() = default;
  // A request: the backend ends the main loop after the current frame.
  virtual void Quit() = 0;
};

}  // namespace pb
