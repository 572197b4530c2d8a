/*
 * Checks the integer settings store in its in-memory and file-backed forms. The typed suite runs
 * the same map rules against both, and the rest covers what the file adds: loading happens in the
 * constructor, changes stay in memory until Save, and Save goes through a temporary file that then
 * takes the real one's place. Files are written and read back directly, so the line format of key,
 * equals sign and decimal number is pinned down too. LogCapture is created before the store
 * wherever the messages from loading matter.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <memory>

#include "tests/engine/platform/platform_test_support.h"

namespace pb {
namespace {

using testing::LogCapture;
using testing::ReadFile;
using testing::TempDir;

// The map behaviour both stores share.
template <class Store>
class PreferencesStoreTest : public ::testing::Test {
 protected:
  // The file-backed store starts from a path that does not exist yet, so both kinds begin empty.
  std::unique_ptr<Preferences> Make() {
    if constexpr (std::is_same_v<Store, FilePreferences>) {
      return std::make_unique<FilePreferences>(dir_ / "prefs.txt");
    } else {
      return std::make_unique<Store>();
    }
  }
  TempDir dir_;
};

using Stores = ::testing::Types<MemoryPreferences, FilePreferences>;
TYPED_TEST_SUITE(PreferencesStoreTest, Stores);

// The test body is a template, so members of the fixture have to be reached through "this".
TYPED_TEST(PreferencesStoreTest, GetSetHasDelete) {
  auto prefs = this->Make();
  EXPECT_FALSE(prefs->HasKey("hasSound"));
  EXPECT_EQ(prefs->GetInt("hasSound", 1), 1);
  EXPECT_EQ(prefs->GetInt("hasSound"), 0);

  // A stored 0 is not the same as a missing key: GetInt must return 0 here even though the
  // fallback is 1.
  prefs->SetInt("hasSound", 0);
  prefs->SetInt("langIdx", 3);
  prefs->SetInt("langIdx", -2);
  EXPECT_TRUE(prefs->HasKey("hasSound"));
  EXPECT_EQ(prefs->GetInt("hasSound", 1), 0);
  EXPECT_EQ(prefs->GetInt("langIdx", 7), -2);

  prefs->DeleteKey("hasSound");
  // Deleting a key that was never set must do nothing.
  prefs->DeleteKey("neverSet");
  EXPECT_FALSE(prefs->HasKey("hasSound"));
  EXPECT_EQ(prefs->GetInt("hasSound", 1), 1);
  EXPECT_TRUE(prefs->HasKey("langIdx"));
}

TYPED_TEST(PreferencesStoreTest, KeysOutsideTheSafeCharsetAreRejected) {
  auto prefs = this->Make();
  // An equals sign or a line break inside a key would change how its line is parsed on the next
  // load. The last key needs its explicit length, since a plain literal would end at the NUL and
  // become the valid key "a".
  const std::string badKeys[] = {"",    "has sound", "a=b",      "a\nb", "line\r",
                                 "a/b", "ключ",      "tab\tkey", "#x",   std::string("a\0b", 3)};
  for (const std::string& key : badKeys) {
    SCOPED_TRACE(key);
    LogCapture log;
    prefs->SetInt(key, 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(prefs->HasKey(key));
    EXPECT_EQ(prefs->GetInt(key, 9), 9);
  }
  prefs->SetInt("Level_1.score-2", 4);
  EXPECT_EQ(prefs->GetInt("Level_1.score-2"), 4);
}

TEST(MemoryPreferencesTest, SaveIsCountedAndStoresNothing) {
  MemoryPreferences prefs;
  prefs.SetInt("hasMusic", 0);
  prefs.Save();
  prefs.Save();
  EXPECT_EQ(prefs.saveCount(), 2);
  EXPECT_EQ(prefs.GetInt("hasMusic", 1), 0);
}

TEST(FilePreferencesTest, RoundTripAcrossInstances) {
  TempDir dir;
  // Neither "user" nor "deep" exists yet, so Save has to create the folders as well.
  const auto file = dir / "user/deep/prefs.txt";
  {
    LogCapture log;
    FilePreferences prefs(file);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a missing file is the normal first start";
    prefs.SetInt("hasSound", 0);
    prefs.SetInt("langIdx", 1);
    // The two ends of the int range show that parsing accepts the limits themselves and not just
    // values inside them.
    prefs.SetInt("min", INT_MIN);
    prefs.SetInt("max", INT_MAX);
    prefs.SetInt("gone", 3);
    prefs.DeleteKey("gone");
    prefs.Save();
  }
  // After a successful Save nothing may be left under the temporary name.
  EXPECT_FALSE(std::filesystem::exists(FilePreferences::TempPathFor(file)));
  {
    LogCapture log;
    FilePreferences prefs(file);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(prefs.GetInt("hasSound", 1), 0);
    EXPECT_EQ(prefs.GetInt("langIdx"), 1);
    EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
    EXPECT_FALSE(prefs.HasKey("gone"));
    prefs.DeleteKey("langIdx");
    prefs.Save();
  }
  FilePreferences third(file);
  EXPECT_FALSE(third.HasKey("langIdx"));
  EXPECT_EQ(third.GetInt("hasSound", 1), 0);
}

TEST(FilePreferencesTest, CorruptOrTruncatedFileKeepsItsGoodLines) {
  TempDir dir;
  const auto file = dir.Write("prefs.txt",
                              "hasSound=0\n"
                              "noequals\n"
                              "=5\n"
                              "bad key=1\n"
                              "\n"
                              "langIdx=2\n"
                              "hasSubs=\n"
                              "hasMusic=1x\n"
                              "spaced= 4\n"
                              "plus=+4\n"
                              "big=2147483648\n"
                              "small=-2147483649\n"
                              "junk\xff\x01=1\n"
                              "neg=-3\n"
                              "dos=7\r\n"
                              "lang");  // cut off mid-write
  LogCapture log;
  FilePreferences prefs(file);
  // Each unusable line costs one warning: no equals sign, empty key, space in the key, empty
  // value, trailing letter, leading space, plus sign, two values one past the int limits, bytes
  // outside the key charset, and the cut-off tail. The blank line is skipped silently, and the
  // carriage return after 7 is accepted.
  EXPECT_EQ(log.Count(LogLevel::Warning), 11);
  EXPECT_EQ(prefs.GetInt("hasSound", 1), 0);
  EXPECT_EQ(prefs.GetInt("langIdx"), 2);
  EXPECT_EQ(prefs.GetInt("neg"), -3);
  EXPECT_EQ(prefs.GetInt("dos"), 7);
  for (const char* lost : {"hasSubs", "hasMusic", "spaced", "plus", "big", "small", "lang"}) {
    EXPECT_FALSE(prefs.HasKey(lost)) << lost;
  }

  // The next save drops the junk even with no change of our own.
  prefs.Save();
  // Keys come out sorted and with plain line ends, so the output does not depend on the order in
  // which they were read.
  EXPECT_EQ(ReadFile(file), "dos=7\nhasSound=0\nlangIdx=2\nneg=-3\n");
}

TEST(FilePreferencesTest, LeftoverTemporaryFromACrashNeverReplacesTheFile) {
  TempDir dir;
  const auto file = dir.Write("prefs.txt", "hasSound=0\nlangIdx=1\n");
  // A save that died after writing part of the temporary file.
  const auto temp = FilePreferences::TempPathFor(file);
  // The leftover says hasSound=1 where the real file says 0, so reading the wrong one would show
  // at once.
  dir.Write(temp.filename().string(), "hasSound=1\nlang");

  FilePreferences prefs(file);
  EXPECT_EQ(prefs.GetInt("hasSound", 1), 0);
  EXPECT_EQ(prefs.GetInt("langIdx"), 1);
  EXPECT_EQ(ReadFile(file), "hasSound=0\nlangIdx=1\n");

  prefs.SetInt("hasSubs", 1);
  prefs.Save();
  // The leftover has the same name that Save uses, so the new save overwrites it and then moves it
  // into place.
  EXPECT_FALSE(std::filesystem::exists(temp));
  FilePreferences reloaded(file);
  EXPECT_EQ(reloaded.GetInt("hasSound", 1), 0);
  EXPECT_EQ(reloaded.GetInt("langIdx"), 1);
  EXPECT_EQ(reloaded.GetInt("hasSubs"), 1);
}

TEST(FilePreferencesTest, SaveReplacesTheFileInsteadOfRewritingIt) {
  TempDir dir;
  const auto file = dir.Write("prefs.txt", "langIdx=0\n");
  // A second name for the old file: rewriting in place would change what it shows.
  std::filesystem::create_hard_link(file, dir / "old-link");

  FilePreferences prefs(file);
  prefs.SetInt("langIdx", 1);
  prefs.Save();
  EXPECT_EQ(ReadFile(file), "langIdx=1\n");
  // The link still names the old file's data, which a replacement leaves untouched.
  EXPECT_EQ(ReadFile(dir / "old-link"), "langIdx=0\n");
}

TEST(FilePreferencesTest, FailedSaveKeepsTheOldFileAndRetriesLater) {
  TempDir dir;
  const auto file = dir.Write("prefs.txt", "langIdx=0\n");
  const auto temp = FilePreferences::TempPathFor(file);
  // Something in the way of the temporary file makes the write fail.
  std::filesystem::create_directories(temp / "blocker");

  FilePreferences prefs(file);
  prefs.SetInt("langIdx", 1);
  {
    LogCapture log;
    prefs.Save();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  EXPECT_EQ(ReadFile(file), "langIdx=0\n");
  EXPECT_TRUE(std::filesystem::exists(temp / "blocker")) << "not ours to delete";

  std::filesystem::remove_all(temp);
  // No setting has changed since the failed attempt, so this writes only if the failure left the
  // change marked as unsaved.
  prefs.Save();
  EXPECT_EQ(ReadFile(file), "langIdx=1\n");
}

TEST(FilePreferencesTest, LeadingByteOrderMarkKeepsTheFirstSetting) {
  TempDir dir;
  // If the mark were not skipped it would become part of the first key, which would then be
  // rejected as outside the charset and hasSound would be lost.
  const auto file = dir.Write("prefs.txt", "\xEF\xBB\xBFhasSound=0\nlangIdx=1\n");
  LogCapture log;
  FilePreferences prefs(file);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(prefs.GetInt("hasSound", 1), 0);
  EXPECT_EQ(prefs.GetInt("langIdx"), 1);
}

// What cannot be a preferences file is refused at load, unread, and said so.
TEST(FilePreferencesTest, OnlyABoundedRegularFileIsRead) {
  TempDir dir;
  struct Case {
    const char* name;
    std::function<std::filesystem::path()> make;
    LogLevel level;
    const char* says;
  };
  // Reading the device would never end, and opening a pipe for reading normally blocks until a
  // writer appears, so both must be refused before any read. The huge file holds 11 + 1048576
  // bytes and starts with a valid line; hasSound staying unset shows that not even its beginning
  // is used.
  const Case cases[] = {
      {"directory", [&] { std::filesystem::create_directories(dir / "d"); return dir / "d"; },
       LogLevel::Error, "is a directory"},
      {"endless device behind a link",
       [&] { std::filesystem::create_symlink("/dev/zero", dir / "z"); return dir / "z"; },
       LogLevel::Error, "is not a regular file"},
      {"pipe with no writer",
       [&] { ::mkfifo((dir / "p").c_str(), 0600); return dir / "p"; }, LogLevel::Error,
       "is not a regular file"},
      {"huge file", [&] { return dir.Write("big", "hasSound=0\n" + std::string(1 << 20, '#')); },
       LogLevel::Warning, "is larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = c.make();
    LogCapture log;
    FilePreferences prefs(file);
    EXPECT_EQ(log.Count(c.level), 1);
    EXPECT_TRUE(log.Contains(c.says)) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_FALSE(prefs.HasKey("hasSound"));
  }
}

TEST(FilePreferencesTest, TemporaryFileIsUniqueToTheProcess) {
  const std::filesystem::path file = "/somewhere/prefs.txt";
  const std::string mine = FilePreferences::TempPathFor(file).string();
  // A rename works only within one file system, so the temporary file has to sit beside the real
  // one.
  EXPECT_EQ(FilePreferences::TempPathFor(file).parent_path(), file.parent_path());
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  // The child has its own process id, so the same call there must give another name. It leaves
  // through _exit so that it neither continues the test run nor flushes output buffers copied from
  // the parent.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string theirs = FilePreferences::TempPathFor(file).string();
    ssize_t n = ::write(pipeFds[1], theirs.data(), theirs.size());
    ::_exit(n == ssize_t(theirs.size()) ? 0 : 1);
  }
  ::close(pipeFds[1]);
  // The parent's write end is closed by now, so a child that dies without writing makes read
  // return 0 instead of waiting forever. A name this short goes through the pipe in one piece, so
  // one read is enough.
  char buffer[512];
  ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_GT(n, 0);
  EXPECT_NE(std::string(buffer, size_t(n)), mine);
}

}  // namespace
}  // namespace pb
