/*
 * Drives LocalFileReader by hand on small temporary files. Read registers the work and returns a
 * handle; the handle's bytes, progress, error and isDone flag change during Pump, so a test has to
 * pump before it looks for a result. Failures take the same route and are reported by a Pump, not
 * by Read. pendingCount shows whether the reader still holds work once a request has finished or
 * been let go.
 */
#include "engine/platform/file_reader.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/platform_test_support.h"

namespace pb {
namespace {

using testing::TempDir;

std::string FileUrl(const std::filesystem::path& path) { return "file://" + path.string(); }

std::string Text(const FileRequest& request) {
  return std::string(request.bytes.begin(), request.bytes.end());
}

TEST(LocalFileReaderTest, ProgressAdvancesOneChunkPerPump) {
  TempDir dir;
  const auto file = dir.Write("main.obb", "0123456789");
  // With chunks of 4, the 10 bytes arrive as 4, 4 and 2, which gives progress 0.4, 0.8 and 1. The
  // two-byte file fits in one chunk and finishes in the first Pump, so one Pump must advance both
  // requests.
  LocalFileReader reader(4);
  auto request = reader.Read(FileUrl(file));
  auto other = reader.Read(FileUrl(dir.Write("small", "ab")));

  EXPECT_FALSE(request->isDone) << "never finishes inside Read";
  EXPECT_EQ(request->progress, 0.0f);

  reader.Pump();
  EXPECT_FALSE(request->isDone);
  EXPECT_FLOAT_EQ(request->progress, 0.4f);
  EXPECT_TRUE(other->isDone);
  EXPECT_EQ(Text(*other), "ab");

  reader.Pump();
  EXPECT_FALSE(request->isDone);
  EXPECT_FLOAT_EQ(request->progress, 0.8f);

  reader.Pump();
  EXPECT_TRUE(request->isDone);
  EXPECT_EQ(request->progress, 1.0f);
  EXPECT_EQ(request->error, "");
  EXPECT_EQ(Text(*request), "0123456789");
  EXPECT_EQ(reader.pendingCount(), 0u);
}

// Walks the file with the same progress as a whole read but keeps none of it.
TEST(LocalFileReaderTest, ProgressOnlyReadKeepsNoBytes) {
  TempDir dir;
  const auto file = dir.Write("main.obb", "0123456789");
  LocalFileReader reader(4);
  auto whole = reader.Read(FileUrl(file));
  auto walk = reader.Read(FileUrl(file), FileRead::ProgressOnly);
  for (float expected : {0.4f, 0.8f}) {
    reader.Pump();
    EXPECT_FLOAT_EQ(walk->progress, expected);
    EXPECT_FLOAT_EQ(whole->progress, expected);
    EXPECT_FALSE(walk->isDone);
    EXPECT_TRUE(walk->bytes.empty());
  }
  reader.Pump();
  EXPECT_TRUE(walk->isDone);
  EXPECT_EQ(walk->progress, 1.0f);
  EXPECT_EQ(walk->error, "");
  EXPECT_TRUE(walk->bytes.empty());
  EXPECT_EQ(Text(*whole), "0123456789");
}

TEST(LocalFileReaderTest, AcceptsLocalHostAndEscapedNames) {
  TempDir dir;
  const auto file = dir.Write("with space%.txt", "x");
  // %20 stands for the space and %25 for the percent sign. The unescaped URLs carry a bare %
  // followed by ".t", which is no hex pair and must be kept as it is.
  const std::string escaped = dir.path().string() + "/with%20space%25.txt";
  const std::string urls[] = {FileUrl(file), "FILE://" + file.string(),
                              "file://localhost" + file.string(), "file://" + escaped};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    LocalFileReader reader;
    auto request = reader.Read(url);
    reader.Pump();
    ASSERT_TRUE(request->isDone);
    EXPECT_EQ(request->error, "");
    EXPECT_EQ(Text(*request), "x");
  }
}

// With a size of zero there is no fraction to compute, yet progress must still end at exactly 1.
TEST(LocalFileReaderTest, EmptyFileIsDoneAfterOnePump) {
  TempDir dir;
  LocalFileReader reader;
  auto request = reader.Read(FileUrl(dir.Write("empty", "")));
  reader.Pump();
  EXPECT_TRUE(request->isDone);
  EXPECT_EQ(request->error, "");
  EXPECT_EQ(request->progress, 1.0f);
  EXPECT_TRUE(request->bytes.empty());
}

TEST(LocalFileReaderTest, FailuresFinishWithAClearError) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder");
  struct Case {
    std::string url;
    std::string errorPart;
  };
  // The message is matched by a fragment, so its other words may change. %00 would decode to a NUL
  // byte, which ends a C path early, so it gets an error of its own.
  const Case cases[] = {
      {FileUrl(dir / "missing.obb"), "not found"},
      {FileUrl(dir / "folder"), "not a regular file"},
      {"http://example.org/main.obb", "only file://"},
      {dir.path().string(), "only file://"},
      {"", "only file://"},
      {"file:/tmp/x", "only file://"},
      {"file://", "not a local file"},
      {"file://otherhost/tmp/x", "not a local file"},
      {"file://" + dir.path().string() + "/a%00b", "NUL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    LocalFileReader reader;
    auto request = reader.Read(c.url);
    EXPECT_FALSE(request->isDone);
    reader.Pump();
    ASSERT_TRUE(request->isDone);
    EXPECT_NE(request->error.find(c.errorPart), std::string::npos) << request->error;
    EXPECT_TRUE(request->bytes.empty());
    EXPECT_LT(request->progress, 1.0f);
    EXPECT_EQ(reader.pendingCount(), 0u);
  }
}

TEST(LocalFileReaderTest, AbandonedRequestIsDroppedUnread) {
  TempDir dir;
  // One byte per Pump keeps the ten-byte file unfinished when the handle is released after the
  // first Pump.
  LocalFileReader reader(1);
  auto request = reader.Read(FileUrl(dir.Write("big", "0123456789")));
  reader.Pump();
  request.reset();
  reader.Pump();
  EXPECT_EQ(reader.pendingCount(), 0u);
}

}  // namespace
}  // namespace pb
