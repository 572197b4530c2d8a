#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/platform.h"

namespace pb {

class SdlTextRenderer;
class SdlWindow;

// Text heights by the window's font, measured at the reference canvas's scale
// (a local unit is a font pixel), so a layout does not follow the window size.
class SdlTextMetrics : public TextMetrics {
 public:
  explicit SdlTextMetrics(SdlTextRenderer& texts) : texts_(texts) {}
  float PreferredHeight(std::string_view text, std::string_view fontPath, int fontSize,
                        float width) const override;

 private:
  SdlTextRenderer& texts_;
};

// The window's drawable size in pixels.
class SdlScreen : public Screen {
 public:
  explicit SdlScreen(const SdlWindow& window) : window_(window) {}
  int width() const override;
  int height() const override;
  bool neverSleep() const override { return neverSleep_; }

 protected:
  void ApplyNeverSleep(bool neverSleep) override;

 private:
  const SdlWindow& window_;
  bool neverSleep_ = false;
};

// Hands links to the system's URL opener; no shell is involved.
class SdlBrowser : public Browser {
 protected:
  void Open(const std::string& url) override;
};

// Quit asks the main loop to end after the current frame.
class SdlApplication : public Application {
 public:
  void Quit() override { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

// The preferences file in SDL's per-user folder for the app; empty when SDL
// cannot give one (then preferences live in memory only).
std::filesystem::path SdlPreferencesFile(std::string_view organisation, std::string_view app);

// The service set of a windowed run. Store, social SDK and file reads are the
// headless stand-ins (the SDK sends nothing; the app sets the store up); an
// empty preferences path keeps preferences in memory. Text metrics use `texts`,
// which must outlive the set.
std::unique_ptr<Platform> MakeSdlPlatform(const SdlWindow& window, SdlTextRenderer& texts,
                                          std::filesystem::path contentRoot,
                                          const std::filesystem::path& preferencesFile);

}  // namespace pb
