#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/platform/platform_test_support.h"

namespace pb {
namespace {

using testing::LogCapture;
using testing::TempDir;

// An empty link must reach neither the observer nor the backend: three calls are made, but both
// lists end with two entries.
TEST(BrowserTest, NotifiesThenOpensAndDropsEmptyLinks) {
  RecordingBrowser browser;
  std::vector<std::string> seen;
  browser.onOpen = [&](const std::string& url) {
    // The observer runs before the backend opens the link.
    EXPECT_EQ(browser.opened.size(), seen.size());
    // Pushing after the check keeps the two sizes comparable: on the first link both are 0, while
    // a backend that had already opened it would show 1 against 0.
    seen.push_back(url);
  };
  browser.OpenURL("https://example.org/apps");
  {
    LogCapture log;
    browser.OpenURL("");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  browser.OpenURL("https://example.org/site");
  const std::vector<std::string> expected{"https://example.org/apps", "https://example.org/site"};
  EXPECT_EQ(browser.opened, expected);
  EXPECT_EQ(seen, expected);
}

// The exception has to be caught and logged inside OpenURL; if it escaped, the link would never be
// opened and the test would end here.
TEST(BrowserTest, ThrowingObserverDoesNotStopTheLink) {
  RecordingBrowser browser;
  browser.onOpen = [](const std::string&) { throw std::runtime_error("observer broke"); };
  LogCapture log;
  browser.OpenURL("https://example.org");
  EXPECT_TRUE(log.Contains("observer broke"));
  EXPECT_EQ(browser.opened, std::vector<std::string>{"https://example.org"});
}

TEST(HeadlessScreenTest, ReferenceSizeAndRecordedSleepSetting) {
  HeadlessScreen screen;
  EXPECT_EQ(screen.width(), 2048);
  EXPECT_EQ(screen.height(), 1536);
  EXPECT_FALSE(screen.neverSleep());
  screen.SetNeverSleep(true);
  screen.SetNeverSleep(false);
  screen.SetNeverSleep(true);
  EXPECT_TRUE(screen.neverSleep());
  // The history keeps repeated and reversed settings in call order, which the final flag alone
  // could not show.
  EXPECT_EQ(screen.neverSleepCalls, (std::vector<bool>{true, false, true}));
}

// Init must not call back before it returns, so callers can rely on the completion coming from a
// later Pump. The second Pump proves that a callback runs once and is then forgotten.
TEST(HeadlessSocialSdkTest, InitCompletesOnTheNextPumpOnly) {
  HeadlessSocialSdk sdk;
  int completions = 0;
  sdk.Init([&] { ++completions; });
  EXPECT_EQ(sdk.initCalls, 1);
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_EQ(completions, 0);

  sdk.Pump();
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(completions, 1);
  sdk.Pump();
  EXPECT_EQ(completions, 1);

  sdk.ActivateApp();
  EXPECT_EQ(sdk.activateCalls, 1);
}

TEST(HeadlessSocialSdkTest, CallbacksMayInitAgainAndMayThrow) {
  HeadlessSocialSdk sdk;
  std::vector<std::string> order;
  // The first callback queues another Init while Pump is still working through the callbacks. That
  // one has to wait for the next Pump, so the first Pump yields "first" and "third" and the second
  // adds "again". The throwing callback in between must not cost the third its turn.
  sdk.Init([&] {
    order.push_back("first");
    sdk.Init([&] { order.push_back("again"); });
  });
  sdk.Init([] { throw std::runtime_error("callback broke"); });
  sdk.Init([&] { order.push_back("third"); });
  {
    LogCapture log;
    sdk.Pump();
    EXPECT_TRUE(log.Contains("callback broke"));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
  sdk.Pump();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "again"}));
}

TEST(HeadlessSocialSdkTest, HeldInitStaysPendingAndActivationIsStillRecorded) {
  HeadlessSocialSdk sdk;
  // While holdInit is set, pumping leaves the callback queued instead of dropping it, so clearing
  // the flag lets the same Init complete on the next Pump.
  sdk.holdInit = true;
  bool completed = false;
  sdk.Init([&] { completed = true; });
  sdk.Pump();
  sdk.Pump();
  EXPECT_FALSE(completed);
  EXPECT_FALSE(sdk.IsInitialized());
  LogCapture log;
  // Activating before initialization has finished is counted all the same, but logs one warning.
  sdk.ActivateApp();
  EXPECT_EQ(sdk.activateCalls, 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);

  sdk.holdInit = false;
  sdk.Pump();
  EXPECT_TRUE(completed);
}

TEST(HeadlessAppStoreTest, AnswersAndAFetchThatCompletes) {
  TempDir dir;
  HeadlessAppStore store;
  EXPECT_FALSE(store.IsAndroid());
  EXPECT_EQ(store.ExpansionFolder(), "");
  EXPECT_EQ(store.ExpansionFilePath(true, 7), "");
  {
    LogCapture log;
    // Without an Android store and a folder there is nowhere to put the file, so the fetch reports
    // failure and logs it.
    EXPECT_FALSE(store.CompleteFetch(7));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }

  store.android = true;
  // The folder is just named here, not created. It must exist by the time CompleteFetch has
  // written the file.
  store.folder = (dir / "obb/pkg").string();
  store.packageName = "org.example.book";
  // The name is built as main, version, package and obb, joined by dots: version 7 gives
  // main.7.org.example.book.obb.
  const auto main = dir / "obb/pkg/main.7.org.example.book.obb";
  EXPECT_EQ(store.ExpansionFolder(), store.folder);
  // No answer for a file that is not there yet.
  EXPECT_EQ(store.ExpansionFilePath(true, 7), "");

  store.StartFetch();
  EXPECT_EQ(store.fetchStarts, 1);
  EXPECT_FALSE(std::filesystem::exists(main));
  EXPECT_TRUE(store.CompleteFetch(7, "payload"));
  EXPECT_EQ(testing::ReadFile(main), "payload");
  EXPECT_EQ(store.ExpansionFilePath(true, 7), main.string());
  // Passing false does not ask for the main file, so its presence must not produce an answer.
  EXPECT_EQ(store.ExpansionFilePath(false, 7), "");
}

TEST(HeadlessAppStoreTest, SetUpGivesEachStartAndAnAbsentFileArrivesAfterTheFetch) {
  // The three flags say what the store should report after SetUp: an Android device, a known
  // folder, and a main file already in it.
  struct Case {
    ExpansionSetup setup;
    bool android, folder, present;
  } cases[] = {
      {ExpansionSetup::Present, true, true, true},
      {ExpansionSetup::Absent, true, true, false},
      {ExpansionSetup::NoStorage, true, false, false},
      {ExpansionSetup::NotAndroid, false, false, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    HeadlessAppStore store;
    ASSERT_TRUE(store.SetUp(c.setup, dir.path() / "obb", 3));
    SCOPED_TRACE(int(c.setup));
    EXPECT_EQ(store.IsAndroid(), c.android);
    EXPECT_EQ(!store.ExpansionFolder().empty(), c.folder);
    EXPECT_EQ(!store.ExpansionFilePath(true, 3).empty(), c.present);
  }

  TempDir dir;
  HeadlessAppStore store;
  ASSERT_TRUE(store.SetUp(ExpansionSetup::Absent, dir.path(), 3));
  // With fetchPumps at 2 the file is still absent after two pumps and arrives on the third. Pumps
  // made before StartFetch do not count towards this, and the second StartFetch must not reset the
  // count, or the third Pump would bring nothing.
  store.fetchPumps = 2;
  store.fetchBytes = 10;
  store.Pump();
  store.Pump();
  store.Pump();
  EXPECT_EQ(store.ExpansionFilePath(true, 3), "") << "nothing arrives before a fetch";
  store.StartFetch();
  store.Pump();
  store.Pump();
  store.StartFetch();  // does not start it over
  EXPECT_EQ(store.ExpansionFilePath(true, 3), "");
  store.Pump();
  const std::string main = store.ExpansionFilePath(true, 3);
  ASSERT_NE(main, "");
  EXPECT_EQ(std::filesystem::file_size(main), 10u);
  EXPECT_EQ(ParseExpansionSetup("no-storage"), ExpansionSetup::NoStorage);
  EXPECT_EQ(ParseExpansionSetup("maybe"), std::nullopt);
}

TEST(PlatformTest, EachScopeGetsAFreshHeadlessSetAndRestoresThePrevious) {
  ScopedHeadlessPlatform outer;
  // The address identifies the set, so comparing it later shows that the very same set came back,
  // not an equal new one.
  Platform* outerSet = &Platform::Get();
  Platform::Get().browser->OpenURL("https://example.org/outer");
  Platform::Get().preferences->SetInt("langIdx", 1);
  {
    ScopedHeadlessPlatform inner;
    EXPECT_NE(&Platform::Get(), outerSet);
    EXPECT_TRUE(inner.browser().opened.empty());
    // Preferences belong to the set, so the outer langIdx is invisible here and is found again
    // once the inner scope ends.
    EXPECT_FALSE(Platform::Get().preferences->HasKey("langIdx"));
    Platform::Get().application->Quit();
    EXPECT_EQ(inner.application().quitRequests, 1);
  }
  EXPECT_EQ(&Platform::Get(), outerSet);
  EXPECT_EQ(outer.browser().opened, std::vector<std::string>{"https://example.org/outer"});
  EXPECT_EQ(outer.preferences().GetInt("langIdx"), 1);
  EXPECT_EQ(outer.application().quitRequests, 0);
  EXPECT_EQ(Platform::Get().screen->width(), 2048);
}

TEST(PlatformTest, PumpDrivesTheSdkAndTheFileReader) {
  TempDir dir;
  ScopedHeadlessPlatform scope;
  Platform& platform = Platform::Get();
  bool initialized = false;
  platform.social->Init([&] { initialized = true; });
  // Four bytes fit in one chunk of the default size, so a single Pump is enough to finish the
  // read.
  auto request = platform.fileReader->Read("file://" + dir.Write("f", "data").string());

  platform.Pump();
  EXPECT_TRUE(initialized);
  EXPECT_TRUE(request->isDone);
  EXPECT_EQ(request->bytes.size(), 4u);
}

}  // namespace
}  // namespace pb
