#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/scene/class_event.h"
#include "narration/text/text_id.h"

namespace pb {

class Button;
class SpriteRenderer;
class Text;
struct FileRequest;

// The first scene's logic: makes sure the store's main expansion file is on
// the device. Present: "Splash" at once. Otherwise it offers the download,
// asks the store to fetch, polls for the file, reads it through with the
// percentage and the bar, then loads "Splash".
class Downloader : public Component {
  PB_COMPONENT(Downloader, Component)
 public:
  Downloader() = default;
  Downloader(const Downloader&) = default;

  static void Describe(ClassBuilder<Downloader>& c);

  static constexpr const char* kNextScene = "Splash";
  static constexpr const char* kNotOnAndroidNotice =
      "The game content can only be downloaded on an Android device.";
  static constexpr float kPollSeconds = 0.5f;
  static constexpr float kProgressSeconds = 0.1f;
  // Nothing reads the log back; the last lines are enough to look into.
  static constexpr std::size_t kKeptLogLines = 200;

  // Scene data.
  Ref<Text> mainText;
  Ref<Button> downloadButton;
  Ref<Text> downloadButtonTitleText;
  Ref<Text> progressPercentText;
  Ref<Text> errorText;
  Ref<SpriteRenderer> loadingBarBackground;
  Ref<SpriteRenderer> loadingBarContent;
  Ref<Button> langButton;

  void DownloadButtonWasPressed();
  void OnLangChange(int index);
  // Writes "MYLOG " and the line to the engine log and keeps the line.
  void log(const std::string& t);

  TextID mainTextID() const { return _mainTextID; }
  const std::deque<std::string>& logtxt() const { return _logtxt; }
  bool downloadStarted() const { return _downloadStarted; }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Finds the folder and the main file: "Splash", or the offer.
  void CheckForExpansionFile();
  Routine LoadLevel();
  // "file://" and the path, with '%' escaped so the reader decodes back the same path.
  static std::string FileUrlFor(const std::string& path);
  // The main file's path without the folder's, or the whole path when it is
  // not under the folder.
  std::string MainFileName(const std::string& mainPath) const;

  void ShowMainText(TextID id);
  void ShowButtonTitle();
  void ShowProgress(float progress);
  void SetBarActive(bool active);

  TextID _mainTextID = TextID::NONE;
  TextID _downloadButtonTitleTextID = TextID::NONE;
  std::string _expPath;
  std::deque<std::string> _logtxt;
  bool _alreadyLogged = false;
  bool _downloadStarted = false;
  bool _wasEsternalStorageMissing = false;
  std::shared_ptr<const FileRequest> _request;
  ClassEvent<int>::ListenerId _langListener = 0;
};

}  // namespace pb
