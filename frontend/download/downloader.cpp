/*
 * Leads on to kNextScene once the expansion file is there. Start hides the parts and calls
 * CheckForExpansionFile, which loads the scene at once or offers the download button. A press
 * starts the store's fetch and the LoadLevel routine, which polls for the file's path, reads the
 * file through while showing progress, and then loads the scene or shows the error with the button
 * again.
 */
#include "frontend/download/downloader.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/scene/persisted_settings.h"
#include "frontend/download/expansion_file.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

template <class T>
void SetActive(const Ref<T>& part, bool active) {
  // Parts of the scene may be absent; SetText skips them in the same way.
  if (T* p = part.get()) p->gameObject()->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->text = value;
}

std::string TextFor(TextID id) {
  // An id without a text gives an empty string, so the label goes blank.
  return LangManager::HasTextFor(id) ? LangManager::GetTextFor(id) : std::string();
}

}  // namespace

void Downloader::Describe(ClassBuilder<Downloader>& c) {
  c.method("DownloadButtonWasPressed", &Downloader::DownloadButtonWasPressed)
      .method("OnLangChange", &Downloader::OnLangChange)
      .routine("LoadLevel", &Downloader::LoadLevel);
}

void Downloader::Start() {
  // The callback holds this, so the handle is kept for OnDestroy to remove it.
  _langListener =
      PersistedSettings::OnEventUpdateLang.Add(this, [this](int index) { OnLangChange(index); });

  SetActive(mainText, true);
  SetActive(downloadButton, false);
  SetActive(progressPercentText, false);
  SetActive(errorText, false);
  SetBarActive(false);
  SetActive(langButton, false);

  // Must be set before ShowButtonTitle, which looks the title up by this id.
  _downloadButtonTitleTextID = TextID::OBB_DOWNLOAD_BUTTON_TITLE;
  ShowButtonTitle();
  SetText(mainText, "");

  AppStore* store = Platform::Get().appStore.get();
  if (!store || !store->IsAndroid()) {
    // Written directly and not through ShowMainText, so no text id is recorded for it.
    SetText(mainText, kNotOnAndroidNotice);
    return;
  }
  CheckForExpansionFile();
}

void Downloader::OnEnable() {
  // Looks again only if the last check found no storage, which may have appeared in the meantime.
  if (_wasEsternalStorageMissing) CheckForExpansionFile();
}

void Downloader::OnDestroy() {
  if (_langListener) PersistedSettings::OnEventUpdateLang.Remove(_langListener);
  _langListener = 0;
}

void Downloader::CheckForExpansionFile() {
  AppStore* store = Platform::Get().appStore.get();
  if (!store) return;
  _expPath = store->ExpansionFolder();
  // An empty folder is taken as missing storage; the flag lets OnEnable retry.
  if (_expPath.empty()) {
    ShowMainText(TextID::OBB_DOWNLOAD_EXTERNAL_STORAGE_NOT_AVAILABLE);
    _wasEsternalStorageMissing = true;
    return;
  }
  _wasEsternalStorageMissing = false;
  const std::string mainPath = store->ExpansionFilePath(true, kExpansionVersionCode);
  // The check can run several times, but the paths are logged once.
  if (!_alreadyLogged) {
    _alreadyLogged = true;
    log("expPath = " + _expPath);
    log("Main = " + mainPath);
  }
  if (!mainPath.empty()) {
    log("Main = " + MainFileName(mainPath));
    engine().LoadScene(kNextScene);
    return;
  }
  ShowMainText(TextID::OBB_DOWNLOAD_MAIN_TEXT);
  ShowButtonTitle();
  SetActive(downloadButton, true);
  SetActive(langButton, true);
}

std::string Downloader::MainFileName(const std::string& mainPath) const {
  // With the folder "/a/b", "/a/b/c.x" becomes "/c.x", the slash kept. A path outside the folder
  // comes back whole.
  if (mainPath.size() > _expPath.size() && mainPath.compare(0, _expPath.size(), _expPath) == 0)
    return mainPath.substr(_expPath.size());
  return mainPath;
}

void Downloader::DownloadButtonWasPressed() {
  if (AppStore* store = Platform::Get().appStore.get()) store->StartFetch();
  StartRoutine("LoadLevel");
}

Routine Downloader::LoadLevel() {
  // Hidden while the routine works, so it cannot be pressed again until a failure brings it back.
  SetActive(downloadButton, false);
  ShowButtonTitle();

  SetActive(progressPercentText, true);
  SetText(progressPercentText, "0 %");
  SetBarActive(true);
  if (SpriteRenderer* content = loadingBarContent.get()) {
    Transform& t = content->transform();
    const Vector3 scale = t.localScale();
    // Only x is emptied; y and z keep the bar's shape.
    t.SetLocalScale({0, scale.y, scale.z});
  }

  SetActive(mainText, true);
  ShowMainText(TextID::OBB_DOWNLOAD_DOWNLOADING);

  // The store's download takes as long as it takes.
  std::string mainPath;
  for (;;) {
    // Waiting inside the loop hands control back to the engine each round; without it the loop
    // would block the screen. The store is looked up anew after each wait.
    co_await wait(kPollSeconds);
    AppStore* store = Platform::Get().appStore.get();
    mainPath = store ? store->ExpansionFilePath(true, kExpansionVersionCode) : std::string();
    log("waiting mainPath " + mainPath);
    if (!mainPath.empty()) break;
  }

  // If another run of this routine has already begun reading, this one ends here and leaves the
  // request to it.
  if (_downloadStarted) co_return;
  FileReader* reader = Platform::Get().fileReader.get();
  if (!reader) {
    Log::Error("[LoadLevel] no file reader: the expansion file cannot be read.");
    co_return;
  }
  _downloadStarted = true;
  const std::string url = FileUrlFor(mainPath);
  log("downloading " + url);
  // Only walked through: the file is far too large to hold.
  _request = reader->Read(url, FileRead::ProgressOnly);

  for (;;) {
    // Taken afresh each round, so the reference is not held across the wait.
    const FileRequest& request = *_request;
    if (!request.isDone) {
      ShowProgress(request.progress);
      co_await wait(kProgressSeconds);
      continue;
    }
    if (request.error.empty()) {
      engine().LoadScene(kNextScene);
      co_return;
    }
    SetActive(errorText, true);
    // The error is copied into the label before the reset below destroys the request it belongs
    // to.
    SetText(errorText, request.error);
    SetActive(mainText, true);
    SetActive(downloadButton, true);
    SetActive(progressPercentText, false);
    SetBarActive(false);
    // Cleared along with the request, or the next attempt would stop at the check before the read.
    _downloadStarted = false;
    _request.reset();
    co_return;
  }
}

std::string Downloader::FileUrlFor(const std::string& path) {
  std::string url = "file://";
  for (char c : path) {
    // A bare percent sign would be read as the start of an escape, so "a%b" becomes "a%25b". Other
    // characters pass unchanged.
    if (c == '%')
      url += "%25";
    else
      url += c;
  }
  return url;
}

void Downloader::ShowProgress(float progress) {
  // Rounded down, so 0.999 shows 99 % and 100 % appears only at the full value.
  SetText(progressPercentText, std::to_string(int(std::floor(progress * 100))) + " %");
  SpriteRenderer* content = loadingBarContent.get();
  SpriteRenderer* background = loadingBarBackground.get();
  if (!content || !background) return;
  Transform& t = content->transform();
  const Vector3 scale = t.localScale();
  // The background's width is the full measure: at scale 2 and progress 0.25 the content gets 0.5.
  t.SetLocalScale({background->transform().localScale().x * progress, scale.y, scale.z});
}

void Downloader::OnLangChange(int /*index*/) {
  // With no text id recorded there is nothing to translate, and the text on screen stays.
  if (_mainTextID == TextID::NONE) return;
  SetText(mainText, TextFor(_mainTextID));
  ShowButtonTitle();
}

void Downloader::ShowMainText(TextID id) {
  // Remembered so that OnLangChange can show the same message in the new language.
  _mainTextID = id;
  SetText(mainText, TextFor(id));
}

void Downloader::ShowButtonTitle() {
  SetText(downloadButtonTitleText, TextFor(_downloadButtonTitleTextID));
}

void Downloader::SetBarActive(bool active) {
  SetActive(loadingBarBackground, active);
  SetActive(loadingBarContent, active);
}

void Downloader::log(const std::string& t) {
  _logtxt.push_back(t);
  // Drops the oldest line, so the kept log never grows past kKeptLogLines.
  if (_logtxt.size() > kKeptLogLines) _logtxt.pop_front();
  Log::Info("MYLOG " + t);
}

}  // namespace pb
