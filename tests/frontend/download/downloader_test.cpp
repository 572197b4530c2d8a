/*
 * Runs the "Download" scene against a store and a file reader whose answers the tests set. The
 * fixture hands both fakes to the platform before any scene loads and keeps raw pointers to them;
 * a test then calls Start, presses the button and lets engine time pass while it changes the
 * fakes' fields. Results are read back from the scene by object path: texts, visibility, flag
 * picture and bar scale. Store fields that the start-up check is to see must be set before Start.
 */
#include "frontend/download/downloader.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "content/register_content.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/settings_manager.h"
#include "frontend/download/obb_lang_button.h"
#include "narration/text/lang_manager.h"
#include "tests/engine/core/test_support.h"
#include "tests/engine/platform/platform_test_support.h"
#include "tests/engine/render/image_test_support.h"
#include "tests/framework/scene/scene_test_support.h"

namespace pb {
namespace {

// A store whose answers the test sets.
class ScriptedStore : public AppStore {
 public:
  bool android = true;
  std::string folder = "/obb/pkg";
  std::string mainPath;
  int fetches = 0;

  bool IsAndroid() const override { return android; }
  // Empty off Android whatever the folder field holds. On Android, a test sets the field to "" to
  // act out missing storage.
  std::string ExpansionFolder() const override { return android ? folder : std::string(); }
  // Just the main file can be present: a query with main false gets an empty path, and the number
  // is ignored.
  std::string ExpansionFilePath(bool main, int) const override {
    return main ? mainPath : std::string();
  }
  void StartFetch() override { ++fetches; }
};

// A reader whose request the test moves along.
class ScriptedReader : public FileReader {
 public:
  std::vector<std::string> urls;
  std::vector<FileRead> modes;
  std::shared_ptr<FileRequest> request;

  // Makes a new request on each call, so the field refers to the latest read. The caller gets a
  // const view of the same object, which is how a test's writes to progress, isDone and error
  // reach the code that waits on it.
  std::shared_ptr<const FileRequest> Read(std::string_view url, FileRead mode) override {
    urls.emplace_back(url);
    modes.push_back(mode);
    request = std::make_shared<FileRequest>();
    request->url = std::string(url);
    return request;
  }
  // Nothing moves by itself: a request changes when the test writes to it.
  void Pump() override {}
};

std::string Bulgarian(TextID id) { return LangManager::GetTextFor(id, "bg"); }
std::string English(TextID id) { return LangManager::GetTextFor(id, "en"); }

constexpr const char* kMain = "Main Camera/UI/MainText";
constexpr const char* kButton = "Main Camera/UI/DownloadButton";
constexpr const char* kCaption = "Main Camera/UI/DownloadButton/Caption";
constexpr const char* kPercent = "Main Camera/UI/ProgressPercentText";
constexpr const char* kError = "Main Camera/UI/ErrorText";
constexpr const char* kFlag = "Main Camera/UI/LangButton";

class DownloaderTest : public test::SceneTest {
 public:
  DownloaderTest() {
    RegisterContent();
    // The flags are real pictures, so the test can see which one shows.
    for (const char* flag : OBBLangButton::_spriteNames)
      dir.Write(std::string(flag) + ".png", testing::PngHeader(180, 120));
    platform.platform().resources->SetContentRoot(dir.path());
    // Pictures cached under an earlier content root must not answer for this one; the destructor
    // clears the cache again because the temporary folder goes away with the fixture.
    Sprites::ClearCache();
    auto s = std::make_unique<ScriptedStore>();
    // Taken before the move, since the platform owns the store from then on. The pointer is good
    // for as long as the platform keeps that object; the same goes for the reader.
    store = s.get();
    platform.platform().appStore = std::move(s);
    auto r = std::make_unique<ScriptedReader>();
    reader = r.get();
    platform.platform().fileReader = std::move(r);
  }
  ~DownloaderTest() override {
    Sprites::ClearCache();
    // The event is static and outlives the fixture, so handlers left by this test's scene would
    // still be called in the next test.
    SettingsManager::OnEventUpdateLang.RemoveAll();
  }

  // The real scene data, started.
  void Start() {
    // A failed ASSERT leaves Start but not the test that called it. The downloader is looked up
    // before the first frame because, when the file is already there, the scene is "Splash" by the
    // end of that frame.
    ASSERT_TRUE(engine.LoadSceneNow("Download"));
    downloader = engine.FindObjectOfType<Downloader>();
    ASSERT_NE(downloader, nullptr);
    Frames(1);
  }
  // The lookup includes inactive objects, and a hidden parent hides its children. An object that
  // does not exist counts as not shown.
  bool Shown(const char* path) const {
    GameObject* o = engine.FindPath(path, true);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const char* path) const {
    GameObject* o = engine.FindPath(path, true);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  std::string Flag() const {
    auto* image = engine.FindPath(kFlag, true)->GetComponent<Image>();
    return image->sprite() ? image->sprite()->path : "<none>";
  }
  Vector3 BarScale() const {
    return engine.FindPath("LoadingBarContent", true)->transform().localScale();
  }
  void Press() { downloader->DownloadButtonWasPressed(); }

  testing::TempDir dir;
  ScriptedStore* store = nullptr;
  ScriptedReader* reader = nullptr;
  Downloader* downloader = nullptr;
};

// One platform state and the screen it must lead to. When leaves is set the other expectations go
// unchecked, because the test returns as soon as it has seen the scene name.
struct StartCase {
  const char* name;
  bool android;
  const char* folder;
  const char* mainPath;
  std::string mainText;
  bool offered;  // download button and flag
  bool leaves;   // "Splash" asked for
};

// GoogleTest prints a parameter with this operator, so a failure shows the case name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const StartCase& c) { return os << c.name; }

class DownloaderStartTest : public DownloaderTest,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(DownloaderStartTest, ShowsWhatThePlatformAllowsAndLeavesWhenTheFileIsThere) {
  const StartCase& c = GetParam();
  store->android = c.android;
  store->folder = c.folder;
  store->mainPath = c.mainPath;
  Start();
  EXPECT_EQ(engine.sceneName(), c.leaves ? "Splash" : "Download");
  if (c.leaves) return;
  EXPECT_EQ(TextOf(kMain), c.mainText);
  EXPECT_EQ(Shown(kButton), c.offered);
  EXPECT_EQ(Shown(kFlag), c.offered);
  EXPECT_EQ(TextOf(kCaption), English(TextID::OBB_DOWNLOAD_BUTTON_TITLE));
  EXPECT_FALSE(Shown(kPercent));
  EXPECT_FALSE(Shown(kError));
  EXPECT_FALSE(Shown("LoadingBarContent"));
}

// GoogleTest evaluates these values while it registers the tests, before a fixture exists, so the
// English texts must be available without RegisterContent. The names become test name suffixes and
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Platforms, DownloaderStartTest,
    ::testing::Values(
        StartCase{"not_android", false, "/obb/pkg", "", Downloader::kNotOnAndroidNotice, false,
                  false},
        StartCase{"no_storage", true, "", "",
                  English(TextID::OBB_DOWNLOAD_EXTERNAL_STORAGE_NOT_AVAILABLE), false, false},
        StartCase{"present", true, "/obb/pkg", "/obb/pkg/main.1.obb", "", false, true},
        StartCase{"absent", true, "/obb/pkg", "", English(TextID::OBB_DOWNLOAD_MAIN_TEXT), true,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloaderTest, FetchPollsReadsWithProgressFailsAndRetries) {
  store->folder = "/obb/100%";
  Start();
  // Unequal scales tell the axes apart: the bar takes its full width from the background's x, here
  // 2, and must keep its own y of 0.5 and z of 3.
  engine.FindPath("LoadingBarBackground", true)->transform().SetLocalScale({2, 1, 1});
  engine.FindPath("LoadingBarContent", true)->transform().SetLocalScale({1, 0.5f, 3});
  Press();
  EXPECT_EQ(store->fetches, 1);
  EXPECT_FALSE(Shown(kButton));
  EXPECT_EQ(TextOf(kPercent), "0 %");
  EXPECT_EQ(BarScale(), Vector3(0, 0.5f, 3));
  EXPECT_EQ(TextOf(kMain), English(TextID::OBB_DOWNLOAD_DOWNLOADING));

  // Polled every half second while the file is not there.
  Seconds(1.6);
  // The 1.6 seconds cover the marks at 0.5, 1.0 and 1.5, hence three waiting lines. The next poll,
  // at 2.0, falls into the half second that follows the change of mainPath and finds the file.
  int polls = 0;
  for (auto& line : downloader->logtxt()) polls += line == "waiting mainPath ";
  EXPECT_EQ(polls, 3);
  EXPECT_TRUE(reader->urls.empty());

  // The '%' is escaped, so the reader gets back the very same path.
  store->mainPath = "/obb/100%/main.1.obb";
  Seconds(0.5);
  ASSERT_EQ(reader->urls, std::vector<std::string>{"file:///obb/100%25/main.1.obb"});
  EXPECT_EQ(reader->modes, std::vector<FileRead>{FileRead::ProgressOnly});
  std::string why;
  EXPECT_EQ(PathFromFileUrl(reader->urls[0], why), std::filesystem::path(store->mainPath));

  // The percentage is cut, not rounded: 0.999 gives "99 %", so "100 %" is kept for a full read.
  // The bar is the background's width times the progress, so 0.374 gives 0.748.
  struct Step {
    float progress;
    const char* percent;
  } steps[] = {{0.374f, "37 %"}, {0.999f, "99 %"}};
  for (const Step& s : steps) {
    reader->request->progress = s.progress;
    Seconds(0.1);
    EXPECT_EQ(TextOf(kPercent), s.percent);
    EXPECT_NEAR(BarScale().x, 2 * s.progress, 1e-5);
    EXPECT_EQ(BarScale().y, 0.5f);
    EXPECT_EQ(BarScale().z, 3);
  }

  // A finished request with an error text is a failure. Both fields are set before the next frame
  // runs, as isDone with an empty error would count as success and leave the scene.
  reader->request->isDone = true;
  reader->request->error = "the card was taken out";
  Seconds(0.1);
  EXPECT_TRUE(Shown(kError));
  EXPECT_EQ(TextOf(kError), "the card was taken out");
  EXPECT_EQ(TextOf(kMain), English(TextID::OBB_DOWNLOAD_DOWNLOADING));
  EXPECT_TRUE(Shown(kButton));
  EXPECT_FALSE(Shown(kPercent));
  EXPECT_FALSE(Shown("LoadingBarContent"));
  // Back to false, which goes with the button being offered again for a second press.
  EXPECT_FALSE(downloader->downloadStarted());

  // A second attempt fetches and reads again; the error stays up meanwhile.
  Press();
  EXPECT_EQ(store->fetches, 2);
  Seconds(0.6);
  // The second read made a new request, so the progress and the end set below belong to it and the
  // first one's error text is not carried over.
  ASSERT_EQ(reader->urls.size(), 2u);
  reader->request->progress = 1;
  Seconds(0.1);
  EXPECT_EQ(TextOf(kPercent), "100 %");
  EXPECT_TRUE(Shown(kError));
  reader->request->isDone = true;
  Seconds(0.15);
  EXPECT_EQ(engine.sceneName(), "Splash");
}

TEST_F(DownloaderTest, TheMainLineCutsOnlyTheFolderItReallyStartsWith) {
  // The start-up line gives the whole path; the second one the cut.
  struct Case {
    const char* mainPath;
    const char* logged;
    // How often the logged line appears. Uncut, the start-up line and the second line read the
    // same and give 2; for "/obb/pkg/main.1.obb" they differ, so the cut one appears once.
    int times;
  } cases[] = {
      {"/obb/pkg/main.1.obb", "MYLOG Main = /main.1.obb", 1},
      {"/o", "MYLOG Main = /o", 2},
      {"/elsewhere/main.1.obb", "MYLOG Main = /elsewhere/main.1.obb", 2},
      {"/obb/pkg", "MYLOG Main = /obb/pkg", 2},
  };
  // The folder is "/obb/pkg" in all rounds. "/o" is merely a beginning of it, and "/obb/pkg" is
  // the folder itself with nothing after it; neither is cut.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mainPath);
    // Made before Start so that it catches the start-up lines, and new in each round so that the
    // counts do not add up.
    test::LogCapture log;
    store->mainPath = c.mainPath;
    Start();
    EXPECT_TRUE(log.Contains("MYLOG expPath = /obb/pkg"));
    int times = 0;
    for (auto& line : log.lines) times += line == std::string("info: ") + c.logged;
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(engine.sceneName(), "Splash");
  }
}

TEST_F(DownloaderTest, TheLogKeepsItsLastTwoHundredLines) {
  Start();
  Press();
  Seconds(105);  // 210 polls
  // The 210 polls alone exceed the limit. A waiting line at the front shows that older lines are
  // the ones dropped.
  ASSERT_EQ(downloader->logtxt().size(), Downloader::kKeptLogLines);
  EXPECT_EQ(downloader->logtxt().front(), "waiting mainPath ");
}

TEST_F(DownloaderTest, MissingStorageIsCheckedAgainOnTheNextEnable) {
  store->folder = "";
  Start();
  EXPECT_EQ(TextOf(kMain), English(TextID::OBB_DOWNLOAD_EXTERNAL_STORAGE_NOT_AVAILABLE));
  store->folder = "/obb/pkg";
  Frames(2);
  EXPECT_FALSE(Shown(kButton)) << "no check without an enable";
  // Switching the object off and on is what brings about the new check; the two frames above
  // changed nothing although the folder was already there.
  downloader->gameObject()->SetActive(false);
  downloader->gameObject()->SetActive(true);
  EXPECT_EQ(TextOf(kMain), English(TextID::OBB_DOWNLOAD_MAIN_TEXT));
  EXPECT_TRUE(Shown(kButton));

  // Storage found once: a later enable checks nothing.
  store->mainPath = "/obb/pkg/main.1.obb";
  downloader->gameObject()->SetActive(false);
  downloader->gameObject()->SetActive(true);
  Frames(1);
  // A repeated check would have found the main file and gone on to "Splash", so staying here
  // proves that none was made.
  EXPECT_EQ(engine.sceneName(), "Download");
}

TEST_F(DownloaderTest, TheFlagSwitchesTheLanguageAndTheTextsFollow) {
  Start();
  // The flag stands for the language a press would switch to: English is in use, so the Bulgarian
  // one shows.
  EXPECT_EQ(Flag(), "Home/Images/home_flag_bg");
  const Vector3 corner = engine.FindPath(kFlag, true)->transform().position();
  // That is x 894 and y 638: the same 130 comes off both axes, although the picture is wider than
  // it is high.
  EXPECT_NEAR(corner.x, 1024 - 90 - 40, 1e-3);
  EXPECT_NEAR(corner.y, 768 - 90 - 40, 1e-3);

  engine.FindPath(kFlag, true)->GetComponent<OBBLangButton>()->OnPress();
  // No frame runs after the press, so the index, the stored preference, the flag and the texts
  // must all have changed within OnPress.
  EXPECT_EQ(SettingsManager::Instance()->LangIdx(), 1);
  EXPECT_EQ(platform.preferences().GetInt("langIdx", 0), 1);
  EXPECT_EQ(Flag(), "Home/Images/home_flag_en");
  EXPECT_EQ(TextOf(kMain), Bulgarian(TextID::OBB_DOWNLOAD_MAIN_TEXT));
  EXPECT_EQ(TextOf(kCaption), Bulgarian(TextID::OBB_DOWNLOAD_BUTTON_TITLE));

  engine.FindPath(kFlag, true)->GetComponent<OBBLangButton>()->OnPress();
  EXPECT_EQ(Flag(), "Home/Images/home_flag_bg");
  EXPECT_EQ(TextOf(kMain), English(TextID::OBB_DOWNLOAD_MAIN_TEXT));
}

TEST_F(DownloaderTest, TheNotOnAndroidNoticeIgnoresTheLanguage) {
  store->android = false;
  Start();
  SettingsManager::Instance()->ToggleLanguage(1);
  // With no text ID there is nothing to look up again when the language changes, so the notice
  // stays as it was set.
  EXPECT_EQ(downloader->mainTextID(), TextID::NONE);
  EXPECT_EQ(TextOf(kMain), Downloader::kNotOnAndroidNotice);
}

}  // namespace
}  // namespace pb
